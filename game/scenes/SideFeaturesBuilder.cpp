// The menu's jokes: the bread clicker on its card in the profile and the pretend chat.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/art/AvatarArt.h"
#include "game/art/Palette.h"
#include "engine/platform/Paths.h"
#include "game/cases/AnimationCase.h"
#include "game/core/ProfileNickname.h"
#include "game/scenes/TextList.h"
#include "game/menu/chat/InAPPChat.h"
#include "game/menu/side/AdidasMenuOnOff.h"
#include "game/menu/side/BreadClicker.h"
#include "game/menu/side/CrumbBurst.h"
#include "game/menu/side/JokeBox.h"
#include "game/menu/side/PressureLimitation.h"
#include "game/menu/side/SideMenuAnimator.h"
#include "game/scenes/CaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;
using Assets::Scripts::Chat::ChatContent;
using Assets::Scripts::Chat::ChatMessage;
using Assets::Scripts::Chat::InAPPChat;

// ---- bread ----

constexpr int kCrumbs = 10;

// Makes a picture and places it from the parent's top left corner, so the coordinates in
// BreadCorner can be read as plain x and y inside the card.
zv::Image* Placed(const ScreenContext& c, zv::Transform* parent, const char* name,
                  std::shared_ptr<zv::Sprite> sprite, float x, float y, zv::Vector2 size) {
    zv::Image* image = Picture(c, parent, name, std::move(sprite));
    TopLeft(image->gameObject(), x, y, size);
    return image;
}

// Builds the bread's pictures from back to front and stores them in the clicker. The order of
// creation is the order of the children, so the plate comes before the loaf, the loaf before the
// box, and the tap area last.
void BreadCorner(const ScreenContext& c, BreadClicker& clicker, zv::Transform* card) {
    Placed(c, card, "Plate", c.art.BreadPlate(), 50.0f, 390.0f, {360.0f, 90.0f});
    clicker.breadImage = Placed(c, card, "breadImage", c.art.BreadLoaf(), 70.0f, 200.0f, {320.0f, 220.0f});
    // The box covers 40 to 420 by 140 to 460, which encloses the whole loaf at 70 to 390 by 200 to
    // 420.
    zv::GameObject* open =
        Placed(c, card, "breadBoxOpen", c.art.BreadBox(true), 40.0f, 140.0f, {380.0f, 320.0f})->gameObject();
    zv::GameObject* lid =
        Placed(c, card, "breadBoxHandle", c.art.BreadBoxLid(), 10.0f, 110.0f, {300.0f, 90.0f})->gameObject();
    // Tilted by 14 degrees so that the lid looks lifted off the open box.
    lid->transform()->SetLocalEulerAngles({0.0f, 0.0f, 14.0f});
    // The closed box has exactly the rectangle of the open one, so exchanging them does not make
    // the picture jump.
    zv::GameObject* box =
        Placed(c, card, "breadBox", c.art.BreadBox(false), 40.0f, 140.0f, {380.0f, 320.0f})->gameObject();
    clicker.breadBoxOpen = open;
    clicker.breadBoxHandle = lid;
    clicker.breadBox = box;
    // The box pieces start hidden, leaving the loaf on its plate as the first view.
    for (zv::GameObject* hidden : {open, lid, box}) hidden->SetActive(false);

    // A point without size, near the loaf's centre at (230, 310). The crumbs are placed at its
    // middle, so they all begin from the same spot.
    zv::GameObject* burst = zv::GameObject::Create<zv::RectTransform>("breadCrumbs", card);
    TopLeft(burst, 230.0f, 300.0f, {0.0f, 0.0f});
    auto* crumbs = burst->AddComponent<CrumbBurst>();
    for (int i = 0; i < kCrumbs; ++i) {
        zv::Image* crumb = Picture(c, burst->transform(), "Crumb", c.art.BreadCrumb());
        zv::UiFactory::Place(crumb->gameObject(), {0.5f, 0.5f}, {}, {30.0f, 30.0f});
        // The crumbs stay active but fully transparent, so nothing shows until their colour is
        // changed.
        crumb->SetColor(zv::Color::Clear());
        crumbs->pieces.emplace_back(crumb);
    }
    clicker.breadCrumbs = burst;
    clicker.crumbs = crumbs;

    // The whole corner is the bread's button, so it can be tapped while the bread is gone too.
    constexpr auto kClick = ZV_NAMED(BreadClicker, OnBreadClicked);
    zv::Button* tap = ClearTap(c, card, kClick);
    TopLeft(tap->gameObject(), 20.0f, 20.0f, {420.0f, 480.0f});
    Bind(c, tap, &clicker, kClick);
}

// Fills the right side of the card: the title and caption, and the speech bubble that later covers
// the caption.
void BreadWords(const ScreenContext& c, BreadClicker& clicker, zv::Transform* card, zv::Vector2 size) {
    // The tap area ends at 440, so the words at 460 stay clear of it. The width leaves 30 at the
    // card's right edge.
    const float x = 460.0f, width = size.x - x - 30.0f;
    zv::Text* title = Label(c, card, "BreadTitle", "Хлеб", 56, zv::TextAnchor::MiddleLeft, Palette::Yellow);
    TopLeft(title->gameObject(), x, 26.0f, {width, 80.0f});
    zv::Text* caption = Paragraph(c, card, "BreadCaption", "Это просто картинка. Нажимать бесполезно.", 32,
                                  Palette::Cream.WithAlpha(0.8f));
    TopLeft(caption->gameObject(), x, 106.0f, {width, 90.0f});
    zv::Image* bubble = Box(c, card, "_infoWindow", Palette::Cream, 30.0f);
    bubble->SetBorder(4.0f, Palette::Ink);
    // Over the caption: the bread has something to say instead.
    TopLeft(bubble->gameObject(), x - 10.0f, 106.0f, {width + 10.0f, size.y - 136.0f});
    // Empty at first; the clicker holds this text and its bubble separately, one to fill and the
    // other to show.
    zv::Text* words = Paragraph(c, bubble->transform(), "_infoWindowText", "", 32, Palette::Ink);
    words->SetAlignment(zv::TextAnchor::MiddleCenter);
    words->SetBestFit(true, 22, 36);
    zv::UiFactory::Rect(words->gameObject())->Stretch(20.0f, 16.0f, 20.0f, 16.0f);
    clicker._infoWindow = bubble->gameObject();
    clicker._infoWindowText = words;
    // Hidden last, once its text is in place, so the caption is what the player sees first.
    bubble->gameObject()->SetActive(false);
}

// ---- chat ----

constexpr struct {
    // The position in this array is the chat's id: it labels the tab, goes to SwitchChat and signs
    // the greeting. Entry 2 also signs the picture answers in BuildChat, so reordering the rows
    // changes more than the tabs.
    const char* tab;
    // Put into the chat as its first message when the tab is built, so no conversation opens
    // empty.
    const char* greeting;
} kPartners[] = {
    {"Тяночка", "Привет! Напиши мне что-нибудь, я так ждала!"},
    {"Кун", "Привет! Рассказывай, как дела?"},
    {"Мемчики", "Пиши что хочешь, а мы ответим картинкой."},
};
// How far a bubble stays away from the side opposite its sender, which tells the player's messages
// from the partner's.
constexpr float kBubbleIndent = 170.0f;

// A message row under `content`: a bubble indented from one side, the sender's name and the text
// (or picture) in it.
ChatMessage* MessageRow(const ScreenContext& c, zv::Transform* content, bool mine, bool picture) {
    zv::GameObject* row =
        zv::GameObject::Create<zv::RectTransform>(mine ? "PlayerMessage" : "FriendMessage", content);
    // Stacks the name and the text or picture one under the other, so a row's height follows what
    // is in it.
    auto* layout = row->AddComponent<zv::VerticalLayoutGroup>();
    // The text goes 28 further in than the bubble's indented edge: 170 + 28 = 198. On the other
    // side the bubble starts at 10 and the padding is 28, so 18 is left there.
    const float inset = kBubbleIndent + 28.0f;
    layout->SetPadding({mine ? inset : 28.0f, mine ? 28.0f : inset, 18.0f, 22.0f});
    layout->SetChildForceExpand(true, false);
    layout->SetSpacing(6.0f);
    zv::Image* bubble = Box(c, row->transform(), "Bubble",
                            mine ? Palette::Blue.WithAlpha(0.9f) : Palette::InkSoft.WithAlpha(0.95f), 30.0f);
    // Without this the layout would give the bubble a slot of its own in the column. Ignored by
    // it, the bubble can stretch behind the whole row, and being the first child it comes before
    // the name and the text.
    bubble->gameObject()->AddComponent<zv::LayoutElement>()->SetIgnoreLayout(true);
    zv::UiFactory::Rect(bubble->gameObject())
        ->Stretch(mine ? kBubbleIndent : 10.0f, 4.0f, mine ? 10.0f : kBubbleIndent, 4.0f);
    auto* message = row->AddComponent<ChatMessage>();
    const zv::TextAnchor side = mine ? zv::TextAnchor::UpperRight : zv::TextAnchor::UpperLeft;
    zv::Text* name = c.ui.CreateText(row->transform(), "_friendName", "", 30, side);
    name->SetBold(true);
    name->SetColor(Palette::Yellow);
    message->_friendName = name;
    // A row gets either a picture or a text field, and only the matching member of the message is
    // set here.
    if (picture) {
        zv::Image* meme = Picture(c, row->transform(), "_tinkoffMeme", nullptr);
        // There is no sprite yet to take a size from, so the height is reserved in advance at 300.
        meme->gameObject()->AddComponent<zv::LayoutElement>()->SetPreferredHeight(300.0f);
        message->_tinkoffMeme = meme;
    } else {
        zv::Text* text = c.ui.CreateText(row->transform(), "_messageField", "", 38, side);
        text->SetColor(zv::Color::White());
        message->_messageField = text;
    }
    return message;
}

// Builds each tab together with its conversation, so the button images and the scroll views are
// appended in the same order and one id indexes both lists.
void ChatTabs(const MenuContext& c, InAPPChat& chat, const PanelFrame& frame) {
    constexpr auto kSwitch = ZV_NAMED(InAPPChat, SwitchChat);
    constexpr float kGap = 20.0f;
    // Three tabs with two gaps between them and 40 at each side. A body 1000 wide would give (1000
    // - 80 - 40) / 3, about 293 each.
    const float width = (frame.bodySize.x - 80.0f - 2 * kGap) / 3;
    for (std::int32_t id = 0; id < 3; ++id) {
        zv::Button* tab =
            ChunkyButton(c, frame.body, CallName(kSwitch, id), kPartners[id].tab, ButtonColor::Purple, 44);
        TopLeft(tab->gameObject(), 40.0f + static_cast<float>(id) * (width + kGap), 30.0f, {width, 120.0f});
        // The id is bound with the handler, so all the tabs can share SwitchChat.
        Bind(c, tab, &chat, kSwitch, id);
        chat._chatButtonImages.emplace_back(tab->GetComponent<zv::Image>());

        zv::ScrollRect* view =
            c.ui.CreateScrollView(frame.body, fmt::format("_chatTypes[{}]", id), true, 14.0f);
        // Starts at 180, below the tabs that end at 150, and stops 200 above the body's bottom, 24
        // short of the input row.
        TopLeft(view->gameObject(), 20.0f, 180.0f, {frame.bodySize.x - 40.0f, frame.bodySize.y - 380.0f});
        zv::GameObject* content = view->content()->gameObject();
        content->AddComponent<ChatContent>();
        chat._chatTypes.emplace_back(view->gameObject());
        // The greeting is an ordinary partner's text row, so it looks the same as the answers that
        // come later.
        MessageRow(c, content->transform(), false, false)
            ->SetMessage(kPartners[id].tab, kPartners[id].greeting);
        // Each conversation starts hidden after it is filled; nothing here picks the one to show.
        view->gameObject()->SetActive(false);
    }
    // The colours of the open tab and the others. White as a tint leaves the button's picture as
    // it is drawn, while the grey darkens it.
    chat._enabledColor = zv::Color::White();
    chat._disabledColor = zv::Color(0.55f, 0.55f, 0.65f, 1.0f);
}

// Places the field and the send button in one row at the bottom, measured from the body's size so
// that they follow it.
void ChatInput(const MenuContext& c, InAPPChat& chat, const PanelFrame& frame) {
    constexpr float kHeight = 140.0f, kSend = 280.0f;
    const float y = frame.bodySize.y - kHeight - 36.0f;
    zv::InputField* input = TextBox(c, frame.body, ZV_FIELD(chat, _playerChatInputField), "Сообщение…", 42);
    // The field ends 340 before the body's right edge and the button starts 310 before it, which
    // leaves a gap of 30.
    TopLeft(input->gameObject(), 30.0f, y, {frame.bodySize.x - 90.0f - kSend, kHeight});
    constexpr auto kSendMessage = ZV_NAMED(InAPPChat, SendChatMessage);
    zv::Button* send = ChunkyButton(c, frame.body, kSendMessage, "Отправить", ButtonColor::Green, 44);
    TopLeft(send->gameObject(), frame.bodySize.x - 30.0f - kSend, y, {kSend, kHeight});
    Bind(c, send, &chat, kSendMessage);
}

// ---- side menu ----

constexpr zv::Vector2 kSideMenu{620.0f, 790.0f};
// Distance of the side menu from the top of the screen; BuildSideMenu negates it because the
// anchored y grows upwards.
constexpr float kSideMenuTop = 260.0f;

// The slide and its ends: the toggle rests while the menu moves, the menu hides once out.
void Slide(const MenuContext& c, zv::GameObject* menu, zv::RectTransform* panel, zv::Button* toggle) {
    // The animator, the on/off switch and the toggle's lock all live on the menu object and meet
    // only through the animator's events below.
    auto* slide = menu->AddComponent<SideMenuAnimator>();
    slide->panel = panel;
    // The panel hangs from its parent's right edge, so -20 rests it 20 inside, and its width plus
    // 40, 660, puts it wholly outside with 40 to spare.
    slide->shownX = -20.0f;
    slide->hiddenX = kSideMenu.x + 40.0f;
    c.hub.adidasMenuAnim = slide;
    auto* onOff = menu->AddComponent<AdidasMenuOnOff>();
    onOff->obj = menu;
    auto* limit = menu->AddComponent<PressureLimitation>();
    limit->button = toggle;
    // The handler keeps a Ref and tests it before use, because the button belongs to another part
    // of the menu and may be gone when a slide starts.
    slide->onSlideStarted.Add([button = zv::Ref<zv::Button>(toggle)] {
        if (button) button->SetInteractable(false);
    });
    // The slide disables the toggle in both directions, so it has to be given back at both ends.
    // With only one of these two listeners the toggle would stay disabled after the other kind of
    // slide.
    slide->onOpened.Add(WeakCall<PressureLimitation>(limit, &PressureLimitation::ButtonOn));
    slide->onClosed.Add(WeakCall<PressureLimitation>(limit, &PressureLimitation::ButtonOn));
    slide->onClosed.Add(WeakCall<AdidasMenuOnOff>(onOff, &AdidasMenuOnOff::off));
}

// ---- joke box ----

// The joke box's screen over the main screen: the case that appears, the joke that comes out of
// it and the button the whole screen is.
JokeBox* JokeScreen(const MenuContext& c, zv::Transform* parent, std::vector<std::string> jokes) {
    // A full-screen layer built once and kept hidden. It holds the appearing case, the joke's
    // panel, the flash and, as the last child, the button over all of them.
    zv::Image* screen = c.ui.CreateImage(parent, "JokeBox", Palette::Ink.WithAlpha(0.9f));
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    auto* box = screen->gameObject()->AddComponent<JokeBox>();
    // The list is taken over as it is. BuildSideMenu calls this only with at least one joke.
    box->joke = std::move(jokes);
    // Despite the field's name, it receives the hub's game object.
    box->mainCamera = c.hub.gameObject();
    zv::Transform* s = screen->transform();
    zv::Text* title =
        Label(c, s, "JokeBoxTitle", "Кейс с шутками", 84, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 200.0f, {kScreenWidth - 2 * kMargin, 130.0f});

    // Groups the glow, the case and the hint under one parent, so they can be shown or hidden with
    // a single switch.
    zv::GameObject* appearing = zv::GameObject::Create<zv::RectTransform>("emergenceCase", s);
    TopCentre(appearing, 480.0f, {kScreenWidth, 900.0f});
    zv::Image* glow = Picture(c, appearing->transform(), "CaseGlow", c.art.RarityGlow(art::Rarity::Epic));
    TopCentre(glow->gameObject(), 0.0f, {760.0f, 760.0f});
    zv::Image* chest = Picture(c, appearing->transform(), "Case", c.art.Case(art::CaseColor::Pink, false));
    TopCentre(chest->gameObject(), 90.0f, {580.0f, 580.0f});
    zv::Text* hint = Label(c, appearing->transform(), "pressToOpen", "Нажми, чтобы открыть", 52,
                           zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(hint->gameObject(), 800.0f, {kScreenWidth - 2 * kMargin, 90.0f});
    box->emergenceCase = appearing;

    zv::Image* card = c.ui.CreatePanel(s, "jokePanel");
    TopCentre(card->gameObject(), 560.0f, {kScreenWidth - 2 * kMargin, 760.0f});
    zv::Text* text =
        Paragraph(c, card->transform(), Name("joke_text", box->joke_text), "", 56, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::MiddleCenter);
    text->SetBestFit(true, 34, 56);
    // The 160 kept free at the bottom is for the closing line, which takes the strip from 50 to
    // 130 above the panel's lower edge.
    zv::UiFactory::Rect(text->gameObject())->Stretch(60.0f, 60.0f, 60.0f, 160.0f);
    zv::Text* back = Label(c, card->transform(), "PressToClose", "Нажми, чтобы вернуться", 44,
                           zv::TextAnchor::MiddleCenter, Palette::Yellow);
    zv::UiFactory::Place(back->gameObject(), {0.5f, 0.0f}, {0.0f, 50.0f}, {kScreenWidth - 200.0f, 80.0f});
    box->jokePanel = card->gameObject();

    zv::GameObject* flash = OpeningFlash(c, s);
    constexpr auto kOpen = ZV_NAMED(JokeBox, Open);
    // Created after the rest so that it lies over the case and the panel. One handler, Open,
    // receives the press whatever the screen is showing.
    zv::Button* open = ClearTap(c, s, kOpen);
    Bind(c, open, box, kOpen);
    box->_openButton = open;

    // Sits on the appearing case's own object, so it is switched on and off together with the
    // case.
    auto* anim = appearing->AddComponent<AnimationCase>();
    // These fields set the shared case animation up for jokes: the joke flag is on and next3 leads
    // back to this box.
    anim->firstORnot = false;
    anim->joke = true;
    anim->next3 = box;
    anim->Case = chest;
    anim->flash = flash;
    // The second picture is the same one the chest was created with above.
    anim->SetCaseSprites(c.art.Case(art::CaseColor::Pink, true), c.art.Case(art::CaseColor::Pink, false));
    // The same object as emergenceCase, held in a second field.
    box->obj = appearing;
    screen->gameObject()->SetActive(false);
    return box;
}

// The joke box's card in the side menu, the button that sells it (the case the age answer locks).
void JokeCard(const MenuContext& c, zv::Transform* panel, JokeBox& box) {
    // The constant names the card and supplies its handler, because the card itself is the button.
    constexpr auto kBuy = ZV_NAMED(JokeBox, BuyCase);
    zv::Image* card = Card(c, panel, kBuy);
    TopCentre(card->gameObject(), 220.0f, {kSideMenu.x - 60.0f, 520.0f});
    zv::Button* buy = MakePressable(card);
    // The hub keeps the button so that it can lock the sale later.
    c.hub.gachiBox = buy;
    Bind(c, buy, &box, kBuy);
    zv::Image* chest = Picture(c, card->transform(), "Case", c.art.Case(art::CaseColor::Pink, false));
    TopCentre(chest->gameObject(), 20.0f, {260.0f, 260.0f});
    zv::Text* title = Label(c, card->transform(), "Title", "Кейс с шутками", 48, zv::TextAnchor::MiddleCenter,
                            Palette::Yellow);
    TopCentre(title->gameObject(), 290.0f, {kSideMenu.x - 100.0f, 70.0f});
    zv::Text* line = Paragraph(c, card->transform(), "Line", "Открой — внутри шутка. Улыбка гарантирована!",
                               32, Palette::Cream);
    line->SetAlignment(zv::TextAnchor::UpperCenter);
    line->SetBestFit(true, 22, 32);
    TopCentre(line->gameObject(), 360.0f, {kSideMenu.x - 110.0f, 80.0f});
    zv::Image* pill = Box(c, card->transform(), "Price", Palette::Ink.WithAlpha(0.8f), 34.0f);
    // The pill takes 444 to 508 of the card's 520, just under the line of text that ends at 440.
    TopCentre(pill->gameObject(), 444.0f, {220.0f, 64.0f});
    zv::Image* gem = Picture(c, pill->transform(), "Icon", c.art.Gem());
    // The gem is 76 high on a pill of 64, so with -6 it sticks out evenly by 6 above and below.
    TopLeft(gem->gameObject(), 6.0f, -6.0f, {76.0f, 76.0f});
    // Taken from the box's own constant, so the shown price follows it when it changes.
    zv::Text* price = Label(c, pill->transform(), "Amount", std::to_string(JokeBox::kPrice), 40);
    TopLeft(price->gameObject(), 80.0f, 0.0f, {120.0f, 64.0f});
}

}  // namespace

// Needs hub.mainMenu to exist already, because the menu is built as a layer inside it. The toggle
// belongs to the caller and is only passed on to Slide.
void BuildSideMenu(const MenuContext& c, zv::Transform* canvas, zv::Button* toggle) {
    zv::GameObject* menu = Layer(ZV_FIELD(c.hub, adidasMenu), c.hub.mainMenu->transform());
    zv::Image* panel = c.ui.CreatePanel(menu->transform(), "SideMenuPanel");
    // The panel starts at the x that Slide uses as hiddenX, so the first opening slides in from
    // outside. The two expressions must stay equal.
    zv::RectTransform* rect = zv::UiFactory::Place(panel->gameObject(), {1.0f, 1.0f},
                                                   {kSideMenu.x + 40.0f, -kSideMenuTop}, kSideMenu);
    zv::Text* title = Label(c, panel->transform(), "SideMenuTitle", "Развлечения", 58,
                            zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 30.0f, {kSideMenu.x - 60.0f, 90.0f});
    // The nickname under the title, as it is when the menu first opens.
    zv::Text* nickname =
        Label(c, panel->transform(), "profileNickname", "", 44, zv::TextAnchor::MiddleCenter, Palette::Cream);
    // A long nickname runs past its rectangle on one line and does not wrap into the card below.
    nickname->SetHorizontalOverflow(zv::HorizontalWrapMode::Overflow);
    TopCentre(nickname->gameObject(), 120.0f, {kSideMenu.x - 60.0f, 70.0f});
    menu->AddComponent<ProfileNickname>()->profileNickname = nickname;
    // No jokes, no joke box: an empty list is never drawn from.
    std::vector<std::string> jokes =
        ReadTextList(zv::Paths::AssetsPath() / "jokes.json", "jokes", "BuildSideMenu");
    if (jokes.empty()) {
        // JokeCard is what fills hub.gachiBox, so without jokes this function leaves that field
        // alone. The rest of the side menu is still built.
        zv::Log::Error("[BuildSideMenu] No jokes: the joke box is not sold");
    } else {
        // The screen is built first, since the card's button is bound to its box. It goes on the
        // canvas and not into the menu, so it can cover everything and does not vanish when the
        // menu hides.
        JokeCard(c, panel->transform(), *JokeScreen(c, canvas, std::move(jokes)));
    }
    Slide(c, menu, rect, toggle);
    // Hidden only after everything is attached, so the menu starts closed.
    menu->SetActive(false);
}

// The clicker is a component of the given card, and the two halves fill in its fields: pictures on
// the left, words on the right.
void BuildBreadClicker(const ScreenContext& c, zv::Transform* card, zv::Vector2 size) {
    auto* clicker = card->gameObject()->AddComponent<BreadClicker>();
    BreadCorner(c, *clicker, card);
    BreadWords(c, *clicker, card, size);
}

// Builds the panel, puts the chat component on its root and then fills that component's fields:
// tabs, input, pictures and the makers of new message rows.
void BuildChat(const MenuContext& c, zv::Transform* canvas) {
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::_inappChat, "Чат");
    auto* chat = frame.root->AddComponent<InAPPChat>();
    chat->_allScript = &c.hub;
    ChatTabs(c, *chat, frame);
    ChatInput(c, *chat, frame);
    // The third partner answers with the avatars' faces.
    for (int i = 0; i < art::AvatarArt::kCount; ++i) chat->_tinkoffSprites.push_back(c.art.Avatar(i));
    // The three functions below outlive this call, so each captures its own copy of the kit.
    // Capturing by reference would leave them pointing at a context that may be gone when a
    // message is sent.
    const ScreenContext& kit = c;
    // The chat makes its rows through these functions, so the look of a message stays in
    // MessageRow. The flags are whose message it is and whether it holds a picture.
    chat->_playerMessage = [kit](zv::Transform* content) { return MessageRow(kit, content, true, false); };
    chat->_friendMessage = [kit](zv::Transform* content) { return MessageRow(kit, content, false, false); };
    chat->_tinkoffMessage = [kit](zv::Transform* content) {
        ChatMessage* message = MessageRow(kit, content, false, true);
        // A picture row has no text field, so only the partner's name is given and the text is
        // left empty.
        message->SetMessage(kPartners[2].tab, "");
        return message;
    };
}

}  // namespace game::menu

// The first start: the nickname panel a new player meets instead of the main menu, with its
// welcome, the first brawler, the name field and the confirm button; and the clearing of the
// older account keys.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/FirstCaseOpen.h"
#include "game/core/AddNickname.h"
#include "game/core/ClearProfilePrefs.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// The width between the side margins. The texts and the name field are sized from it and centred,
// so they follow a change of screen width or margin.
constexpr float kCardWidth = kScreenWidth - 2 * kMargin;

// The title ends at 150 + 200 = 350 and the line below it at 360 + 170 = 530, just above the
// starter's glow at 540.
void Welcome(const ScreenContext& c, zv::Transform* panel) {
    zv::Text* title = Label(c, panel, "WelcomeTitle", "Добро пожаловать в Зорб Вимо!", 76,
                            zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 150.0f, {kCardWidth, 200.0f});
    zv::Text* line = Label(c, panel, "WelcomeLine",
                           "Собирай бойцов, открывай кейсы и играй в мини-игры. Для начала — как тебя зовут?",
                           46, zv::TextAnchor::UpperCenter, Palette::Cream);
    TopCentre(line->gameObject(), 360.0f, {kCardWidth - 60.0f, 170.0f});
}

// The starting brawler, greeting the player from a speech bubble.
void FirstBrawler(const MenuContext& c, zv::Transform* panel) {
    // The picture and the name in the greeting are both looked up by this one id, so they can't
    // disagree when the starting brawler changes.
    const std::int32_t starter = Assets::Scripts::BrawlerIds::kStartingBrawler;
    // Glow and portrait share a centre: 20 + 560 / 2 = 300 and 90 + 420 / 2 = 300 across, 540 +
    // 280 = 820 and 610 + 210 = 820 down. Resizing one means shifting its corner to keep that.
    zv::Image* glow = Picture(c, panel, "StarterGlow", c.art.RarityGlow(art::Rarity::Default));
    TopLeft(glow->gameObject(), 20.0f, 540.0f, {560.0f, 560.0f});
    zv::Image* portrait = Picture(c, panel, "StarterPortrait", c.hub.GetBrawlerSprite(starter));
    TopLeft(portrait->gameObject(), 90.0f, 610.0f, {420.0f, 420.0f});
    zv::Image* bubble = Box(c, panel, "StarterBubble", Palette::Cream, 40.0f);
    bubble->SetBorder(5.0f, Palette::Ink);
    TopLeft(bubble->gameObject(), 560.0f, 640.0f, {kScreenWidth - 560.0f - kMargin, 330.0f});
    zv::Text* words = Paragraph(c, bubble->transform(), "StarterWords",
                                "Привет! Я " + c.hub.GetBrawlerName(starter) +
                                    ", твой первый боец. Впиши ник — и я покажу тебе первый кейс!",
                                38, Palette::Ink);
    words->SetAlignment(zv::TextAnchor::MiddleCenter);
    // The brawler's name is put into the sentence, so its length varies. The text may shrink to 26
    // to stay inside the bubble.
    words->SetBestFit(true, 26, 38);
    zv::UiFactory::Rect(words->gameObject())->Stretch(28.0f, 20.0f, 28.0f, 20.0f);
}

void NameField(const MenuContext& c, AddNickname& first, zv::Transform* panel) {
    zv::InputField* field = TextBox(c, panel, ZV_FIELD(first, inputName), "Твой ник", 60);
    // The hint under the field spells out its limit of 20 as plain text, so a change of
    // kNicknameLimit has to be made there as well.
    field->SetCharacterLimit(AddNickname::kNicknameLimit);
    TopCentre(field->gameObject(), 1140.0f, {kCardWidth - 80.0f, 160.0f});
    // CheakFill is tied to the field and SetName to the confirm button, so typing and confirming
    // go through the same AddNickname object.
    Bind(field, &first, &AddNickname::CheakFill);
    zv::Text* hint = Label(c, panel, "NameHint", "Русскими или латинскими буквами, до 20 знаков", 36,
                           zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(hint->gameObject(), 1320.0f, {kCardWidth, 60.0f});
    constexpr auto kSetName = ZV_NAMED(AddNickname, SetName);
    // The Name pairs the method's name with `first.button`, the field through which AddNickname
    // reaches the confirm button.
    zv::Button* confirm =
        ChunkyButton(c, panel, Name(kSetName.name, first.button), "Поехали!", ButtonColor::Green, 84);
    TopCentre(confirm->gameObject(), 1440.0f, {640.0f, 200.0f});
    Bind(c, confirm, &first, kSetName);
    // The field starts empty, so there is no name to confirm yet.
    confirm->SetInteractable(false);
    zv::Text* gift = Label(c, panel, "GiftHint", "В подарок: 50 гемов и первый кейс!", 44,
                           zv::TextAnchor::MiddleCenter, Palette::Pink);
    TopCentre(gift->gameObject(), 1680.0f, {kCardWidth, 80.0f});
}

}  // namespace

// Reads the main menu, the nickname colours and the backgrounds from the hub, so those must be
// filled in before this is called. `firstCase` may be null; the field of that name is then left as
// it was.
void BuildFirstStart(const MenuContext& c, zv::Transform* canvas, FirstCaseOpen* firstCase) {
    AllScript& hub = c.hub;
    zv::GameObject* holder = zv::GameObject::Create("AddNickname");
    auto* first = holder->AddComponent<AddNickname>();
    holder->AddComponent<ClearProfilePrefs>();
    first->allScript = &hub;
    first->mainMenu = hub.mainMenu;
    first->selectorNicknameColorArray = hub.selectorNicknameColorArray;
    if (firstCase != nullptr) first->firstCase = firstCase->gameObject();

    // Uses the first background, so the array needs at least one entry. Aspect is given up on the
    // next line so that the picture covers the whole canvas at any screen shape.
    zv::Image* panel = Picture(c, canvas, ZV_FIELD(*first, addNickname), hub.backGroundArray[0]);
    panel->SetPreserveAspect(false);
    panel->SetRaycastTarget(true);  // the menu below takes no taps
    zv::UiFactory::Rect(panel->gameObject())->Stretch();
    Welcome(c, panel->transform());
    FirstBrawler(c, panel->transform());
    NameField(c, *first, panel->transform());
    // Just the panel is switched off. The holder with AddNickname and ClearProfilePrefs is a
    // separate object without a parent, so both components stay active and the panel can be shown
    // later.
    panel->gameObject()->SetActive(false);
}

}  // namespace game::menu

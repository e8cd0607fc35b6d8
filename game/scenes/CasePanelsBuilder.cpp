// The panels around the case screen: the saved prize with the service that remembers it, the
// new-case popup and the first case of a new player.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/art/SoundKit.h"
#include "game/cases/AnimationCase.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/BrawlerSavedCaseInformation.h"
#include "game/cases/CasePopupNotification.h"
#include "game/cases/CaseTiles.h"
#include "game/cases/FirstCaseOpen.h"
#include "game/cases/RequestCasePaymentService.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/scenes/CaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using art::Rarity;
using Assets::Scripts::BrawlerSavedCaseInformation;
using Assets::Scripts::RequestCasePaymentService;
using Assets::Scripts::UIScripts::CasePopupNotification;

// The kit's popup, hidden; returns its card.
zv::Transform* Modal(const MenuContext& c, zv::Transform* parent, const Name& name, zv::Vector2 card,
                     zv::GameObject*& root) {
    // The root goes back through the out parameter because callers need both objects: components
    // can sit on the root, while the visible content goes into the card.
    const widgets::Modal modal = MakeModal(c, parent, name, card, "");
    root = modal.root;
    return modal.card;
}

zv::Text* Heading(const MenuContext& c, zv::Transform* card, const std::string& text, float width) {
    zv::Text* heading = Label(c, card, "Heading", text, 60, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    // Leaves 40 on either side of the card: a width of 900 gives a heading 820 wide.
    TopCentre(heading->gameObject(), 36.0f, {width - 80.0f, 90.0f});
    return heading;
}

zv::Text* Note(const MenuContext& c, zv::Transform* card, const std::string& text, float y, float width) {
    zv::Text* note = Paragraph(c, card, "Note", text, 36, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    // Longer text shrinks from 36 towards 24 to stay within the fixed height of 120.
    note->SetBestFit(true, 24, 36);
    TopCentre(note->gameObject(), y, {width - 100.0f, 120.0f});
    return note;
}

// One view of the saved prize, for the rarity of display slot `slot`.
void PrizeView(const MenuContext& c, zv::Transform* card, BrawlerSavedCaseInformation& panel, size_t slot,
               float width) {
    // Slots run against the rarity values: slot 0 is 4, the monochromatic one, and slot 3 is 1,
    // the default one. The name table below is in slot order and has four entries, so a slot above
    // 3 would read past its end.
    const auto rarity = static_cast<Rarity>(4 - slot);
    zv::GameObject* view =
        zv::GameObject::Create<zv::RectTransform>(fmt::format("_brawlerType[{}]", slot), card);
    // Every view takes the same place on the card, so they lie on top of each other and are meant
    // to be shown one at a time. From the top, the backdrop ends at 560, the rarity runs from 580
    // to 640, the name to 730 and the description from 740 to 940, inside a height of 960.
    TopLeft(view, 0.0f, 0.0f, {width, 960.0f});
    // The view, backdrop, portrait, name, description and sound of one rarity must share the same
    // index in the panel's arrays; a mismatch would mix two rarities in one view.
    panel._brawlerType[slot] = view;
    zv::Image* ground =
        Picture(c, view->transform(), fmt::format("_background[{}]", slot), c.art.RarityBackdrop(rarity));
    // The backdrop has to fill a wide rectangle, so it is stretched instead of keeping its own
    // proportions.
    ground->SetPreserveAspect(false);
    ground->SetCornerRadius(30.0f);
    TopCentre(ground->gameObject(), 0.0f, {width - 60.0f, 560.0f});
    panel._background[slot] = ground;
    // The portrait, name and description are left empty here, since the prize is not known while
    // the scene is built.
    zv::Image* portrait = Picture(c, view->transform(), fmt::format("_brawlerImage[{}]", slot), nullptr);
    TopCentre(portrait->gameObject(), 40.0f, {480.0f, 480.0f});
    panel._brawlerImage[slot] = portrait;
    static constexpr const char* kRarityNames[] = {"Монохроматический", "Легендарный", "Эпический",
                                                   "Обычный"};
    zv::Text* kind = Label(c, view->transform(), "RarityName", kRarityNames[slot], 40,
                           zv::TextAnchor::MiddleCenter, art::RarityColor(rarity));
    TopCentre(kind->gameObject(), 580.0f, {width - 80.0f, 60.0f});
    zv::Text* name = Label(c, view->transform(), fmt::format("_brawlerName[{}]", slot), "", 54);
    TopCentre(name->gameObject(), 640.0f, {width - 80.0f, 90.0f});
    panel._brawlerName[slot] = name;
    zv::Text* text =
        Paragraph(c, view->transform(), fmt::format("_brawlerDescription[{}]", slot), "", 34, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::UpperCenter);
    text->SetBestFit(true, 24, 34);
    TopCentre(text->gameObject(), 740.0f, {width - 100.0f, 200.0f});
    panel._brawlerDescription[slot] = text;
    panel._audioType[slot] = art::SoundKit::Shared().Fanfare(rarity);
    // Hidden last, once all its parts are in place; showing the right view is left to the panel.
    view->SetActive(false);
}

void Popup(const MenuContext& c, RequestCasePaymentService* service,
           const Assets::Scripts::Case::CaseTile& tile) {
    auto* popup = zv::GameObject::Create("CasePopupNotification")->AddComponent<CasePopupNotification>();
    // Appended, not assigned: the text the component starts with stays in front, and the tile's
    // code makes the result differ from tile to tile.
    popup->_newCaseNameData += tile.code;
    popup->_casePaymentService = service;
    // The hub may have no reward manager; the popup's field then keeps its default.
    if (c.hub._dailyRewardManager) popup->_dailyRewardManager = c.hub._dailyRewardManager->dailyRewardPanel;
    constexpr float kWidth = 860.0f, kHeight = 1040.0f;
    zv::GameObject* root = nullptr;
    // The popup hangs under the main menu, so hiding the menu hides it too. The caller has checked
    // that the menu exists.
    zv::Transform* card =
        Modal(c, c.hub.mainMenu->transform(), ZV_FIELD(*popup, _popupUI), {kWidth, kHeight}, root);
    Heading(c, card, "Новый кейс!", kWidth);
    zv::Image* glow = Picture(c, card, "CaseGlow", c.art.RarityGlow(Rarity::Legendary));
    // The glow and the case picture share a centre: 120 + 560 / 2 and 190 + 420 / 2 are both 400.
    // The glow is created first so that it lies behind; changing either size means moving its top
    // as well.
    TopCentre(glow->gameObject(), 120.0f, {560.0f, 560.0f});
    zv::Image* picture = Picture(c, card, "CasePicture", c.art.Case(tile.color, false));
    TopCentre(picture->gameObject(), 190.0f, {420.0f, 420.0f});
    zv::Text* title = Label(c, card, "CaseTitle", tile.title, 64);
    TopCentre(title->gameObject(), 630.0f, {kWidth - 80.0f, 90.0f});
    Note(c, card, "Он уже ждёт в ряду кейсов. Открой его первым!", 722.0f, kWidth);
    constexpr auto kAccept = ZV_NAMED(CasePopupNotification, AcceptNotification);
    zv::Button* accept = ChunkyButton(c, card, kAccept, "Круто!", art::ButtonColor::Green, 60);
    // Runs from 870 to 1000 on a card 1040 high, clear of the note, which ends at 842.
    TopCentre(accept->gameObject(), kHeight - 170.0f, {440.0f, 130.0f});
    Bind(c, accept, popup, kAccept);
}

}  // namespace

void BuildSavedPrize(const MenuContext& c, zv::Transform* canvas,
                     const Assets::Scripts::Case::CaseTile* newTile) {
    // The service comes first because two others are tied to it: it is given the saved-prize
    // panel, and the popup is given the service.
    auto* service =
        zv::GameObject::Create("RequestCasePaymentService")->AddComponent<RequestCasePaymentService>();
    constexpr float kWidth = 900.0f, kHeight = 1500.0f;
    zv::GameObject* root = nullptr;
    zv::Transform* card = Modal(c, canvas, "_savedCaseInformation", {kWidth, kHeight}, root);
    // The panel component sits on the popup's root, not on the card, so it goes active and
    // inactive with the whole popup.
    auto* panel = root->AddComponent<BrawlerSavedCaseInformation>();
    service->_savedCaseInformation = panel;
    panel->_allScript = &c.hub;
    panel->_audioSource = root->AddComponent<zv::AudioSource>();
    // The source must stay silent when the popup is shown; the sounds to choose from are kept per
    // slot in the panel.
    panel->_audioSource->SetPlayOnAwake(false);
    Heading(c, card, "Твой приз!", kWidth);
    Note(c, card, "В прошлый раз кейс открылся, но ты не увидел, что выпало:", 130.0f, kWidth);
    zv::GameObject* views = zv::GameObject::Create<zv::RectTransform>("PrizeViews", card);
    // The views fill 250 to 1210, starting where the note ends (130 + 120), and the button begins
    // at 1310.
    TopCentre(views, 250.0f, {kWidth, 960.0f});
    for (size_t slot = 0; slot < BrawlerSavedCaseInformation::kSlots; ++slot)
        PrizeView(c, views->transform(), *panel, slot, kWidth);
    constexpr auto kAccept = ZV_NAMED(BrawlerSavedCaseInformation, AcceptReward);
    zv::Button* accept = ChunkyButton(c, card, kAccept, "Забрать", art::ButtonColor::Green, 64);
    TopCentre(accept->gameObject(), kHeight - 190.0f, {480.0f, 150.0f});
    Bind(c, accept, panel, kAccept);
    // No popup is built without a new tile to announce or without a main menu to hold it.
    if (newTile != nullptr && c.hub.mainMenu) Popup(c, service, *newTile);
}

zv::GameObject* OpeningFlash(const MenuContext& c, zv::Transform* screen) {
    zv::Image* flash = c.ui.CreateImage(screen, "flash", zv::Color::White());
    // The flash covers the whole screen, so it would swallow taps meant for what lies beneath if
    // it took part in hit tests.
    flash->SetRaycastTarget(false);
    zv::UiFactory::Rect(flash->gameObject())->Stretch();
    flash->gameObject()->SetActive(false);
    return flash->gameObject();
}

// Builds three layers of one opening: the holder with the logic, a full-screen image with the
// animation, and in it the case and the prize. The logic and the animation hold pointers to each
// other, so they have to be built and replaced together.
FirstCaseOpen* BuildFirstCase(const MenuContext& c, zv::Transform* canvas) {
    zv::GameObject* holder = Layer("firstCase", canvas);
    auto* first = holder->AddComponent<FirstCaseOpen>();
    first->_allScript = &c.hub;
    first->mainMenu = c.hub.mainMenu;
    first->music = c.hub.musicFx;
    zv::Image* screen = c.ui.CreateImage(holder->transform(), "firstBrawler", Palette::Navy);
    zv::UiFactory::Rect(screen->gameObject())->Stretch();
    first->firstBrawler = screen->gameObject();
    zv::Transform* s = screen->transform();
    zv::Image* ground = Picture(c, s, "FirstCaseGround", c.art.RarityBackdrop(Rarity::Default));
    ground->SetPreserveAspect(false);
    zv::UiFactory::Rect(ground->gameObject())->Stretch();
    zv::Text* heading =
        Label(c, s, "FirstCaseTitle", "Твой первый кейс!", 84, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(heading->gameObject(), 170.0f, {kScreenWidth - 2 * kMargin, 130.0f});

    zv::GameObject* appearing = zv::GameObject::Create<zv::RectTransform>("emergenceCase", s);
    // A box of 700 centred at 810 from the top; the case inside is 640, which leaves 30 on each
    // side.
    TopCentre(appearing, 460.0f, {700.0f, 700.0f});
    first->emergenceCase = appearing;
    zv::Image* box = Picture(c, appearing->transform(), "Case", c.art.Case(art::CaseColor::Gold, false));
    zv::UiFactory::Place(box->gameObject(), {0.5f, 0.5f}, {}, {640.0f, 640.0f});

    // The prize: the starting brawler, which the new profile already owns.
    const std::int32_t starter = Assets::Scripts::BrawlerIds::kStartingBrawler;
    // The picture and the name are read from the hub once, at build time, so the hub must have its
    // brawler data before this runs.
    zv::GameObject* prize = zv::GameObject::Create<zv::RectTransform>("dropBrawler", s);
    TopCentre(prize, 380.0f, {kScreenWidth, 1000.0f});
    first->dropBrawler = prize;
    zv::Image* glow = Picture(c, prize->transform(), "PrizeGlow", c.art.RarityGlow(Rarity::Legendary));
    TopCentre(glow->gameObject(), 0.0f, {760.0f, 760.0f});
    zv::Image* portrait = Picture(c, prize->transform(), "PrizePortrait", c.hub.GetBrawlerSprite(starter));
    // Centred on the glow: 110 + 540 / 2 equals 760 / 2.
    TopCentre(portrait->gameObject(), 110.0f, {540.0f, 540.0f});
    zv::Text* name = Label(c, prize->transform(), "PrizeName", c.hub.GetBrawlerName(starter), 72);
    TopCentre(name->gameObject(), 700.0f, {kScreenWidth - 2 * kMargin, 110.0f});
    zv::Text* kind = Label(c, prize->transform(), "PrizeRarity", "Обычный", 44, zv::TextAnchor::MiddleCenter,
                           art::RarityColor(Rarity::Default));
    TopCentre(kind->gameObject(), 810.0f, {kScreenWidth - 2 * kMargin, 70.0f});
    Note(c, prize->transform(), "Твой первый боец! Открывай кейсы, чтобы собрать всех.", 890.0f,
         kScreenWidth);
    zv::Text* next = Label(c, prize->transform(), "PrizeHint", "Нажми, чтобы продолжить", 52,
                           zv::TextAnchor::MiddleCenter, Palette::Cream);
    // Measured from the prize's top, so it lands at 380 + 1180 = 1560 on the screen, the same
    // height as the "pressToOpen" hint below. Move one and the other has to follow for the two
    // prompts to keep one place.
    TopCentre(next->gameObject(), 1180.0f, {kScreenWidth - 2 * kMargin, 100.0f});

    zv::Text* hint = Label(c, s, "pressToOpen", "Нажми на кейс, чтобы открыть", 52,
                           zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(hint->gameObject(), 1560.0f, {kScreenWidth - 2 * kMargin, 100.0f});
    first->pressToOpen = hint->gameObject();
    zv::GameObject* sound = zv::GameObject::Create("audio", s);
    auto* drum = sound->AddComponent<zv::AudioSource>();
    drum->SetClip(art::SoundKit::Shared().Clip(art::Sound::CaseAppear));
    // The sound starts by itself when its object wakes, unlike the saved prize's source, so the
    // clip is set before this.
    drum->SetPlayOnAwake(true);
    first->audio = sound;

    zv::GameObject* flash = OpeningFlash(c, s);
    constexpr auto kOpen = ZV_NAMED(FirstCaseOpen, Open);
    // Created after the pictures, texts and flash, so the clear button lies over them and a tap
    // anywhere reaches it.
    zv::Button* button = ClearTap(c, s, kOpen);
    first->but = button;
    Bind(c, button, first, kOpen);

    auto* anim = screen->gameObject()->AddComponent<AnimationCase>();
    anim->Case = box;
    anim->flash = flash;
    anim->obj2 = holder;
    anim->next1 = first;
    // The box was built with the second of these two pictures, so the animation's starting picture
    // matches what is already shown.
    anim->SetCaseSprites(c.art.Case(art::CaseColor::Gold, true), c.art.Case(art::CaseColor::Gold, false));
    first->anim = anim;
    // Switched off after all the wiring, so the first time it is shown every reference is set.
    holder->SetActive(false);
    return first;
}

}  // namespace game::menu

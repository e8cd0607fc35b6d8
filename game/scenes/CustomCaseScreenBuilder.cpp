// The screen of a custom case's opening: the case on its stage, the coins, the won custom brawler
// with its name and rarity, the gems, the flash, the button over all of it and a way out.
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
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/OpenCustomDefaultCase.h"
#include "game/scenes/CustomCaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using art::Rarity;

// The case's group starts at this height, in reference pixels from the top, and the coins and the
// prize are set off from it. The case stands at 440, the coins at 560 and the prize at 380, so
// moving the stage moves all three together.
constexpr float kStageTop = 440.0f;
constexpr float kStage = 760.0f;
constexpr float kPrize = 520.0f;

// The name labels the new object and is also given it through Fill. That is why the callers pass
// ZV_FIELD names and never assign dropBrawler, dropCoin or emergenceCase by hand.
zv::GameObject* Group(const Name& name, zv::Transform* parent, float top, zv::Vector2 size) {
    zv::GameObject* group = zv::GameObject::Create<zv::RectTransform>(name.text(), parent);
    name.Fill(*group);
    TopCentre(group, top, size);
    return group;
}

// Builds the prize empty: a glow, a stack of views without pictures, and blank texts for the name
// and rarity. The opener reaches them through its own fields.
void Prize(const MenuContext& c, zv::Transform* screen, OpenCustomDefaultCase& opener) {
    zv::GameObject* holder =
        Group(ZV_FIELD(opener, dropBrawler), screen, kStageTop - 60.0f, {kScreenWidth, 1000.0f});
    zv::Image* glow = Picture(c, holder->transform(), "PrizeGlow", c.art.RarityGlow(Rarity::Legendary));
    TopCentre(glow->gameObject(), 0.0f, {820.0f, 820.0f});
    // The views share one place, so whichever is switched on appears at the same spot. A view
    // starts 150 down and is 520 tall, which puts its centre at 410, half of the glow's 820. It
    // ends at 670, 90 above the name at 760.
    for (int slot = 0; slot < OpenCustomDefaultCase::kViews; ++slot) {
        zv::Image* view = Picture(c, holder->transform(), fmt::format("massBrawler[{}]", slot), nullptr);
        // Its top stays put as it is sized: centred on the glow, clear of the name below.
        zv::UiFactory::Place(view->gameObject(), {0.5f, 1.0f}, {0.0f, -150.0f}, {kPrize, kPrize});
        opener.massBrawler[static_cast<size_t>(slot)] = view->gameObject();
        view->gameObject()->SetActive(false);
    }
    // Taken from the same constant that sized the views above, so the opener's figure and the
    // layout cannot drift apart when kPrize changes.
    opener._prizeSize = kPrize;
    zv::Text* name = Label(c, holder->transform(), ZV_FIELD(opener, _prizeName), "", 72);
    TopCentre(name->gameObject(), 760.0f, {kScreenWidth - 2 * kMargin, 110.0f});
    zv::Text* rarity = Label(c, holder->transform(), ZV_FIELD(opener, _prizeRarity), "", 46,
                             zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(rarity->gameObject(), 870.0f, {kScreenWidth - 2 * kMargin, 80.0f});
    // The views are already off one by one, so switching the holder on shows the glow and the
    // texts, and a view has to be switched on as well.
    holder->SetActive(false);
}

void Coins(const MenuContext& c, zv::Transform* screen, OpenCustomDefaultCase& opener) {
    zv::GameObject* coins = Group(ZV_FIELD(opener, dropCoin), screen, kStageTop + 120.0f, {700.0f, 560.0f});
    zv::Image* pile = Picture(c, coins->transform(), "CoinPile", c.art.CoinPile(3));
    TopCentre(pile->gameObject(), 0.0f, {420.0f, 420.0f});
    zv::Text* amount = Label(c, coins->transform(), ZV_FIELD(opener, amountCoin), "x0", 84);
    TopCentre(amount->gameObject(), 430.0f, {600.0f, 120.0f});
    coins->SetActive(false);
}

void Sound(zv::Transform* screen, OpenCustomDefaultCase& opener) {
    art::SoundKit& sounds = art::SoundKit::Shared();
    // The fanfares are indexed by the rarity's numeric value and only these three slots are filled
    // here. A prize of another rarity needs its own entry in this list.
    for (const Rarity r : {Rarity::Default, Rarity::Epic, Rarity::Legendary})
        opener._fanfares[static_cast<size_t>(r)] = sounds.Fanfare(r);
    zv::GameObject* audio = zv::GameObject::Create("audio", screen);
    auto* source = audio->AddComponent<zv::AudioSource>();
    // No clip is set here. The object is kept by the opener and left inactive, so a clip has to be
    // chosen before the object is switched on to be heard.
    source->SetPlayOnAwake(true);
    opener.audio = audio;
    audio->SetActive(false);
}

}  // namespace

// Builds the screen from back to front, since a later child is drawn over an earlier one and gets
// the press first. The full-screen button therefore comes after the pictures, and the way out
// comes after that button, or its presses would land on Open.
OpenCustomDefaultCase* BuildCustomCaseScreen(const MenuContext& c, zv::Transform* canvas) {
    zv::Image* root = c.ui.CreateImage(canvas, "OpenCustomDefaultCase", Palette::Navy);
    zv::UiFactory::Rect(root->gameObject())->Stretch();
    auto* opener = root->gameObject()->AddComponent<OpenCustomDefaultCase>();
    opener->_allScript = &c.hub;
    // Read while building, so the hub must already have its box when this function runs.
    opener->customDefaultBox = c.hub.customDefaultBox;
    zv::Transform* s = root->transform();
    zv::Image* ground = Picture(c, s, "CustomCaseGround", c.art.RarityBackdrop(Rarity::Epic));
    ground->SetPreserveAspect(false);
    zv::UiFactory::Rect(ground->gameObject())->Stretch();
    zv::Text* title =
        Label(c, s, "CustomCaseTitle", "Свой кейс", 84, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 170.0f, {kScreenWidth - 2 * kMargin, 130.0f});
    // The left edge is the screen's width less the margin and the pill's own 300, which leaves
    // exactly kMargin on the right.
    zv::Text* gems = CounterPill(c, s, ZV_FIELD(*opener, _shopGems), c.art.Gem(),
                                 kScreenWidth - kMargin - 300.0f, 50.0f, 300.0f);
    // CounterPill returns the amount's text, so the step up to the parent is what lets the whole
    // pill be shown and hidden, not just the number.
    opener->shop = gems->transform()->parent()->gameObject();
    opener->shop->SetActive(false);

    zv::GameObject* appearing = Group(ZV_FIELD(*opener, emergenceCase), s, kStageTop, {kStage, kStage});
    zv::Image* box = Picture(c, appearing->transform(), "Case", c.art.Case(art::CaseColor::Pink, false));
    zv::UiFactory::Place(box->gameObject(), {0.5f, 0.5f}, {}, {680.0f, 680.0f});
    Coins(c, s, *opener);
    Prize(c, s, *opener);
    zv::Text* hint = Label(c, s, "CustomCaseHint", "Нажимай, чтобы открыть", 52, zv::TextAnchor::MiddleCenter,
                           Palette::Cream);
    TopCentre(hint->gameObject(), 1560.0f, {kScreenWidth - 2 * kMargin, 100.0f});
    Sound(s, *opener);

    zv::Image* flash = c.ui.CreateImage(s, "flash", zv::Color::White());
    // The flash covers the whole screen, so it must let presses through to what lies under it.
    flash->SetRaycastTarget(false);
    zv::UiFactory::Rect(flash->gameObject())->Stretch();
    flash->gameObject()->SetActive(false);
    constexpr auto kOpen = ZV_NAMED(OpenCustomDefaultCase, Open);
    // A clear image draws nothing but still gives the button an area to press, here the entire
    // screen.
    zv::Image* face = c.ui.CreateImage(s, kOpen.name, zv::Color::Clear());
    zv::UiFactory::Rect(face->gameObject())->Stretch();
    zv::Button* button = MakePressable(face);
    button->SetTransition(zv::Selectable::Transition::None);
    // Presses do nothing until the opener's `but` is made interactable.
    button->SetInteractable(false);
    opener->but = button;
    Bind(c, button, opener, kOpen);
    constexpr auto kLeave = ZV_NAMED(OpenCustomDefaultCase, zorbPassOn);
    zv::Button* leave = IconButton(c, s, kLeave, art::Icon::Close, art::ButtonColor::Red, "", 120.0f);
    TopLeft(leave->gameObject(), kMargin, 50.0f, {120.0f, 120.0f});
    Bind(c, leave, opener, kLeave);

    auto* anim = root->gameObject()->AddComponent<AnimationCase>();
    anim->firstORnot = false;
    anim->Case = box;
    anim->flash = flash->gameObject();
    anim->obj2 = root->gameObject();
    // The animation and the opener point at each other: next2 leads from one to the other, and
    // opener->anim leads back. Both links have to be set before the screen is first shown.
    anim->next2 = opener;
    // The second sprite is the same picture the box was created with above, so a new colour has to
    // be changed in both places.
    anim->SetCaseSprites(c.art.Case(art::CaseColor::Pink, true), c.art.Case(art::CaseColor::Pink, false));
    opener->anim = anim;
    // Hidden only after everything is attached and wired; the caller gets an inactive screen and
    // switches it on itself.
    root->gameObject()->SetActive(false);
    return opener;
}

}  // namespace game::menu

// The case screen: the rarity ground, the case on its stage, the coin, the gems, the brawler with
// its card, the hint, the flash and the one button that lies over all of it.
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/art/SoundKit.h"
#include "game/cases/AnimateCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/scenes/CaseBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using art::Rarity;
using Assets::Scripts::Case::AnimateCase;
using Assets::Scripts::Case::OpenNewCaseSystem;

constexpr float kStageCentre = 860.0f;  // y of the prize's centre
constexpr float kCaseRect = 32.0f;      // shown at AnimateCase::kCaseShown times this
constexpr float kPrize = 300.0f;
constexpr float kPortrait = 440.0f;
constexpr float kCardWidth = 400.0f;
constexpr float kCardHeight = 640.0f;

// Centred on the stage's middle, at an offset.
zv::RectTransform* Centre(zv::GameObject* o, zv::Vector2 size, zv::Vector2 offset = {}) {
    // A positive y moves the object up, unlike the TopCentre offsets, which count down from the
    // top edge.
    return zv::UiFactory::Place(o, {0.5f, 0.5f}, offset, size);
}

// The four rarities are spelled out here, in the backdrops and in the opener's colours; a new
// rarity needs an entry in all three places.
void Sounds(AnimateCase& a) {
    art::SoundKit& sounds = art::SoundKit::Shared();
    a._instantiateCaseSound = sounds.Clip(art::Sound::CaseAppear);
    a._openCaseSound = sounds.Clip(art::Sound::CaseOpen);
    a._moneySound = sounds.Clip(art::Sound::CoinPickup);
    a._gemSound = sounds.Clip(art::Sound::GemSparkle);
    a._flipBrawlerSound = sounds.Clip(art::Sound::BrawlerFlip);
    a._defaultDrop = sounds.Fanfare(Rarity::Default);
    a._epicDrop = sounds.Fanfare(Rarity::Epic);
    a._legendaryDrop = sounds.Fanfare(Rarity::Legendary);
    a._monochromaticDrop = sounds.Fanfare(Rarity::Monochromatic);
}

void Ground(const MenuContext& c, AnimateCase& a, zv::Transform* screen) {
    a._defaultBG = c.art.RarityBackdrop(Rarity::Default);
    a._epicBG = c.art.RarityBackdrop(Rarity::Epic);
    a._legendaryBG = c.art.RarityBackdrop(Rarity::Legendary);
    a._monochromaticBG = c.art.RarityBackdrop(Rarity::Monochromatic);
    // The default backdrop is just the starting picture; all four are handed to the animation so
    // that it can change the ground without building anything.
    zv::Image* ground = Picture(c, screen, ZV_FIELD(a, _background), a._defaultBG);
    ground->SetPreserveAspect(false);
    zv::UiFactory::Rect(ground->gameObject())->Stretch();
    // Pale light running through the colours of a rainbow and back.
    a._gradient = zv::Gradient({{0.0f, zv::Color::White()},
                                {0.25f, zv::Color::Hex(0xB8F1FF)},
                                {0.5f, zv::Color::Hex(0xFFC9F0)},
                                {0.75f, zv::Color::Hex(0xFFF1A8)},
                                {1.0f, zv::Color::Hex(0xC9FFD4)}});
}

// A prize picture with its "x" amount under it, in a holder that shows and hides them together.
zv::Text* PrizeHolder(const MenuContext& c, zv::Transform* stage, const Name& holder, const Name& picture,
                      std::shared_ptr<zv::Sprite> sprite, const Name& amount) {
    zv::GameObject* group = zv::GameObject::Create<zv::RectTransform>(holder.text(), stage);
    // The holder is created directly, not by a widget helper, so its field has to be filled by
    // hand.
    holder.Fill(*group);
    // With a prize of 300 the holder is 500 by 440; the amount starts at 310 and ends at 430, so
    // it fits inside.
    Centre(group, {kPrize + 200.0f, kPrize + 140.0f});
    zv::Image* image = Picture(c, group->transform(), picture, std::move(sprite));
    TopCentre(image->gameObject(), 0.0f, {kPrize, kPrize});
    zv::Text* label =
        Label(c, group->transform(), amount, "x0", 96, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(label->gameObject(), kPrize + 10.0f, {kPrize + 200.0f, 120.0f});
    group->SetActive(false);
    return label;
}

// Two components share these objects: the opener gets the portrait and the texts, which depend on
// the prize, and the animation gets the halo and the card, which it moves and shows. A new piece
// of the card has to go to the right one.
void Brawler(const MenuContext& c, OpenNewCaseSystem& opener, AnimateCase& a, zv::Transform* stage) {
    // The halo behind the portrait takes the portrait's colours too: a shadow, then light.
    zv::Image* halo =
        Picture(c, stage, ZV_FIELD(a, _brawlerImageParent), c.art.RarityGlow(Rarity::Monochromatic));
    Centre(halo->gameObject(), {kPortrait + 160.0f, kPortrait + 160.0f});
    // A child of the halo, so the two move, scale and hide together; the margin around the
    // portrait is (600 - 440) / 2 = 80.
    zv::Image* portrait = Picture(c, halo->transform(), ZV_FIELD(opener, _spriteInfo), nullptr);
    Centre(portrait->gameObject(), {kPortrait, kPortrait});
    halo->gameObject()->SetActive(false);

    // The card beside the brawler once it has slid aside.
    const float cardX = AnimateCase::kBrawlerSlide + kPortrait / 2 + 24.0f + kCardWidth / 2;
    zv::Image* card = Box(c, stage, ZV_FIELD(a, _brawlerInfo), Palette::Ink.WithAlpha(0.86f), 36.0f);
    card->SetBorder(4.0f, zv::Color(1, 1, 1, 0.3f));
    // The card hangs on the stage, not on the halo, so it keeps its place while the brawler
    // slides.
    Centre(card->gameObject(), {kCardWidth, kCardHeight}, {cardX, 0.0f});
    zv::Transform* body = card->transform();
    zv::Text* name = Label(c, body, ZV_FIELD(opener, _nameInfo), "", 48);
    TopCentre(name->gameObject(), 28.0f, {kCardWidth - 48.0f, 130.0f});
    name->SetBestFit(true, 26, 48);
    zv::Text* rarity = Label(c, body, ZV_FIELD(opener, _rarityTypeInfo), "", 36);
    TopCentre(rarity->gameObject(), 166.0f, {kCardWidth - 40.0f, 60.0f});
    zv::Text* text = Paragraph(c, body, ZV_FIELD(opener, _descriptionInfo), "", 32, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::UpperCenter);
    text->SetBestFit(true, 22, 32);
    // The text runs from 248 to 608 and leaves 32 free at the bottom of the 640-high card.
    TopCentre(text->gameObject(), 248.0f, {kCardWidth - 56.0f, kCardHeight - 280.0f});
    card->gameObject()->SetActive(false);
}

void Stage(const MenuContext& c, OpenNewCaseSystem& opener, AnimateCase& a, zv::Transform* screen) {
    // Pivot in the middle: the animation puts the brawler back at the stage's local origin.
    zv::GameObject* stage = zv::GameObject::Create<zv::RectTransform>("PrizeStage", screen);
    // Turns a distance from the screen's top into an offset from its middle: on a screen 1920
    // high, 960 - 860 lifts the stage by 100.
    Centre(stage, {kScreenWidth, kScreenWidth}, {0.0f, kScreenHeight / 2 - kStageCentre});
    zv::Image* burst =
        Picture(c, stage->transform(), ZV_FIELD(a, _revealBurst), c.art.RarityGlow(Rarity::Legendary));
    Centre(burst->gameObject(), {1000.0f, 1000.0f});
    // The burst stays active but fully transparent, so a change of colour is enough to make it
    // appear.
    burst->SetColor(zv::Color::Clear());
    // Created after the burst and before the prizes, so the case covers the light and is covered
    // by what comes out of it.
    zv::Image* box = Picture(c, stage->transform(), ZV_FIELD(a, _caseImage), nullptr);
    Centre(box->gameObject(), {kCaseRect, kCaseRect});
    PrizeHolder(c, stage->transform(), ZV_FIELD(a, _coinParent), ZV_FIELD(a, _coin), c.art.Coin(),
                ZV_FIELD(opener, _amountCoin));
    PrizeHolder(c, stage->transform(), ZV_FIELD(a, _gemsParent), ZV_FIELD(a, _gem), c.art.Gem(),
                ZV_FIELD(opener, _amountGem));
    Brawler(c, opener, a, stage->transform());
}

void Overlays(const MenuContext& c, OpenNewCaseSystem& opener, AnimateCase& a, zv::Transform* screen) {
    zv::Text* hint =
        Label(c, screen, ZV_FIELD(a, _tapHint), "", 50, zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(hint->gameObject(), 1640.0f, {kScreenWidth - 2 * kMargin, 90.0f});
    // The pulse has no end and is started once here, so code that shows the hint only needs to set
    // its text and switch it on.
    zv::UiTween::Fade(hint, 0.6f, 0.9f).SetEase(zv::Ease::InOutSine).SetLoops(-1, zv::LoopType::Yoyo);
    hint->gameObject()->SetActive(false);
    // Hidden by zero alpha, not by switching the object off, so the animation can flash it by
    // changing the colour alone.
    zv::Image* flash = c.ui.CreateImage(screen, "_flashImage", zv::Color::White().WithAlpha(0.0f));
    flash->SetRaycastTarget(false);
    zv::UiFactory::Rect(flash->gameObject())->Stretch();
    a._flashImage = flash;
    // The only button: the whole screen, clear, over everything.
    constexpr auto kOpen = ZV_NAMED(OpenNewCaseSystem, Open);
    zv::Button* button = ClearTap(c, screen, kOpen);
    // Starts deaf to taps. The animation holds the button and can enable it, while the taps
    // themselves go to the opener, so the two have to agree on when a tap counts.
    button->SetInteractable(false);
    a._buyButton = button;
    Bind(c, button, &opener, kOpen);
}

}  // namespace

OpenNewCaseSystem* BuildCaseScreen(const MenuContext& c, zv::Transform* canvas) {
    zv::Image* root = c.ui.CreateImage(canvas, "_caseSystem", Palette::Navy);  // holds the menu's taps
    zv::UiFactory::Rect(root->gameObject())->Stretch();
    auto* opener = root->gameObject()->AddComponent<OpenNewCaseSystem>();
    opener->_allScript = &c.hub;
    opener->_defaultColor = art::RarityColor(Rarity::Default);
    opener->_epicColor = art::RarityColor(Rarity::Epic);
    opener->_legendaryColor = art::RarityColor(Rarity::Legendary);
    opener->_monochromaticColor = art::RarityColor(Rarity::Monochromatic);

    zv::GameObject* layer = Layer("_animateCase", root->transform());
    // The animation component is needed before any of its parts, because the helpers below write
    // the objects they create into its fields.
    auto* animate = layer->AddComponent<AnimateCase>();
    opener->_animateCase = animate;
    animate->_allScript = &c.hub;
    Sounds(*animate);
    Ground(c, *animate, layer->transform());
    zv::Text* title = Label(c, layer->transform(), ZV_FIELD(*opener, _caseTitle), "", 84);
    TopCentre(title->gameObject(), 150.0f, {kScreenWidth - 2 * kMargin, 130.0f});
    // The order of these calls is the drawing order: ground, title, stage, then the overlays with
    // the button on top.
    Stage(c, *opener, *animate, layer->transform());
    Overlays(c, *opener, *animate, layer->transform());
    // Hidden once everything is wired, so the screen is complete the first time a case opens it.
    root->gameObject()->SetActive(false);
    return opener;
}

}  // namespace game::menu

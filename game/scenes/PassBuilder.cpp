// The pass: its level bar with the cases still needed, the twenty prizes as a ladder of tiles
// (locked above the level, glowing while ready, stamped once claimed), and the panels that show
// the two brawler prizes.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/cases/OpenCase.h"
#include "game/menu/PassPrizes.h"
#include "game/scenes/MenuBuilders.h"
#include "game/scenes/widgets/Pulse.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using PassPrizes::Kind;

// The header card sits 20 below the body's top, so it ends at 400 and leaves 20 before the tiles
// begin at kTilesTop. Raising this height means moving kTilesTop by the same amount.
constexpr float kHeaderHeight = 380.0f;
constexpr int kColumns = 4;
// Four tiles and three gaps take 4 * 218 + 3 * 16 = 920, which with the left margin of 40 ends at
// 960. kRowStep is the tile's height plus the gap, 232 + 16 = 248, and has to follow either of
// them by hand.
constexpr zv::Vector2 kTile{218.0f, 232.0f};
constexpr float kTileGap = 16.0f;
constexpr float kTilesTop = 420.0f;
constexpr float kRowStep = 248.0f;

// Both the live tile and its claimed version take their picture from here, so the stamped one
// matches what the player saw before.
std::shared_ptr<zv::Sprite> PrizePicture(const MenuContext& c, const PassPrizes::Prize& prize) {
    switch (prize.kind) {
        case Kind::Coins:
            return c.art.CoinPile(1);
        case Kind::Gems:
            return c.art.GemPile(1);
        case Kind::Brawler:
            break;
    }
    // Brawler prizes leave the switch to get here, since their portrait depends on the prize and
    // not just on its kind. A kind added without a case of its own would land here too and be
    // looked up by its brawler number.
    return c.hub.brawlerUI[prize.brawler];
}

void Header(const MenuContext& c, const PanelFrame& pass) {
    AllScript& hub = c.hub;
    zv::Image* card = Card(c, pass.body, "PassLevel");
    TopLeft(card->gameObject(), 40.0f, 20.0f, {pass.bodySize.x - 80.0f, kHeaderHeight});
    zv::Transform* box = card->transform();
    zv::Image* crown = Picture(c, box, "PassCrown", c.art.IconSprite(art::Icon::Crown));
    TopLeft(crown->gameObject(), 30.0f, 24.0f, {96.0f, 96.0f});
    zv::Text* title = Label(c, box, "PassLevelCaption", "Уровень пропуска", 54, zv::TextAnchor::MiddleLeft);
    TopLeft(title->gameObject(), 140.0f, 30.0f, {470.0f, 84.0f});
    zv::Text* level = Label(c, box, ZV_FIELD(hub, textSliderZorbPassMenu), "0/20", 76,
                            zv::TextAnchor::MiddleRight, Palette::Yellow);
    TopLeft(level->gameObject(), 620.0f, 24.0f, {270.0f, 96.0f});
    zv::Slider* levels = ProgressBar(c, box, ZV_FIELD(hub, zorbPassSliderMenu), {0.0f, 176.0f}, 860.0f);
    // The range is in whole levels, so the slider takes the level itself as its value. The cases
    // bar below counts in cases instead, up to levels times cases per level, and its goal label
    // prints the same product.
    levels->SetRange(0.0f, static_cast<float>(PassPrizes::kMaxLevel));
    zv::Text* next = Label(c, box, ZV_FIELD(hub, _zorbPassNextLevel), "", 40, zv::TextAnchor::MiddleCenter,
                           Palette::Cream);
    TopCentre(next->gameObject(), 214.0f, {860.0f, 64.0f});
    zv::Text* casesCaption =
        Label(c, box, "PassCasesCaption", "Кейсы", 36, zv::TextAnchor::MiddleLeft, Palette::Cream);
    TopLeft(casesCaption->gameObject(), 30.0f, 292.0f, {160.0f, 60.0f});
    zv::Slider* cases = ProgressBar(c, box, ZV_FIELD(hub, zorbPassSlider), {20.0f, 36.0f}, 560.0f);
    cases->SetRange(0.0f, static_cast<float>(PassPrizes::kMaxLevel * PassPrizes::kCasesPerLevel));
    // Resizes the bar after ProgressBar has built it: the width repeats the 560 passed above and
    // the height becomes 44, the same as the goal label's.
    zv::UiFactory::Rect(cases->gameObject())->SetSizeDelta({560.0f, 44.0f});
    zv::Text* goal = Label(c, box, "PassCasesGoal",
                           fmt::format("из {}", PassPrizes::kMaxLevel * PassPrizes::kCasesPerLevel), 32,
                           zv::TextAnchor::MiddleRight, Palette::Cream);
    // Ends at 770 + 120 = 890, the same right edge as the level number's 620 + 270.
    TopLeft(goal->gameObject(), 770.0f, 300.0f, {120.0f, 44.0f});
}

// The reward line under a tile's picture: the amount with its currency, or the brawler's name.
void RewardLine(const MenuContext& c, zv::Transform* tile, const PassPrizes::Prize& prize) {
    // A brawler prize shows a name in place of an amount, so it returns before the currency icon,
    // whose choice knows just coins and gems.
    if (prize.kind == Kind::Brawler) {
        zv::Text* name = Label(c, tile, "PrizeReward", c.hub.GetBrawlerName(prize.brawler), 32);
        TopCentre(name->gameObject(), 170.0f, {kTile.x - 20.0f, 52.0f});
        return;
    }
    zv::Image* icon =
        Picture(c, tile, "PrizeCurrency", prize.kind == Kind::Coins ? c.art.Coin() : c.art.Gem());
    TopLeft(icon->gameObject(), 36.0f, 168.0f, {56.0f, 56.0f});
    zv::Text* amount =
        Label(c, tile, "PrizeReward", std::to_string(prize.amount), 44, zv::TextAnchor::MiddleLeft);
    TopLeft(amount->gameObject(), 98.0f, 168.0f, {kTile.x - 110.0f, 56.0f});
}

// Builds prize i, counted from zero, while the player sees level i + 1. The claim button, the
// ready frame and the lock are appended to three hub lists, so entry i of each belongs to prize i
// only while tiles are built once, in ascending order, with no early exit between the appends.
void Tile(const MenuContext& c, zv::Transform* body, std::int32_t i) {
    AllScript& hub = c.hub;
    const PassPrizes::Prize prize = PassPrizes::Of(i);
    const auto column = static_cast<float>(i % kColumns);
    const auto row = static_cast<float>(i / kColumns);
    zv::Image* tile =
        Box(c, body, fmt::format("PassPrize{}", i + 1),
            (prize.kind == Kind::Brawler ? Palette::Purple : Palette::Navy).WithAlpha(0.85f), 30.0f);
    tile->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.2f));
    // For i = 6 the column is 2 and the row is 1, so the tile's corner is at 40 + 2 * 234 = 508
    // across and 420 + 248 = 668 down.
    TopLeft(tile->gameObject(), 40.0f + column * (kTile.x + kTileGap), kTilesTop + row * kRowStep, kTile);
    zv::Transform* t = tile->transform();

    zv::Image* face = Picture(c, t, CallName(ZV_NAMED(AllScript, ZorbPassPrise), i), PrizePicture(c, prize));
    TopCentre(face->gameObject(), 16.0f, {150.0f, 150.0f});
    // The prize picture itself is the button, and its index goes into both its name and its bound
    // call, so a press reaches ZorbPassPrise with the prize it shows.
    zv::Button* claim = MakePressable(face);
    Bind(c, claim, &hub, &AllScript::ZorbPassPrise, i);
    hub.zorbPassPriseMass.emplace_back(claim);
    RewardLine(c, t, prize);

    zv::Image* badge = Box(c, t, "PrizeLevel", Palette::Ink, 24.0f);
    // Hangs 10 outside the tile's corner, which still fits within the gap of 16 between tiles.
    TopLeft(badge->gameObject(), -10.0f, -10.0f, {64.0f, 52.0f});
    zv::Text* number = Label(c, badge->transform(), "PrizeLevelNumber", std::to_string(i + 1), 32);
    zv::UiFactory::Rect(number->gameObject())->Stretch();

    zv::Image* ready = c.ui.CreateImage(t, "PrizeReady", Palette::Yellow);
    ready->SetSprite(c.art.SelectionFrame());
    ready->SetType(zv::ImageType::Sliced);
    // The frame is laid over the whole tile after the claim picture, so it must let presses
    // through or a ready prize could not be claimed.
    ready->SetRaycastTarget(false);
    // Negative insets push the frame 12 past the tile on each side, to 242 by 256. That stays
    // short of the neighbouring tile, 16 away.
    zv::UiFactory::Rect(ready->gameObject())->Stretch(-12.0f, -12.0f, -12.0f, -12.0f);
    ready->gameObject()->AddComponent<Pulse>();
    hub._zorbPassPriseReady.emplace_back(ready->gameObject());

    // Built last so that it covers the picture, the reward line and the level badge together.
    zv::Image* lock = Box(c, t, "PrizeLock", Palette::Ink.WithAlpha(0.6f), 30.0f);
    zv::UiFactory::Rect(lock->gameObject())->Stretch();
    zv::Image* padlock = Picture(c, lock->transform(), "PrizeLockIcon", c.art.IconSprite(art::Icon::Lock));
    TopCentre(padlock->gameObject(), 60.0f, {96.0f, 96.0f});
    hub._zorbPassPriseLocks.emplace_back(lock->gameObject());
}

// The claimed pictures: each kind's prize picture, faded and stamped.
void ClaimedPictures(const MenuContext& c) {
    // The indices are zero-based, so these are the prizes of levels 1, 2, 10 and 20. One picture
    // serves every coin prize and one every gem prize, because PrizePicture gives each kind a
    // fixed image; brawlers differ, so each has its own field. Reordering the prize table means
    // checking these indices.
    AllScript& hub = c.hub;
    hub.zorbPassButtonUsedCoins = c.art.Claimed(PrizePicture(c, PassPrizes::Of(0)));
    hub.zorbPassButtonUsedGems = c.art.Claimed(PrizePicture(c, PassPrizes::Of(1)));
    hub.zorbPassButtonUsedKotolit = c.art.Claimed(PrizePicture(c, PassPrizes::Of(9)));
    hub.zorbPassButtonUsedOrvel_tanis = c.art.Claimed(PrizePicture(c, PassPrizes::Of(19)));
}

// The panel that shows brawler prize `brawler`: its portrait on its rarity's ground, its name and
// the button that closes it.
void Drop(const MenuContext& c, zv::Transform* canvas, const Name& name, std::int32_t brawler) {
    constexpr zv::Vector2 kCard{860.0f, 1240.0f};
    const Modal modal = HubPopup(c, canvas, name, kCard, "Новый боец!");
    // The oldest case screen's display variant: it grants its brawler the first time it is shown.
    auto* drop = modal.root->AddComponent<OpenCase>();
    // Each flag is false for its own brawler and true otherwise: for 51 orvel is false and kotolt
    // true, for 50 the reverse. An id that is neither would leave both true.
    drop->orvel = brawler != 51;
    drop->kotolt = brawler != 50;
    drop->methodsMainCamera = &c.hub;
    drop->obj = modal.root;
    // Read once for both the backdrop and the colour of the name, so the two agree. The cast
    // relies on RarityOf numbering rarities as art::Rarity does.
    const auto rarity = static_cast<art::Rarity>(c.hub.brawlerUI.RarityOf(brawler));
    zv::Image* ground = Picture(c, modal.card, "DropGround", c.art.RarityBackdrop(rarity));
    // The backdrop has to fill its 780 by 640 area, so it may be stretched; the square portrait is
    // added after it and lies on top, 30 in from its upper and lower edges.
    ground->SetPreserveAspect(false);
    ground->SetCornerRadius(30.0f);
    TopCentre(ground->gameObject(), 150.0f, {kCard.x - 80.0f, 640.0f});
    zv::Image* portrait = Picture(c, modal.card, "DropPortrait", c.hub.brawlerUI[brawler]);
    TopCentre(portrait->gameObject(), 180.0f, {580.0f, 580.0f});
    zv::Text* title = Label(c, modal.card, "DropName", c.hub.GetBrawlerName(brawler), 64,
                            zv::TextAnchor::MiddleCenter, art::RarityColor(rarity));
    TopCentre(title->gameObject(), 810.0f, {kCard.x - 80.0f, 96.0f});
    zv::Text* note =
        Paragraph(c, modal.card, "DropNote", "Награда пропуска уже в твоей коллекции.", 38, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    TopCentre(note->gameObject(), 920.0f, {kCard.x - 100.0f, 100.0f});
    constexpr auto kClose = ZV_NAMED(OpenCase, zorbPassOn);
    zv::Button* close = ChunkyButton(c, modal.card, kClose, "Ура!", art::ButtonColor::Green, 60);
    TopCentre(close->gameObject(), kCard.y - 190.0f, {440.0f, 140.0f});
    // Closing goes to the OpenCase component and not to the hub, which is why the component is
    // given its panel and the hub above.
    Bind(c, close, drop, kClose);
}

}  // namespace

// Meant to run once per hub: the tiles append to the hub's lists without clearing them, so a
// second run would shift the match between list positions and prizes.
void BuildPassLadder(const MenuContext& c, const PanelFrame& pass) {
    Header(c, pass);
    for (std::int32_t i = 0; i < PassPrizes::kCount; ++i) Tile(c, pass.body, i);
    ClaimedPictures(c);
}

// The position in kBrawlerPrizes decides which hub field gets which brawler, so swapping the two
// entries there swaps the panels.
void BuildPassDrops(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    Drop(c, canvas, ZV_FIELD(hub, menuDropKotolit), PassPrizes::kBrawlerPrizes[0].brawler);
    Drop(c, canvas, ZV_FIELD(hub, menuDropOrvel_tanis), PassPrizes::kBrawlerPrizes[1].brawler);
}

}  // namespace game::menu

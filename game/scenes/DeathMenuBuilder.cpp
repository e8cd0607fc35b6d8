// The game-over panels: the reward panel with the roulette and the two ways to multiply, the
// result panel with the totals, and the ticket offer with its way back.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/scenes/MiniGameFrameParts.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game::frame {
namespace {

using art::ButtonColor;
using art::Palette;
using widgets::CallName;
using widgets::TopLeft;

constexpr float kCardWidth = 960.0f;
constexpr float kInset = 60.0f;
constexpr float kRowButtonHeight = 150.0f;
constexpr float kResultHeight = 620.0f;
// Each constant both names a button and binds its call, so the object's name and the method it
// runs come from one place.
constexpr auto kHome = ZV_NAMED(DeathMenuController, MainMenuButton);
constexpr auto kRepeat = ZV_NAMED(DeathMenuController, RepeatLevel);
constexpr auto kContinue = ZV_NAMED(DeathMenuController, ContinuePlay);

// The score and the pending gems and coins; the labels become entry `entry` of the menu's arrays.
void Totals(const widgets::ScreenContext& c, zv::Transform* card, DeathMenuController& menu, float y) {
    // The entries are appended, so their index follows the order in which the panels are built:
    // with empty arrays, the reward panel's totals are entry 0 and the result panel's are entry 1.
    zv::Text* score = widgets::Label(c, card, "_scoreDeathMenu", "СЧЕТ: 0", 64);
    TopLeft(score->gameObject(), kInset, y, {kCardWidth - 2 * kInset, 90.0f});
    menu._scoreDeathMenu.emplace_back(score);
    // The two pills and their gap are centred: (960 - 600 - 60) / 2 = 150, giving 150 to 450 and
    // 510 to 810. The 30 added to each x below is taken off the width, so the right edges stay at
    // 450 and 810.
    const float pill = 300.0f, gap = 60.0f, left = (kCardWidth - 2 * pill - gap) / 2;
    menu._gemsDeathMenu.emplace_back(
        widgets::CounterPill(c, card, "_gemsDeathMenu", c.art.Gem(), left + 30.0f, y + 120.0f, pill - 30.0f));
    menu._coinsDeathMenu.emplace_back(widgets::CounterPill(
        c, card, "_coinsDeathMenu", c.art.Coin(), left + pill + gap + 30.0f, y + 120.0f, pill - 30.0f));
}

// The button fills its slot and has no position of its own. Place, size and visibility belong to
// the slot, which is what the menu switches.
zv::Button* RowButton(const widgets::ScreenContext& c, zv::Transform* slot, const std::string& name,
                      const std::string& label, ButtonColor color) {
    zv::Button* button = widgets::ChunkyButton(c, slot, name, label, color, 56);
    zv::UiFactory::Rect(button->gameObject())->Stretch();
    return button;
}

// The bottom row: home at the left, again (or, after a won pong set, continue) at the right. The
// row's parts sit in slots that the menu shows and hides.
struct Row {
    zv::Transform* home;
    zv::Transform* again;
    // Takes the same place as `again`, so at most one of the two should be active at a time.
    zv::Transform* more;
};
Row BottomRow(zv::Transform* card, float y, const widgets::Name& home, const widgets::Name& again,
              const widgets::Name& more) {
    // Each half is (960 - 120 - 40) / 2 = 400 wide, so home covers 60 to 460 and the right-hand
    // slots cover 500 to 900, which leaves the same inset of 60 at both edges.
    const float width = (kCardWidth - 2 * kInset - 40.0f) / 2;
    return {Slot(card, home, kInset, y, {width, kRowButtonHeight}),
            Slot(card, again, kInset + width + 40.0f, y, {width, kRowButtonHeight}),
            Slot(card, more, kInset + width + 40.0f, y, {width, kRowButtonHeight})};
}

// Hides the slot rather than the button, so showing the slot again is enough. The button goes back
// to the caller, and BuildDeathMenu hands it on.
zv::Button* Continue(const widgets::ScreenContext& c, zv::Transform* slot, DeathMenuController& menu) {
    zv::Button* button = RowButton(c, slot, kContinue.name, "Дальше", ButtonColor::Green);
    widgets::Bind(c, button, &menu, kContinue);
    slot->gameObject()->SetActive(false);
    return button;
}

// The same `true` goes into the object's name and into the bound call. Change both together, or
// the name will tell of a different call than the one made.
void Again(const widgets::ScreenContext& c, zv::Transform* slot, DeathMenuController& menu) {
    widgets::Bind(c, RowButton(c, slot, CallName(kRepeat, true), "Ещё раз", ButtonColor::Blue), &menu,
                  kRepeat, true);
}

void Home(const widgets::ScreenContext& c, zv::Transform* slot, DeathMenuController& menu) {
    widgets::Bind(c, RowButton(c, slot, CallName(kHome, true), "В меню", ButtonColor::Orange), &menu, kHome,
                  true);
}

// Builds the panel from top to bottom: totals from 160, the offer at 400, the roulette at 500, the
// two multiply buttons at 900, the ticket counter at 1090 and the bottom row at 1210. These are
// fixed offsets, so making one part taller means moving those below it.
zv::Button* BuildRewardPanel(const widgets::ScreenContext& c, zv::Transform* parent,
                             DeathMenuController& menu) {
    const Dialog d =
        MakeDialog(c, parent, ZV_FIELD(menu, _deathMenuReward), "Игра окончена", {kCardWidth, 1420.0f});
    Totals(c, d.card, menu, 160.0f);
    zv::Text* offer = widgets::Label(c, d.card, "MultiplyOffer", "Умножь награду!", 52,
                                     zv::TextAnchor::MiddleCenter, Palette::Gold);
    TopLeft(offer->gameObject(), kInset, 400.0f, {kCardWidth - 2 * kInset, 80.0f});
    BuildRoulette(c, d.card, menu, 500.0f);

    // The two multiply buttons are 400 wide with 40 between them, the same columns as in
    // BottomRow, so they line up with the buttons of the bottom row.
    const float half = (kCardWidth - 2 * kInset - 40.0f) / 2;
    constexpr auto kAd = ZV_NAMED(DeathMenuController, ShowReward);
    zv::Button* ad = widgets::ChunkyButton(c, d.card, kAd, "За рекламу", ButtonColor::Green, 52);
    TopLeft(ad->gameObject(), kInset, 900.0f, {half, 170.0f});
    widgets::Bind(c, ad, &menu, kAd);
    constexpr auto kTicket = ZV_NAMED(DeathMenuController, UseTicketReward);
    zv::Button* ticket = widgets::ChunkyButton(c, d.card, kTicket, "За билет", ButtonColor::Purple, 52);
    TopLeft(ticket->gameObject(), kInset + half + 40.0f, 900.0f, {half, 170.0f});
    widgets::Bind(c, ticket, &menu, kTicket);
    // The player's tickets, under the button that spends one.
    widgets::CounterPill(c, d.card, ZV_FIELD(menu, _ticketsCountText), c.art.Ticket(),
                         kInset + half + 40.0f + (half - 170.0f) / 2 + 30.0f, 1090.0f, 170.0f);

    // The row is measured from the card's lower edge: 1420 - 60 - 150 = 1210. The 1420 repeats the
    // height given to MakeDialog, and the two must change together.
    const Row row =
        BottomRow(d.card, 1420.0f - kInset - kRowButtonHeight, ZV_FIELD(menu, _mainMenuButtonDeathMenu),
                  ZV_FIELD(menu, _restartButtonDeathMenu), ZV_FIELD(menu, _deathMenuContinueButton));
    Home(c, row.home, menu);
    Again(c, row.again, menu);
    // Shown by ToggleButtons: four seconds after the roulette starts, and when the pointer stops.
    row.home->gameObject()->SetActive(false);
    row.again->gameObject()->SetActive(false);
    // The continue slot is hidden too, so this panel opens with no way out in its bottom row until
    // the menu shows one.
    return Continue(c, row.more, menu);
}

zv::Button* BuildResultPanel(const widgets::ScreenContext& c, zv::Transform* parent,
                             DeathMenuController& menu, MiniGameType type) {
    const Dialog d =
        MakeDialog(c, parent, ZV_FIELD(menu, _deathMenuDefault), "Твоя награда", {kCardWidth, kResultHeight});
    Totals(c, d.card, menu, 160.0f);
    // Here the row's top is 620 - 60 - 150 = 410, under the counter pills that start at 280. The
    // home slot has a plain name and no field of the menu, as it stays visible from the start.
    const Row row = BottomRow(d.card, kResultHeight - kInset - kRowButtonHeight, "Home",
                              ZV_FIELD(menu, _legacyDeathMenuRestartButton),
                              ZV_FIELD(menu, _legacyDeathMenuContinueButton));
    Home(c, row.home, menu);
    Again(c, row.again, menu);
    // Pong chooses between continue and again when a set ends; the others always offer again.
    row.again->gameObject()->SetActive(type != MiniGameType::ZorbPong);
    // Continue hides its slot, so in pong the right-hand place starts empty, while in the other
    // games it holds the again button.
    return Continue(c, row.more, menu);
}

// The ticket picture ends at 160 + 220 = 380, the text runs from 400 to 620, and the back button
// starts at 860 - 60 - 150 = 650. The dialog is 880 wide, not kCardWidth, so its inner width is
// worked out as 880 - 120 = 760.
void BuildTicketOffer(const widgets::ScreenContext& c, zv::Transform* parent, DeathMenuController& menu) {
    const Dialog d =
        MakeDialog(c, parent, ZV_FIELD(menu, _buyCouponsWindow), "Нет билетов", {880.0f, 860.0f});
    zv::Image* ticket = widgets::Picture(c, d.card, "Ticket", c.art.Ticket());
    widgets::TopCentre(ticket->gameObject(), 160.0f, {220.0f, 220.0f});
    zv::Text* line = widgets::Paragraph(c, d.card, "TicketOfferText",
                                        "Билеты можно получить в магазине главного меню. А пока умножь "
                                        "награду за рекламу или забери её как есть.",
                                        40, Palette::Cream);
    line->SetAlignment(zv::TextAnchor::UpperCenter);
    TopLeft(line->gameObject(), kInset, 400.0f, {880.0f - 2 * kInset, 220.0f});
    constexpr auto kBack = ZV_NAMED(DeathMenuController, CloseBuyCouponsWindow);
    zv::Button* back = widgets::ChunkyButton(c, d.card, kBack, "Назад", ButtonColor::Blue, 60);
    TopLeft(back->gameObject(), kInset, 860.0f - kInset - kRowButtonHeight,
            {880.0f - 2 * kInset, kRowButtonHeight});
    widgets::Bind(c, back, &menu, kBack);
    menu._buyCouponsBackButton = back;
}

}  // namespace

// Returns the two continue buttons, the reward panel's first and the result panel's second, for
// the caller to use. The ticket offer has none.
std::vector<zv::Button*> BuildDeathMenu(const widgets::ScreenContext& c, zv::Transform* canvas,
                                        DeathMenuController& menu, MiniGameType type) {
    zv::Transform* root = widgets::Layer("DeathMenu", canvas)->transform();
    // A braced list is evaluated from left to right, so the reward panel is built first. The order
    // matters, because each panel appends its totals to the menu's arrays.
    std::vector<zv::Button*> continueButtons{BuildRewardPanel(c, root, menu),
                                             BuildResultPanel(c, root, menu, type)};
    // Built last, so that the offer lies over the two panels when it opens.
    BuildTicketOffer(c, root, menu);
    return continueButtons;
}

}  // namespace game::frame

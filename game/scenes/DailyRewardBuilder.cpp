// The daily-reward calendar: its panel of thirty days on a canvas of its own, the main screen's
// button that opens it, and the card that shows a reminder coming due.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/DailyRewardCalendar.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/rewards/ReminderToast.h"
#include "game/scenes/RewardBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using Assets::Scripts::DailyRewards::DailyRewardButton;

// The grid of days: five a row, six rows, in the panel's body.
constexpr int kColumns = 5;
// Five tiles and four gaps make the grid 5 * 176 + 4 * 20 = 960 wide. The positions inside a tile,
// such as 158 for the quantity and 104 for the picture, are chosen for its height of 210, so a
// change of height means moving those too.
constexpr zv::Vector2 kTile{176.0f, 210.0f};
constexpr zv::Vector2 kGap{20.0f, 24.0f};
// Six rows and five gaps: 6 * 210 + 5 * 24 = 1380. The six is fixed here, while BuildDailyRewards
// makes a tile for each entry of kDailyRewardArray, so a thirty-first entry would land below this
// height, on the line about the next reward.
constexpr float kGridHeight = 6 * kTile.y + 5 * kGap.y;
constexpr float kGridTop = 110.0f;
constexpr float kPicture = 104.0f;
// The main screen's calendar button, under the brawler's name plate.
constexpr zv::Vector2 kOpenButton{340.0f, 120.0f};
constexpr zv::Vector2 kOpenButtonAt{270.0f, 1030.0f};

// A day's reward pictures, one shown at a time.
void RewardPictures(const MenuContext& c, zv::Transform* face, DailyRewardButton& day) {
    // The three pictures share one place, 56 down and 104 square, so two of them active together
    // would overlap. None is hidden here; the day's own component has the fields to switch them.
    const std::pair<Name, std::shared_ptr<zv::Sprite>> pictures[] = {
        {ZV_FIELD(day, GemsImage), c.art.Gem()},
        {ZV_FIELD(day, CoinsImage), c.art.Coin()},
        {ZV_FIELD(day, TicketsImage), c.art.Ticket()}};
    for (const auto& [name, sprite] : pictures) {
        zv::Image* picture = Picture(c, face, name, sprite);
        TopCentre(picture->gameObject(), 56.0f, {kPicture, kPicture});
    }
}

// The tick over a collected day: the day dimmed, a green badge with a check.
void Checkmark(const MenuContext& c, zv::Transform* face, DailyRewardButton& day) {
    // The badge and its tick are children of this shade, so switching the Checkmark object takes
    // the dimming and the check together.
    zv::Image* shade = Box(c, face, ZV_FIELD(day, Checkmark), Palette::Ink.WithAlpha(0.62f), 30.0f);
    zv::UiFactory::Rect(shade->gameObject())->Stretch();
    zv::Image* badge = Picture(c, shade->transform(), "CheckBadge", c.art.WhiteCircle());
    badge->SetColor(Palette::Green);
    TopCentre(badge->gameObject(), 56.0f, {104.0f, 104.0f});
    zv::Image* tick = Picture(c, badge->transform(), "Tick", c.art.IconSprite(art::Icon::Check));
    zv::UiFactory::Rect(tick->gameObject())->Stretch(14.0f, 14.0f, 14.0f, 14.0f);
}

// A ribbon over the day's top edge, within the gap above it and clear of its number.
void TomorrowBadge(const MenuContext& c, zv::Transform* tile, DailyRewardButton& day) {
    zv::Image* ribbon = Box(c, tile, ZV_FIELD(day, _tomorrowBadge), Palette::Orange, 17.0f);
    // The offset is 2 - 24 = -22, so the 32-tall ribbon covers -22 to 10 from the tile's top. That
    // leaves 2 of the row gap free above it and ends before the day number, which starts at 14.
    TopCentre(ribbon->gameObject(), 2.0f - kGap.y, {136.0f, 32.0f});
    ribbon->SetBorder(3.0f, Palette::Ink);
    zv::Text* text = Label(c, ribbon->transform(), "TomorrowText", "Завтра", 24);
    zv::UiFactory::Rect(text->gameObject())->Stretch(6.0f, 1.0f, 6.0f, 1.0f);
}

// The centre of day `index` + 1's cell, from the grid's top-left corner (y upwards).
zv::Vector2 CellCentre(int index) {
    // Day 8 has index 7: column 7 % 5 = 2 and row 7 / 5 = 1, so x = 2 * 196 = 392 and y = 234.
    // Half a tile more gives the centre (480, -339), with y negative because the rows run down
    // from the top.
    const float x = static_cast<float>(index % kColumns) * (kTile.x + kGap.x);
    const float y = static_cast<float>(index / kColumns) * (kTile.y + kGap.y);
    return {x + kTile.x / 2, -y - kTile.y / 2};
}

// Placed by its centre, so that today's swell grows from its middle.
void AtCell(zv::GameObject* object, int index, zv::Vector2 size) {
    // The point from CellCentre is a centre, so the pivot must be the middle too. It also lets
    // objects of different sizes share a cell: the 176 by 210 tile and its 300-square glow stay
    // concentric.
    zv::UiFactory::Place(object, {0.0f, 1.0f}, CellCentre(index), size)->SetPivot({0.5f, 0.5f});
}

// Day `index` + 1 of the calendar at its place in the grid; its glow goes on the layer behind
// every day, so that it never lies over a neighbour.
void Day(const MenuContext& c, zv::Transform* grid, zv::Transform* glows, int index) {
    zv::GameObject* tile = zv::GameObject::Create<zv::RectTransform>(fmt::format("Day{}", index + 1), grid);
    AtCell(tile, index, kTile);
    auto* day = tile->AddComponent<DailyRewardButton>();
    // The glow is a child of the glow layer and not of the tile, so moving, scaling or hiding the
    // tile doesn't carry it along. It reaches 62 past the tile at each side and 45 above and
    // below.
    zv::Image* glow = Picture(c, glows, ZV_FIELD(*day, Glow), c.art.RarityGlow(art::Rarity::Legendary));
    AtCell(glow->gameObject(), index, {300.0f, 300.0f});

    // Added before the face, so the face covers its middle and just the 8-pixel rim shows. Its
    // corner radius is the face's 30 plus those 8, which keeps the two curves parallel.
    zv::Image* frame = Box(c, tile->transform(), ZV_FIELD(*day, _todayFrame), Palette::Yellow, 38.0f);
    zv::UiFactory::Rect(frame->gameObject())->Stretch(-8.0f, -8.0f, -8.0f, -8.0f);
    frame->SetBorder(4.0f, Palette::Ink);

    constexpr auto kClick = ZV_NAMED(DailyRewardButton, ClickButton);
    zv::Image* face = Box(c, tile->transform(), kClick, Palette::Navy, 30.0f);
    zv::UiFactory::Rect(face->gameObject())->Stretch();
    face->SetBorder(5.0f, Palette::Sky.WithAlpha(0.8f));
    zv::Button* button = MakePressable(face);
    // The days to come stay bright: only a collected day is dimmed, by its tick.
    zv::ColorBlock colors = button->colors();
    colors.disabled = zv::Color::White();
    button->SetColors(colors);
    day->button = button;
    Bind(c, button, day, kClick);

    zv::Text* dayText = Label(c, face->transform(), ZV_FIELD(*day, DayText), "", 32);
    TopCentre(dayText->gameObject(), 14.0f, {kTile.x - 16.0f, 40.0f});
    RewardPictures(c, face->transform(), *day);
    zv::Text* quantity = Label(c, face->transform(), ZV_FIELD(*day, QuantityText), "", 42);
    TopCentre(quantity->gameObject(), 158.0f, {kTile.x - 16.0f, 46.0f});
    // Added after the number, pictures and quantity, because its shade has to lie over them to dim
    // them.
    Checkmark(c, face->transform(), *day);
    zv::Text* debug = Label(c, face->transform(), ZV_FIELD(*day, DebugText), "", 14);
    TopCentre(debug->gameObject(), kTile.y - 20.0f, {kTile.x, 18.0f});
    debug->gameObject()->SetActive(false);
    // The ribbon hangs on the tile and comes after the face, so it lies over the face's edge and
    // stays outside the Checkmark shade.
    TomorrowBadge(c, tile->transform(), *day);
}

// The streak line takes 24 to 94, above the grid at 110, and the next-reward line starts at 110 +
// 1380 + 30 = 1520, below it. Both start empty for the manager to fill.
void Lines(const MenuContext& c, const PanelFrame& frame, DailyRewardManager& manager) {
    zv::Text* streak = Label(c, frame.body, ZV_FIELD(manager, _streakText), "", 48,
                             zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(streak->gameObject(), 24.0f, {frame.bodySize.x - 80.0f, 70.0f});
    zv::Text* next = Label(c, frame.body, ZV_FIELD(manager, _nextRewardText), "", 38,
                           zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(next->gameObject(), kGridTop + kGridHeight + 30.0f, {frame.bodySize.x - 60.0f, 64.0f});
}

void OpenButton(const MenuContext& c, DailyRewardManager& manager) {
    // The hub's main menu must be set before this runs. Without it the calendar is still built,
    // but it gets no button to open it.
    if (!c.hub.mainMenu) return;
    constexpr auto kOpen = ZV_NAMED(DailyRewardManager, OpenDailyRewards);
    zv::Button* button =
        ChunkyButton(c, c.hub.mainMenu->transform(), kOpen, "Награды", art::ButtonColor::Orange, 48);
    TopLeft(button->gameObject(), kOpenButtonAt.x, kOpenButtonAt.y, kOpenButton);
    // The label starts 110 from the left because the icon takes 8 to 112 there. The search
    // includes inactive children, and its result is used at once, so the button must have a text
    // child.
    zv::UiFactory::Rect(button->GetComponentInChildren<zv::Text>(true)->gameObject())
        ->Stretch(110.0f, 14.0f, 18.0f, 14.0f);
    zv::Image* icon = Picture(c, button->transform(), "Icon", c.art.Calendar());
    zv::UiFactory::Place(icon->gameObject(), {0.0f, 0.5f}, {8.0f, 4.0f}, {104.0f, 104.0f});
    Bind(c, button, &manager, kOpen);
}

}  // namespace

DailyRewardManager* BuildDailyRewards(const MenuContext& c) {
    auto* manager = zv::GameObject::Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
    // The canvas starts at the manager's hidden order, so building the calendar doesn't by itself
    // bring it to the front.
    zv::GameObject* canvas = c.ui.CreateCanvas("backGroundCanvas", DailyRewardManager::kHiddenOrder);
    manager->backGroundCanvas = canvas->GetComponent<zv::Canvas>();
    constexpr auto kClose = ZV_NAMED(DailyRewardManager, CloseDailyRewards);
    const PanelFrame frame = MakePanelFrame(c, canvas->transform(), ZV_FIELD(*manager, dailyRewardPanel),
                                            "Ежедневные награды", kClose);
    // The frame's back button is the calendar's close button: it calls CloseDailyRewards, and the
    // manager keeps its object as _closeButton.
    Bind(c, frame.back, manager, kClose);
    manager->_closeButton = frame.back->gameObject();
    Lines(c, frame, *manager);
    const float gridWidth = kColumns * kTile.x + (kColumns - 1) * kGap.x;
    const zv::Vector2 gridSize{gridWidth, kGridHeight};
    // Created before the grid so that the glows lie behind every tile. Both layers get the same
    // box, 960 by 1380 at 110 down, and so one index means the same spot in each.
    zv::GameObject* glows = zv::GameObject::Create<zv::RectTransform>("DayGlows", frame.body);
    TopCentre(glows, kGridTop, gridSize);
    zv::GameObject* grid = zv::GameObject::Create<zv::RectTransform>("dailyRewardButtonParent", frame.body);
    TopCentre(grid, kGridTop, gridSize);
    manager->dailyRewardButtonParent = grid;
    for (int i = 0; i < static_cast<int>(Assets::Scripts::DailyRewards::kDailyRewardArray.size()); ++i)
        Day(c, grid->transform(), glows->transform(), i);
    OpenButton(c, *manager);
    c.hub._dailyRewardManager = manager;
    return manager;
}

}  // namespace game::menu

namespace game {

// Does nothing once a toast instance exists, so it can be called from several places without
// stacking up cards.
void EnsureReminderToast() {
    using Scripts::UIScripts::DailyRewards::ReminderToast;
    if (ReminderToast::Instance() != nullptr) return;
    using namespace widgets;
    const ScreenContext c = ScreenContext::Standard(nullptr);
    zv::GameObject* canvas = c.ui.CreateCanvas("ReminderToast", 100);
    // The component sits on the canvas and not on the card. Hiding the card at the end therefore
    // leaves the component's own object active, ready to show it.
    auto* toast = canvas->AddComponent<ReminderToast>();
    constexpr zv::Vector2 kCard{1000.0f, 210.0f};
    zv::Image* card =
        Box(c, canvas->transform(), ZV_FIELD(*toast, _toast), art::Palette::Navy.WithAlpha(0.96f), 40.0f);
    // An offset of -210 with a height of 210 puts the card's lower edge on the top of the screen,
    // so it starts just out of sight and can slide down.
    TopCentre(card->gameObject(), -kCard.y, kCard);
    card->SetBorder(5.0f, art::Palette::Yellow);
    zv::Image* icon = Picture(c, card->transform(), "ToastIcon", c.art.Calendar());
    TopLeft(icon->gameObject(), 24.0f, 25.0f, {160.0f, 160.0f});
    zv::Text* title = Label(c, card->transform(), ZV_FIELD(*toast, _toastTitle), "", 46,
                            zv::TextAnchor::MiddleLeft, art::Palette::Yellow);
    // The text column starts at 24 + 160 + 20 = 204, right of the icon, and is 1000 - 230 = 770
    // wide. The title takes 22 to 82 and the text 88 to 192 of the card's 210.
    TopLeft(title->gameObject(), 204.0f, 22.0f, {kCard.x - 230.0f, 60.0f});
    zv::Text* text =
        Paragraph(c, card->transform(), ZV_FIELD(*toast, _toastText), "", 38, art::Palette::Cream);
    // The reminder's text varies in length, so it may shrink from 38 to 26 to stay in its 104-tall
    // box.
    text->SetBestFit(true, 26, 38);
    TopLeft(text->gameObject(), 204.0f, 88.0f, {kCard.x - 230.0f, 104.0f});
    card->gameObject()->SetActive(false);
}

}  // namespace game

// The main screen: background, top bar with the balances, the current brawler on its rarity glow,
// the section buttons, the news card and the big "Играть" button.
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/art/Palette.h"
#include "game/menu/PanelRoutes.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Icon;
using art::Palette;

// The band between the sections and the bottom row holds the case tiles (MenuBuilders.h).
constexpr float kSectionButton = 150.0f;
// Tops of the four buttons in a column, 222 apart: 150 of button and 72 for what hangs below it.
// The last button ends at 928 + 150 = 1078, which leaves 102 above the case row at 1180.
constexpr float kSectionRows[] = {262.0f, 484.0f, 706.0f, 928.0f};
constexpr float kShowcaseCentre = 640.0f;  // y of the brawler's centre
// With 40 margins on a 1080 wide screen the glow spans 190 to 890, exactly the space between the
// two button columns, so widening it puts it under the buttons.
constexpr float kShowcaseGlow = 700.0f;
constexpr float kShowcasePortrait = 480.0f;
// Follows the case row: 1180 + 360 + 36 = 1576, and the row ends at 1826. The gap of 36 also holds
// the news tag, which rises above its card.
constexpr float kBottomRow = kCaseRowTop + kCaseRowHeight + 36.0f;
constexpr float kBottomRowHeight = 250.0f;

// A button that opens a panel along its route.
struct Section {
    // Key for finding the route. The lookup result is dereferenced unchecked, so a panel listed
    // below must have a route.
    PanelRoute::Panel panel;
    Icon icon;
    ButtonColor color;
    const char* label;
};

constexpr Section kLeftSections[] = {
    {&AllScript::shop, Icon::Shop, ButtonColor::Green, "Магазин"},
    {&AllScript::brawlersMenu, Icon::Cards, ButtonColor::Purple, "Бойцы"},
    {&AllScript::brawlPass, Icon::Crown, ButtonColor::Orange, "Пропуск"},
    {&AllScript::profile, Icon::Person, ButtonColor::Blue, "Профиль"},
};
constexpr Section kRightSections[] = {
    {&AllScript::friends, Icon::Friends, ButtonColor::Green, "Друзья"},
    {&AllScript::_inappChat, Icon::Chat, ButtonColor::Purple, "Чат"},
    {&AllScript::informationMenu, Icon::Info, ButtonColor::Blue, "Инфо"},
    {&AllScript::errorMenu, Icon::Question, ButtonColor::Red, "Помощь"},
};

// Builds one column with its left edge at `x`. The array reference fixes the length at four, so a
// longer or shorter list fails to compile; kSectionRows must keep a row for each entry. The
// route's open operation both names the button and is what a click runs, so the two can't drift
// apart.
void Sections(const MenuContext& c, zv::Transform* screen, const Section (&sections)[4], float x) {
    for (size_t i = 0; i < std::size(sections); ++i) {
        const Section& s = sections[i];
        const PanelRoute::Operation& open = RouteOf(s.panel)->open;
        zv::Button* button = IconButton(c, screen, open, s.icon, s.color, s.label, kSectionButton);
        TopLeft(button->gameObject(), x, kSectionRows[i], {kSectionButton, kSectionButton});
        Bind(c, button, &c.hub, open);
    }
}

// Returns the side menu's toggle.
zv::Button* TopBar(const MenuContext& c, zv::Transform* screen) {
    AllScript& hub = c.hub;
    zv::Image* bar = Box(c, screen, "TopBar", Palette::Ink.WithAlpha(0.55f), 40.0f);
    TopLeft(bar->gameObject(), 24.0f, 24.0f, {kScreenWidth - 48.0f, 212.0f});
    zv::Image* avatar = Picture(c, bar->transform(), ZV_FIELD(hub, avatarMainMenu), hub.avatars[0]);
    TopLeft(avatar->gameObject(), 20.0f, 16.0f, {180.0f, 180.0f});
    zv::Text* nickname =
        Label(c, bar->transform(), ZV_FIELD(hub, menuNickname), "", 56, zv::TextAnchor::MiddleLeft);
    nickname->SetHorizontalOverflow(zv::HorizontalWrapMode::Overflow);  // one line, shrinking to fit
    TopLeft(nickname->gameObject(), 224.0f, 18.0f, {660.0f, 84.0f});
    constexpr auto kSideMenu = ZV_NAMED(AllScript, OpenCloseAdidas);
    zv::Button* side = IconButton(c, bar->transform(), kSideMenu, Icon::Star, ButtonColor::Yellow, "", 96.0f);
    // Measured inside the bar, which is 48 narrower than the screen: on a 1080 wide screen 1032 -
    // 20 - 96 = 916, clear of the nickname's right end at 224 + 660 = 884.
    TopLeft(side->gameObject(), kScreenWidth - 48.0f - 20.0f - 96.0f, 10.0f, {96.0f, 96.0f});
    Bind(c, side, &hub, kSideMenu);
    constexpr float kPillWidth = 220.0f, kPillGap = 50.0f;
    const std::pair<Name, std::shared_ptr<zv::Sprite>> counters[] = {
        {ZV_FIELD(hub, gemsMainMenu), c.art.Gem()},
        {ZV_FIELD(hub, coinsMainMenu), c.art.Coin()},
        {ZV_FIELD(hub, _noAdsTicketsMainMenu), c.art.Ticket()}};
    for (size_t i = 0; i < std::size(counters); ++i) {
        // Pills start at 253, 523 and 793, and the last ends at 1013, inside the 1032 of a bar on
        // a 1080 wide screen. A fourth counter would not fit at this width.
        const float x = 253.0f + static_cast<float>(i) * (kPillWidth + kPillGap);
        CounterPill(c, bar->transform(), counters[i].first, counters[i].second, x, 114.0f, kPillWidth);
    }
    return side;
}

// Creation order is drawing order: the glow comes first so that the portrait lies over it. Both
// share the centre at 640, so the glow covers 290 to 990 and the portrait 400 to 880 from the top.
void Showcase(const MenuContext& c, zv::Transform* screen) {
    AllScript& hub = c.hub;
    zv::Image* glow =
        Picture(c, screen, ZV_FIELD(hub, _brawlerGlowMainMenu), c.art.RarityGlow(art::Rarity::Default));
    TopCentre(glow->gameObject(), kShowcaseCentre - kShowcaseGlow / 2, {kShowcaseGlow, kShowcaseGlow});
    // A slow breath of the glow: colour only, so nothing is laid out again.
    zv::UiTween::Fade(glow, 0.7f, 1.8f).SetEase(zv::Ease::InOutSine).SetLoops(-1, zv::LoopType::Yoyo);
    // Created without a sprite: the picture of the current brawler has to be set through the hub's
    // field.
    zv::Image* portrait = Picture(c, screen, ZV_FIELD(hub, brawlerUIMainMenu), nullptr);
    TopCentre(portrait->gameObject(), kShowcaseCentre - kShowcasePortrait / 2,
              {kShowcasePortrait, kShowcasePortrait});
    zv::Image* plate = Box(c, screen, "BrawlerNamePlate", Palette::Ink.WithAlpha(0.7f), 34.0f);
    // The plate starts 14 below the portrait: 640 + 240 + 14 = 894, and ends at 1004.
    TopCentre(plate->gameObject(), kShowcaseCentre + kShowcasePortrait / 2 + 14.0f, {600.0f, 110.0f});
    zv::Text* name = Label(c, plate->transform(), ZV_FIELD(hub, _brawlerNameMainMenu), "", 46);
    zv::UiFactory::Rect(name->gameObject())->Stretch(24.0f, 8.0f, 24.0f, 8.0f);
    // A long name shrinks from 46 down to 22 to stay on the plate.
    name->SetBestFit(true, 22, 46);
}

void NewsCard(const MenuContext& c, zv::Transform* screen) {
    constexpr auto kOpenNews = ZV_NAMED(AllScript, OpenNews);
    zv::Image* card = c.ui.CreateImage(screen, kOpenNews.name, zv::Color::White());
    card->SetSprite(c.art.Panel(art::PanelStyle::Light));
    card->SetType(zv::ImageType::Sliced);
    TopLeft(card->gameObject(), kMargin, kBottomRow, {480.0f, kBottomRowHeight});
    Bind(c, MakePressable(card), &c.hub, kOpenNews);
    // Index 0 is read while building, so the hub's news pictures must be filled before this runs.
    zv::Image* picture = Picture(c, card->transform(), ZV_FIELD(c.hub, newsImg), c.hub.newsImgArr[0]);
    zv::UiFactory::Rect(picture->gameObject())->Stretch(18.0f, 18.0f, 18.0f, 18.0f);
    zv::Image* tag = Box(c, card->transform(), "NewsTag", Palette::Red, 26.0f);
    // Negative offsets let the tag stick out over the card's top left corner. Its top is at 1576 -
    // 26 = 1550, still 10 below the end of the case row at 1540.
    TopLeft(tag->gameObject(), -12.0f, -26.0f, {230.0f, 60.0f});
    tag->SetBorder(4.0f, Palette::Ink);
    zv::Text* title = Label(c, tag->transform(), "NewsTitle", "НОВОСТИ", 34);
    zv::UiFactory::Rect(title->gameObject())->Stretch();
}

void PlayButton(const MenuContext& c, zv::Transform* screen) {
    const PanelRoute::Operation& openEvents = RouteOf(&AllScript::eventBS)->open;
    zv::Button* play = ChunkyButton(c, screen, openEvents, "Играть", ButtonColor::Green, 76);
    // Right-aligned by hand, since positions count from the left: with a 40 margin on a 1080 wide
    // screen it spans 540 to 1040, 20 away from the news card's end at 520.
    TopLeft(play->gameObject(), kScreenWidth - kMargin - 500.0f, kBottomRow, {500.0f, kBottomRowHeight});
    // The left inset of 150 is where the icon placed below ends (30 + 120), so the label never
    // runs under it.
    zv::UiFactory::Rect(play->GetComponentInChildren<zv::Text>(true)->gameObject())
        ->Stretch(150.0f, 20.0f, 24.0f, 20.0f);
    zv::Image* icon = Picture(c, play->transform(), "PlayIcon", c.art.IconSprite(Icon::Play));
    zv::UiFactory::Place(icon->gameObject(), {0.0f, 0.5f}, {30.0f, 6.0f}, {120.0f, 120.0f});
    Bind(c, play, &c.hub, openEvents);
}

// Soft sparkles that come and go over the free backgrounds.
void Sparkles(const MenuContext& c, zv::Transform* layer) {
    // Positions are fixed by hand on the reference screen. The periods all differ, so the stars
    // drift out of step instead of blinking together.
    constexpr struct {
        float x, y, size, period;
    } kSparkles[] = {{90, 300, 56, 2.2f},   {960, 420, 44, 2.8f}, {160, 1330, 40, 3.1f},
                     {930, 1270, 60, 2.5f}, {520, 250, 36, 3.4f}, {60, 1820, 48, 2.9f}};
    for (const auto& s : kSparkles) {
        zv::Image* star = Picture(c, layer, "Sparkle", c.art.IconSprite(Icon::Star));
        TopLeft(star->gameObject(), s.x, s.y, {s.size, s.size});
        star->SetColor(zv::Color(1.0f, 1.0f, 1.0f, 0.15f));
        // `period` is one way only: the yoyo loop fades from 0.15 to 0.75 and back, so a star of
        // 2.2 seconds repeats every 4.4.
        zv::UiTween::Fade(star, 0.75f, s.period)
            .SetEase(zv::Ease::InOutSine)
            .SetLoops(-1, zv::LoopType::Yoyo);
    }
}

}  // namespace

void BuildBackdrop(const MenuContext& c, zv::Transform* canvas) {
    zv::Image* ground = Picture(c, canvas, ZV_FIELD(c.hub, backGroundImage), c.hub.backGroundArray[0]);
    // Lets the picture distort to fill the whole canvas rather than leave bare bands on screens of
    // another shape.
    ground->SetPreserveAspect(false);
    zv::UiFactory::Rect(ground->gameObject())->Stretch();
    // The stars share one layer made after the picture, so they are drawn over it and can be shown
    // or hidden through a single object.
    zv::GameObject* sparkles = Layer(ZV_FIELD(c.hub, bgIconAnim), canvas);
    Sparkles(c, sparkles->transform());
}

// The showcase goes in first, so the bar, the buttons and the cards are drawn over its wide glow.
// The side menu's toggle is already bound when it is returned; the caller needs it for building
// the menu that it slides.
zv::Button* BuildMainScreen(const MenuContext& c, zv::Transform* canvas) {
    zv::GameObject* screen = Layer(ZV_FIELD(c.hub, mainMenu), canvas);
    Showcase(c, screen->transform());
    zv::Button* sideMenu = TopBar(c, screen->transform());
    Sections(c, screen->transform(), kLeftSections, kMargin);
    // Mirrors the left column: the button's own width is subtracted because `x` is its left edge.
    Sections(c, screen->transform(), kRightSections, kScreenWidth - kMargin - kSectionButton);
    NewsCard(c, screen->transform());
    PlayButton(c, screen->transform());
    return sideMenu;
}

}  // namespace game::menu

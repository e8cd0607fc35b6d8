// The profile's statistics: the ad level beside the nickname, and the lifetime totals in rows
// with their pictures.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/CaseArt.h"
#include "game/art/Palette.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;

// The ad level's lowest row ends at 222 + 56 = 278, so the card starts well clear of it.
constexpr float kStatisticsTop = 440.0f;
constexpr float kRowHeight = 64.0f;

void AdLevel(const MenuContext& c, const PanelFrame& profile) {
    AllScript& hub = c.hub;
    zv::Text* caption = Label(c, profile.body, "AdLevelCaption", "Уровень рекламы", 38,
                              zv::TextAnchor::MiddleLeft, Palette::Cream);
    TopLeft(caption->gameObject(), 310.0f, 150.0f, {420.0f, 56.0f});
    zv::Image* badge = Box(c, profile.body, "AdLevelBadge", Palette::Purple, 30.0f);
    badge->SetBorder(4.0f, Palette::Ink);
    TopLeft(badge->gameObject(), 740.0f, 142.0f, {110.0f, 72.0f});
    zv::Text* level = Label(c, badge->transform(), ZV_FIELD(hub, textLvl1), "0", 48);
    // Fills the badge, so the number stays centred whatever the badge's size.
    zv::UiFactory::Rect(level->gameObject())->Stretch();
    zv::Slider* bar = ProgressBar(c, profile.body, ZV_FIELD(hub, lvlSlider), {0.0f, 0.0f}, 430.0f);
    // The upper end matches the "0/20" of the count beside it; change the two together.
    bar->SetRange(0.0f, 20.0f);
    // Replaces the zero position passed to ProgressBar. The bar ends at 310 + 430 = 740, 20 units
    // before the count.
    TopLeft(bar->gameObject(), 310.0f, 222.0f, {430.0f, 56.0f});
    zv::Text* progress =
        Label(c, profile.body, ZV_FIELD(hub, textSlider), "0/20", 40, zv::TextAnchor::MiddleLeft);
    TopLeft(progress->gameObject(), 760.0f, 222.0f, {180.0f, 56.0f});
}

void Totals(const MenuContext& c, const PanelFrame& profile) {
    AllScript& hub = c.hub;
    // One entry for each line of the card, in the order shown. The card's height and the loop both
    // follow the array's size, so a new total needs only a new entry with its hub field.
    const struct {
        Name value;
        std::shared_ptr<zv::Sprite> icon;
        const char* label;
    } rows[] = {
        {ZV_FIELD(hub, statistics1), c.art.Case(art::CaseColor::Gold, false), "Открыто кейсов"},
        {ZV_FIELD(hub, statistics2), c.art.Coin(), "Заработано монет"},
        {ZV_FIELD(hub, statistics3), c.art.Gem(), "Заработано гемов"},
        {ZV_FIELD(hub, statistics4), c.art.IconSprite(art::Icon::Play), "Просмотрено реклам"},
        {ZV_FIELD(hub, statistics5), c.art.IconSprite(art::Icon::Cards), "Бойцов в коллекции"},
    };
    // Leaves 40 units free at each side of the body.
    const float width = profile.bodySize.x - 80.0f;
    zv::Image* card = Card(c, profile.body, "Statistics");
    // Five rows give 100 + 5 * 64 = 420 in height; the last row ends at 96 + 320 = 416, just
    // inside the card.
    TopLeft(card->gameObject(), 40.0f, kStatisticsTop, {width, 100.0f + kRowHeight * std::size(rows)});
    zv::Text* title = Label(c, card->transform(), "StatisticsTitle", "Статистика", 50,
                            zv::TextAnchor::MiddleLeft, Palette::Yellow);
    TopLeft(title->gameObject(), 36.0f, 18.0f, {width - 72.0f, 70.0f});
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The first row starts at 96, below the title, which ends at 18 + 70 = 88; the fifth
        // starts at 96 + 4 * 64 = 352.
        const float y = 96.0f + static_cast<float>(i) * kRowHeight;
        zv::Image* icon = Picture(c, card->transform(), "StatisticsIcon", rows[i].icon);
        // A 56-unit icon in a 64-unit row, with 4 units above and below.
        TopLeft(icon->gameObject(), 36.0f, y + 4.0f, {56.0f, 56.0f});
        zv::Text* label = Label(c, card->transform(), "StatisticsLabel", rows[i].label, 38,
                                zv::TextAnchor::MiddleLeft, Palette::Cream);
        TopLeft(label->gameObject(), 110.0f, y, {500.0f, kRowHeight});
        zv::Text* value = Label(c, card->transform(), rows[i].value, "0", 44, zv::TextAnchor::MiddleRight);
        // The value ends at 620 + width - 656 = width - 36, the same margin as on the left. With a
        // width of 1000 it covers 620 to 964.
        TopLeft(value->gameObject(), 620.0f, y, {width - 656.0f, kRowHeight});
    }
}

}  // namespace

void BuildStatistics(const MenuContext& c, const PanelFrame& profile) {
    AdLevel(c, profile);
    Totals(c, profile);
}

}  // namespace game::menu

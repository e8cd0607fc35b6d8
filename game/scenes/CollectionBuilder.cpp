// The collection: a scrolling grid of every brawler slot (owned ones in colour and usable, the
// others dark), and the description of one brawler.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/cases/CaseTiles.h"
#include "game/menu/PortraitGridFiller.h"
#include "game/scenes/MenuBuilders.h"

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;

// Builds the two collection panels: the grid of brawler cells and the page that describes one
// brawler. Grid works out the cell size, places the custom brawlers first and then one cell per id
// from CaseTiles, while MakeCollectionCell makes the shared look for both kinds. A tap on a cell
// passes its id to the hub's OpenBrawlerDescription, and the page's labels and portrait are hub
// fields. Cells start disabled, so owning a brawler has to be applied to the stored buttons later.
constexpr int kColumns = 4;
constexpr float kGridPadding = 16.0f;
constexpr float kCellSpacing = 16.0f;
// The strip for the name under the square portrait, so a grid cell is this much taller than it is
// wide.
constexpr float kNameHeight = 84.0f;

// Unowned slots are shown dark through the disabled tint.
zv::ColorBlock CellColors() {
    // Only two tints are set; the others keep the defaults of ColorBlock.
    zv::ColorBlock colors;
    colors.pressed = zv::Color(0.8f, 0.8f, 0.8f, 1.0f);
    colors.disabled = zv::Color(0.28f, 0.27f, 0.38f, 1.0f);
    return colors;
}

// The button of a slot: usable while the slot is owned, showing the brawler `id` that the slot's
// case gives (see CaseTiles::GridCatalogueIds) and opening its description.
void Cell(const MenuContext& c, zv::Transform* content, PortraitGridFiller& filler, std::int32_t id,
          float cell) {
    AllScript& hub = c.hub;
    // `id` is used as an index into listBrawler, so it must be zero or more and within that list.
    // Negative ids belong to the custom cells, which do not come through here.
    const CollectionCell made = MakeCollectionCell(
        c, content, id, cell,
        art::RarityColor(static_cast<art::Rarity>(hub.brawlerUI.RarityOf(id))).WithAlpha(0.5f),
        hub.listBrawler[static_cast<size_t>(id)]);
    // Buttons are appended in grid order, so a position in brawlerMassSelect is a place in the
    // grid and not a catalogue id.
    hub.brawlerMassSelect.emplace_back(made.button);
    filler.Add(made.portrait, id);
}

// Builds the counter line and the scrolling grid. The cells are filled from the hub's brawlerUI
// and listBrawler, so both must be loaded before this runs.
void Grid(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    zv::Text* count = Label(c, frame.body, ZV_FIELD(hub, textBrawlersCount), "0", 76,
                            zv::TextAnchor::MiddleRight, Palette::Yellow);
    TopLeft(count->gameObject(), 40.0f, 28.0f, {220.0f, 110.0f});
    zv::Text* capacity =
        Label(c, frame.body, ZV_FIELD(hub, _fightersCount), "", 48, zv::TextAnchor::MiddleLeft);
    TopLeft(capacity->gameObject(), 284.0f, 28.0f, {660.0f, 110.0f});

    const float width = frame.bodySize.x - 2 * 20.0f;
    // Solves the width for four cells, two paddings and three gaps. For a width of 1000: (1000 -
    // 32 - 48) / 4 = 230, and the grid cell becomes 230 by 314.
    const float cell = (width - 2 * kGridPadding - (kColumns - 1) * kCellSpacing) / kColumns;
    zv::ScrollRect* scroll = ScrollGrid(frame.body, "BrawlersGrid", {cell, cell + kNameHeight}, kColumns,
                                        kCellSpacing, kGridPadding);
    TopLeft(scroll->gameObject(), 20.0f, 160.0f, {width, frame.bodySize.y - 180.0f});
    auto* filler = scroll->content()->gameObject()->AddComponent<PortraitGridFiller>();
    // The filler gets its picture source before the first cell is added to it.
    filler->SetPictures(&hub.brawlerUI);
    const std::vector<std::int32_t> ids =
        Assets::Scripts::Case::CaseTiles::Get().GridCatalogueIds(hub.brawlerUI.size(), hub.brawlerUI.size());
    // Called before the loop so that the custom brawlers stand at the head of the grid. They go
    // neither into the filler nor into brawlerMassSelect.
    BuildCustomBrawlerCells(c, scroll->content(), cell);
    for (const std::int32_t id : ids) Cell(c, scroll->content(), *filler, id, cell);
}

// The page is built once and empty; the same labels serve whichever brawler is opened.
void Description(const MenuContext& c, const PanelFrame& frame) {
    AllScript& hub = c.hub;
    const float w = frame.bodySize.x;
    zv::Image* glow = Picture(c, frame.body, "DescriptionGlow", c.art.RarityGlow(art::Rarity::Monochromatic));
    glow->SetColor(zv::Color(1.0f, 1.0f, 1.0f, 0.5f));
    // Glow and portrait share a centre: 10 + 760 / 2 and 70 + 640 / 2 are both 390. The glow is
    // made first so that it lies behind.
    TopCentre(glow->gameObject(), 10.0f, {760.0f, 760.0f});
    zv::Image* portrait = Picture(c, frame.body, ZV_FIELD(hub, brawlerUIBrawlerDescription), nullptr);
    TopCentre(portrait->gameObject(), 70.0f, {640.0f, 640.0f});
    zv::Text* name = Label(c, frame.body, ZV_FIELD(hub, brawlersDescriptionName), "", 62,
                           zv::TextAnchor::MiddleCenter, Palette::Yellow);
    name->SetBestFit(true, 30, 62);
    TopCentre(name->gameObject(), 740.0f, {w - 80.0f, 180.0f});
    zv::Text* text = Paragraph(c, frame.body, ZV_FIELD(hub, brawlersDescriptionText), "", 42, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::UpperCenter);
    text->SetBestFit(true, 28, 42);
    TopCentre(text->gameObject(), 950.0f, {w - 120.0f, 380.0f});

    constexpr auto kChoose = ZV_NAMED(AllScript, choiceBrawler);
    zv::Button* choose = ChunkyButton(c, frame.body, kChoose, "Выбрать", art::ButtonColor::Green, 64);
    TopLeft(choose->gameObject(), 60.0f, frame.bodySize.y - 250.0f, {520.0f, 180.0f});
    // No id is passed, so the choice depends on the hub knowing which brawler is on the page.
    Bind(c, choose, &hub, kChoose);
    zv::Button* skin =
        ChunkyButton(c, frame.body, ZV_FIELD(hub, buttonSkin), "Скины", art::ButtonColor::Purple, 56);
    TopLeft(skin->gameObject(), w - 60.0f - 320.0f, frame.bodySize.y - 250.0f, {320.0f, 180.0f});
    // The button's name is taken by the hub field that keeps it, so the operation is given
    // separately here.
    Bind(c, skin, &hub, &AllScript::OpenChooseSkin);
}

}  // namespace

// Used for catalogue and custom brawlers alike. `id` goes into the object's name and into the tap,
// so it must be unique in the grid. The caller gets all the parts back and decides where to keep
// them.
CollectionCell MakeCollectionCell(const MenuContext& c, zv::Transform* content, std::int32_t id, float cell,
                                  zv::Color portraitColor, const std::string& name) {
    constexpr auto kOpen = ZV_NAMED(AllScript, OpenBrawlerDescription);
    zv::Image* back = Box(c, content, CallName(kOpen, id), Palette::Ink.WithAlpha(0.45f), 28.0f);
    zv::Button* button = MakePressable(back);
    button->SetColors(CellColors());
    // Off until ownership is known, which also shows the cell dark through the disabled tint.
    button->SetInteractable(false);
    Bind(c, button, &c.hub, kOpen, id);
    zv::Image* portrait = c.ui.CreateImage(back->transform(), "Portrait", portraitColor);
    portrait->SetCornerRadius(30.0f);
    // The portrait lies over the button and must not catch its taps.
    portrait->SetRaycastTarget(false);
    TopLeft(portrait->gameObject(), 0.0f, 0.0f, {cell, cell});
    zv::Text* label = c.ui.CreateText(back->transform(), "Name", name, 28);
    label->SetBold(true);
    label->SetBestFit(true, 15, 28);
    TopLeft(label->gameObject(), 8.0f, cell, {cell - 16.0f, kNameHeight - 6.0f});
    // The order must match the members of CollectionCell: root, button, back, portrait, name.
    return {back->gameObject(), button, back, portrait, label};
}

// The hub's custom brawler chooser must be set before this call, or the grid is built without the
// custom cells.
void BuildCollection(const MenuContext& c, zv::Transform* canvas) {
    Grid(c, MenuPanel(c, canvas, &AllScript::brawlersMenu, "Бойцы"));
    Description(c, MenuPanel(c, canvas, &AllScript::brawlersDescription, "Боец"));
}

}  // namespace game::menu

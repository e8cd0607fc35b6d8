// The row of case tiles on the main screen and the odds panel of their "i" buttons; BuildCases
// puts every screen of the cases together.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/CaseLayout.h"
#include "game/cases/CaseOddsPanel.h"
#include "game/cases/CaseTiles.h"
#include "game/cases/CountOfAvailableBrawlers.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/scenes/CaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using art::Rarity;
using Assets::Scripts::CountOfAvailableBrawlers;
using Assets::Scripts::Case::CaseLayout;
using Assets::Scripts::Case::CaseOddsPanel;
using Assets::Scripts::Case::CaseTile;
using Assets::Scripts::Case::CaseTiles;
using Assets::Scripts::Case::NewCase;
using Assets::Scripts::Case::OpenNewCaseSystem;

// Builds the case row of the main screen and the odds popup, and calls the other case builders in
// the order their results are needed. BuildCases makes the opener first and hands it to the odds
// panel and to the tiles; Tile then turns one CaseTile record into a NewCase component with a
// face, a price, a slot count and its taps. That component ties the pieces together: the tile's
// counter points at it, the odds panel lists it in _tiles, and the face's button calls it. Labels
// made with "0" or an empty text are placeholders kept in fields of these components.
constexpr float kHeader = 56.0f;
constexpr float kTileWidth = 270.0f;
// Tiles hang 14 units below the top of the strip, so taking 16 off the strip's height leaves 2
// units free under them. The 14 units above keep the count badge and the info button, which both
// rise 12 units over the tile, inside the mask.
constexpr float kTileHeight = kCaseRowHeight - kHeader - 16.0f;
// Exactly the room the overhangs need: the count badge runs from 148 to 280 on a 270 wide tile, 10
// past its right edge, and the next tile's info button starts 12 before its left edge. With 10 +
// 12 = 22 the two touch but do not overlap.
constexpr float kTileGap = 22.0f;
constexpr float kInfoButton = 70.0f;

// The edge colour of a tile, from its case's colour.
zv::Color Accent(art::CaseColor color) {
    switch (color) {
        case art::CaseColor::Green:
            return Palette::Green;
        case art::CaseColor::Purple:
            return Palette::Purple;
        case art::CaseColor::Gold:
            return Palette::Gold;
        case art::CaseColor::Red:
            return Palette::Red;
        case art::CaseColor::Black:
            return Palette::Grey;
        case art::CaseColor::Aqua:
            return Palette::Teal;
        case art::CaseColor::Pink:
            return Palette::Pink;
        // A colour with no case of its own still gets a visible edge, so a new CaseColor works
        // here before it has an accent.
        default:
            return Palette::Sky;
    }
}

// The row's scrolling strip; returns its content, `width` wide.
zv::Transform* Strip(zv::Transform* band, float width) {
    // The strip has three levels: the root carries the ScrollRect, the viewport clips, and the
    // content is the wide part that moves. Tiles must go under the content, which is why that
    // transform is returned and not the root.
    zv::GameObject* root = zv::GameObject::Create<zv::RectTransform>("CaseTiles", band);
    TopLeft(root, 0.0f, kHeader, {kScreenWidth, kCaseRowHeight - kHeader});
    zv::GameObject* viewport = zv::GameObject::Create<zv::RectTransform>("Viewport", root->transform());
    zv::UiFactory::Rect(viewport)->Stretch();
    // Cuts off the tiles outside the row; without it the whole content would be drawn, however far
    // it runs past the screen.
    viewport->AddComponent<zv::RectMask2D>();
    viewport->AddComponent<zv::Image>()->SetColor(zv::Color::Clear());  // drags start anywhere in the row
    zv::GameObject* content = zv::GameObject::Create<zv::RectTransform>("Content", viewport->transform());
    // The content is as tall as the viewport and differs from it only in width, so there is
    // nothing to scroll vertically.
    zv::RectTransform* rect = TopLeft(content, 0.0f, 0.0f, {width, kCaseRowHeight - kHeader});
    auto* scroll = root->AddComponent<zv::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(zv::UiFactory::Rect(viewport));
    // Horizontal dragging on, vertical off.
    scroll->SetDirections(true, false);
    return content->transform();
}

// Shows "count/slots" in the tile's top right corner. Only the count is live: its label is tied to
// the counter's field, while the slot total is written once here and stays as built.
void CountBadge(const MenuContext& c, zv::Transform* tile, CountOfAvailableBrawlers& counter, int slots) {
    zv::Image* badge = Box(c, tile, "CountBadge", Palette::Ink.WithAlpha(0.9f), 24.0f);
    TopLeft(badge->gameObject(), kTileWidth - 122.0f, -12.0f, {132.0f, 50.0f});
    badge->SetBorder(3.0f, zv::Color(1, 1, 1, 0.35f));
    zv::Text* count = Label(c, badge->transform(), ZV_FIELD(counter, _brawlersCountText), "0", 32,
                            zv::TextAnchor::MiddleRight);
    // The two labels meet at x = 62: the count is aligned right and ends there, the total is
    // aligned left and starts there. So "7" and "/40" read as one "7/40", whatever the number of
    // digits.
    TopLeft(count->gameObject(), 6.0f, 0.0f, {56.0f, 50.0f});
    zv::Text* of = Label(c, badge->transform(), "SlotCount", "/" + std::to_string(slots), 28,
                         zv::TextAnchor::MiddleLeft, Palette::Grey);
    TopLeft(of->gameObject(), 62.0f, 0.0f, {66.0f, 50.0f});
}

// The pill along the lower edge of the face. The "0" is a placeholder in the box's _priceText; the
// price itself is in NewCase::Price, which Tile sets before it calls this.
void PriceTag(const MenuContext& c, zv::Transform* face, NewCase& box) {
    zv::Image* pill = Box(c, face, "PriceTag", Palette::Ink.WithAlpha(0.85f), 24.0f);
    // The pill is 48 high and starts 60 above the tile's lower edge, which leaves 12 units under
    // it.
    TopCentre(pill->gameObject(), kTileHeight - 60.0f, {170.0f, 48.0f});
    zv::Image* gem = Picture(c, pill->transform(), "PriceIcon", c.art.Gem());
    // The gem is larger than the pill and hangs over its left end, from -14 to 52, so the price
    // label starts at 50 to stay clear of it.
    TopLeft(gem->gameObject(), -14.0f, -8.0f, {66.0f, 66.0f});
    zv::Text* price =
        Label(c, pill->transform(), ZV_FIELD(box, _priceText), "0", 34, zv::TextAnchor::MiddleCenter);
    TopLeft(price->gameObject(), 50.0f, 0.0f, {110.0f, 48.0f});
}

void NewRibbon(const MenuContext& c, zv::Transform* tile) {
    zv::Image* ribbon = Box(c, tile, "NewRibbon", Palette::Red, 20.0f);
    TopCentre(ribbon->gameObject(), -20.0f, {150.0f, 42.0f});
    ribbon->SetBorder(3.0f, Palette::Ink);
    zv::Text* text = Label(c, ribbon->transform(), "NewRibbonText", "НОВЫЙ", 26);
    // The label fills the ribbon, so the ribbon's size alone decides where the text sits.
    zv::UiFactory::Rect(text->gameObject())->Stretch();
}

// Builds one catalogue tile at `x`. `odds` may be null: the tile then works without an info button
// and is listed nowhere. The last two counts serve only the range check at the end.
void Tile(const MenuContext& c, zv::Transform* strip, const CaseTile& t, float x, OpenNewCaseSystem* opener,
          CaseOddsPanel* odds, int slotCount, int catalogueCount) {
    zv::GameObject* tile = zv::GameObject::Create<zv::RectTransform>(t.code, strip);
    TopLeft(tile, x, 14.0f, {kTileWidth, kTileHeight});
    // The component sits on the tile's root, and everything below (opening, price, counter, odds)
    // works from its fields, so the record is copied into it before any of them is connected.
    auto* box = tile->AddComponent<NewCase>();
    box->CaseType = t.type;
    box->Price = t.price;
    box->LowerID = t.lowerId;
    box->HigherID = t.higherId;
    box->BoxCode = t.code;
    box->Title = t.title;
    box->ClosedCaseSprite = c.art.Case(t.color, false);
    box->OpenedCaseSprite = c.art.Case(t.color, true);
    box->_caseSystem = opener;
    box->MinCoin = t.minCoin;
    box->MaxCoin = t.maxCoin;
    box->MinGem = t.minGem;
    box->MaxGem = t.maxGem;
    // The panel has to know the tile's NewCase, because its info button passes only the case's
    // code.
    if (odds != nullptr) odds->_tiles.emplace_back(box);

    // One constant gives both the name of the face object and the operation its button runs, so
    // the two cannot drift apart.
    constexpr auto kOpenCase = ZV_NAMED(NewCase, OpenCase);
    zv::Image* face = Box(c, tile->transform(), kOpenCase, Palette::Navy.WithAlpha(0.88f), 34.0f);
    // The face covers the whole tile, so a tap on the picture, the title or the price opens the
    // case.
    zv::UiFactory::Rect(face->gameObject())->Stretch();
    face->SetBorder(5.0f, Accent(t.color));
    zv::Button* open = MakePressable(face);
    Bind(c, open, box, kOpenCase);
    zv::Image* picture = Picture(c, face->transform(), "CasePicture", box->ClosedCaseSprite);
    TopCentre(picture->gameObject(), 26.0f, {150.0f, 150.0f});
    zv::Text* title = Label(c, face->transform(), "CaseTitle", t.title, 34);
    TopCentre(title->gameObject(), 176.0f, {kTileWidth - 24.0f, 46.0f});
    PriceTag(c, face->transform(), *box);

    // The counter reads its case through _newCase, so it needs the box made above.
    auto* counter = tile->AddComponent<CountOfAvailableBrawlers>();
    counter->_newCase = box;
    // The total comes from the case's type and not from its id range.
    CountBadge(c, tile->transform(), *counter, CaseLayout::SlotCount(t.type));
    if (t.isNew) NewRibbon(c, tile->transform());

    if (odds != nullptr) {
        constexpr auto kOdds = ZV_NAMED(CaseOddsPanel, OpenCaseOdds);
        // The button is a child of the tile and made after the face, so it lies over the face and
        // takes its own taps instead of opening the case. The code in its name keeps the names of
        // different tiles apart.
        zv::Button* info = IconButton(c, tile->transform(), CallName(kOdds, t.code), art::Icon::Info,
                                      art::ButtonColor::Blue, "", kInfoButton);
        TopLeft(info->gameObject(), -12.0f, -12.0f, {kInfoButton, kInfoButton});
        // One odds panel serves the whole row; the code passed here tells it which case to show.
        Bind(c, info, odds, kOdds, t.code);
    }
    // RangeProblem gives a text when the case's ids do not fit its type or the catalogue, and
    // nothing when they do. A refused case is logged and keeps its place in the row, greyed and
    // with its opening button off, so the tiles after it do not shift. Its info button is left as
    // it is.
    if (const auto problem =
            CaseLayout::RangeProblem(t.type, t.lowerId, t.higherId, slotCount, catalogueCount)) {
        zv::Log::Error("[BuildCaseTiles] Case '{}' is refused: {}", t.code, *problem);
        open->SetInteractable(false);
        face->SetColor(Palette::Charcoal.WithAlpha(0.9f));
    }
}

// The custom case's tile: it opens the custom case's panel, where the case is made and opened.
void CustomTile(const MenuContext& c, zv::Transform* strip, float x) {
    // This tile has no NewCase, counter or info button, and it is not in the odds panel's list;
    // code that walks those will not meet it.
    zv::GameObject* tile = zv::GameObject::Create<zv::RectTransform>("custom", strip);
    TopLeft(tile, x, 14.0f, {kTileWidth, kTileHeight});
    constexpr auto kOpen = ZV_NAMED(AllScript, OpenCustomCase);
    zv::Image* face = Box(c, tile->transform(), kOpen, Palette::Navy.WithAlpha(0.88f), 34.0f);
    zv::UiFactory::Rect(face->gameObject())->Stretch();
    face->SetBorder(5.0f, Accent(art::CaseColor::Pink));
    // The tap goes to the hub and not to a case component, since opening the panel costs nothing
    // and draws no prize.
    Bind(c, MakePressable(face), &c.hub, kOpen);
    zv::Image* picture =
        Picture(c, face->transform(), "CasePicture", c.art.Case(art::CaseColor::Pink, false));
    TopCentre(picture->gameObject(), 26.0f, {150.0f, 150.0f});
    zv::Text* title = Label(c, face->transform(), "CaseTitle", "Свой кейс", 34);
    TopCentre(title->gameObject(), 176.0f, {kTileWidth - 24.0f, 46.0f});
    zv::Text* note = Label(c, face->transform(), "CaseNote", "Твои бойцы", 26, zv::TextAnchor::MiddleCenter,
                           Palette::Pink);
    // Takes the place and height of the price tag on the other tiles, so the row lines up.
    TopCentre(note->gameObject(), kTileHeight - 60.0f, {kTileWidth - 24.0f, 48.0f});
}

// One line of the odds: the rarity's name in its colour and the chance at the right.
void OddsRow(const MenuContext& c, zv::Transform* list, CaseOddsPanel& panel, size_t slot, const char* text,
             zv::Color color) {
    zv::Image* row = Box(c, list, fmt::format("_rarityRows[{}]", slot), Palette::Navy.WithAlpha(0.7f), 24.0f);
    // The row sets only its height; its width comes from the layout group of the list.
    row->gameObject()->AddComponent<zv::LayoutElement>()->SetPreferredHeight(96.0f);
    // `slot` indexes both _rarityRows and _rarityOdds, so a row and its percentage must be stored
    // under the same number.
    panel._rarityRows[slot] = row->gameObject();
    zv::Image* dot = Box(c, row->transform(), "RarityDot", color, 18.0f);
    TopLeft(dot->gameObject(), 26.0f, 30.0f, {36.0f, 36.0f});
    zv::Text* name = Label(c, row->transform(), "RarityName", text, 38, zv::TextAnchor::MiddleLeft, color);
    TopLeft(name->gameObject(), 84.0f, 0.0f, {460.0f, 96.0f});
    zv::Text* odds =
        Label(c, row->transform(), fmt::format("_rarityOdds[{}]", slot), "", 42, zv::TextAnchor::MiddleRight);
    TopLeft(odds->gameObject(), 520.0f, 0.0f, {200.0f, 96.0f});
    panel._rarityOdds[slot] = odds;
}

// The fifth line of the list, for gems in place of a brawler. It has no slot number: its text is
// kept in _gemsOdds, apart from the rarity arrays.
void GemsRow(const MenuContext& c, zv::Transform* list, CaseOddsPanel& panel) {
    zv::Image* row = Box(c, list, "GemsRow", Palette::Navy.WithAlpha(0.7f), 24.0f);
    row->gameObject()->AddComponent<zv::LayoutElement>()->SetPreferredHeight(96.0f);
    zv::Image* gem = Picture(c, row->transform(), "GemsIcon", c.art.Gem());
    TopLeft(gem->gameObject(), 14.0f, 8.0f, {80.0f, 80.0f});
    zv::Text* name =
        Label(c, row->transform(), "GemsName", "Гемы вместо бойца", 38, zv::TextAnchor::MiddleLeft);
    TopLeft(name->gameObject(), 104.0f, 0.0f, {420.0f, 96.0f});
    zv::Text* odds =
        Label(c, row->transform(), ZV_FIELD(panel, _gemsOdds), "", 42, zv::TextAnchor::MiddleRight);
    // The same column as in OddsRow, 520 to 720, so the percentages stand under one another.
    TopLeft(odds->gameObject(), 520.0f, 0.0f, {200.0f, 96.0f});
}

}  // namespace

// Builds the odds popup once, hidden, and returns its component for the tiles to bind to. Titles,
// percentages and the note stay empty here, because they depend on the case whose button is
// tapped.
CaseOddsPanel* BuildCaseOdds(const MenuContext& c, zv::Transform* canvas, OpenNewCaseSystem* opener) {
    // The component lives on an object of its own, not on the popup, so hiding the popup does not
    // switch off the component that has to show it again.
    zv::GameObject* holder = zv::GameObject::Create("CaseOddsPanel");
    auto* panel = holder->AddComponent<CaseOddsPanel>();
    panel->_caseSystem = opener;
    zv::Image* dim = c.ui.CreateImage(canvas, "_oddsPanel", Palette::Ink.WithAlpha(0.72f));  // holds the taps
    zv::UiFactory::Rect(dim->gameObject())->Stretch();
    panel->_oddsPanel = dim->gameObject();
    constexpr float kWidth = 840.0f, kHeight = 1120.0f;
    zv::Image* card = c.ui.CreatePanel(dim->transform(), "OddsCard");
    TopCentre(card->gameObject(), (kScreenHeight - kHeight) / 2, {kWidth, kHeight});
    zv::Transform* body = card->transform();
    zv::Text* heading = Label(c, body, "OddsHeading", "Шансы выпадения", 56);
    TopCentre(heading->gameObject(), 40.0f, {kWidth - 80.0f, 80.0f});
    zv::Text* title =
        Label(c, body, ZV_FIELD(*panel, _oddsTitle), "", 48, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(title->gameObject(), 124.0f, {kWidth - 80.0f, 70.0f});

    zv::GameObject* list = zv::GameObject::Create<zv::RectTransform>("OddsRows", body);
    // Room for five rows of 96 and four gaps of 16: 480 + 64 = 544, so the list ends at 764, above
    // the note at 800. Another row needs a new height here and lower places for the note and the
    // button.
    TopCentre(list, 220.0f, {kWidth - 80.0f, 5 * 96.0f + 4 * 16.0f});
    auto* rows = list->AddComponent<zv::VerticalLayoutGroup>();
    rows->SetSpacing(16.0f);
    // Rows are stretched to the list's width but keep their own height of 96.
    rows->SetChildForceExpand(true, false);
    const struct {
        const char* text;
        Rarity rarity;
    } kRows[] = {{"Монохроматический", Rarity::Monochromatic},
                 {"Легендарный", Rarity::Legendary},
                 {"Эпический", Rarity::Epic},
                 {"Обычный", Rarity::Default}};
    // The order of kRows fixes the slot numbers: 0 is Monochromatic and 3 is Default. Code that
    // fills _rarityOdds must use the same order.
    for (size_t slot = 0; slot < std::size(kRows); ++slot)
        OddsRow(c, list->transform(), *panel, slot, kRows[slot].text, art::RarityColor(kRows[slot].rarity));
    GemsRow(c, list->transform(), *panel);

    zv::Text* note = Paragraph(c, body, ZV_FIELD(*panel, _oddsNote), "", 34, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    // The note's length varies with the case, so the type may shrink from 34 to 24 to stay within
    // 130 units; the close button begins right where the note's box ends, at 930.
    note->SetBestFit(true, 24, 34);
    TopCentre(note->gameObject(), 800.0f, {kWidth - 100.0f, 130.0f});
    constexpr auto kClose = ZV_NAMED(CaseOddsPanel, CloseCaseOdds);
    zv::Button* close = ChunkyButton(c, body, kClose, "Понятно", art::ButtonColor::Green, 56);
    TopCentre(close->gameObject(), kHeight - 190.0f, {440.0f, 150.0f});
    Bind(c, close, panel, kClose);
    // Hidden before it is handed to the hub's popups, so it does not cover the screen at start.
    dim->gameObject()->SetActive(false);
    AddHubPopup(c, dim->gameObject());
    return panel;
}

// Needs the main screen to exist already. Without it an error is logged and no row is built, while
// the odds panel made earlier stays usable.
void BuildCaseTiles(const MenuContext& c, const std::vector<CaseTile>& tiles, OpenNewCaseSystem* opener,
                    CaseOddsPanel* odds) {
    if (!c.hub.mainMenu) {
        zv::Log::Error("[BuildCaseTiles] No main screen to hold the cases");
        return;
    }
    zv::GameObject* band = zv::GameObject::Create<zv::RectTransform>("CaseRow", c.hub.mainMenu->transform());
    TopLeft(band, 0.0f, kCaseRowTop, {kScreenWidth, kCaseRowHeight});
    zv::Text* header = Label(c, band->transform(), "CaseRowTitle", "Кейсы", 46, zv::TextAnchor::MiddleLeft);
    TopLeft(header->gameObject(), kMargin, 0.0f, {600.0f, kHeader});
    // The custom case's tile comes last.
    const auto count = static_cast<float>(tiles.size() + 1);
    // Two margins, the tiles and the gaps between them. With three catalogue tiles the count is 4:
    // 4 * 270 + 3 * 22 = 1146 plus the margins. The custom tile then starts at 3 * 292 = 876 past
    // the margin and ends at 1146. With an empty list only the custom tile is left.
    const float width = 2 * kMargin + count * kTileWidth + (count - 1) * kTileGap;
    zv::Transform* strip = Strip(band->transform(), width);
    const int catalogue = Assets::Scripts::BrawlerCatalogue::Get().Count();
    // The catalogue's size is passed twice, as the number of slots and as the number of catalogue
    // entries, so both limits of the range check are the same here.
    for (size_t i = 0; i < tiles.size(); ++i)
        Tile(c, strip, tiles[i], kMargin + static_cast<float>(i) * (kTileWidth + kTileGap), opener, odds,
             catalogue, catalogue);
    CustomTile(c, strip, kMargin + static_cast<float>(tiles.size()) * (kTileWidth + kTileGap));
}

// The order matters: the odds panel and the tiles both need the opener, and the tiles need the
// odds panel to bind their info buttons. The result is that of BuildFirstCase; the other screens
// are reached through the objects they were bound to.
FirstCaseOpen* BuildCases(const MenuContext& c, zv::Transform* canvas) {
    OpenNewCaseSystem* opener = BuildCaseScreen(c, canvas);
    CaseOddsPanel* odds = BuildCaseOdds(c, canvas, opener);
    BuildCaseTiles(c, CaseTiles::Get().Tiles(), opener, odds);
    BuildSavedPrize(c, canvas, CaseTiles::Get().NewTile());
    BuildDebugPanel(c, opener);
    return BuildFirstCase(c, canvas);
}

}  // namespace game::menu

// The New Year: the gift on the main screen with its message popup, and the festive decorations
// the season shows (a garland, snow on the buttons, falling snow, snowflakes for the sparkles and a
// fir tree on "Играть").
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/CaseLayout.h"
#include "game/cases/CaseTiles.h"
#include "game/cases/NewCase.h"
#include "game/rewards/NewYearGift.h"
#include "game/rewards/NewYearUi.h"
#include "game/rewards/Snowfall.h"
#include "game/scenes/RewardBuilders.h"

#include <algorithm>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using Assets::Scripts::Case::NewCase;
using Assets::Src::Scripts::UIScripts::NewYear::NewYearGift;
using Assets::Src::Scripts::UIScripts::NewYear::NewYearUi;
using Assets::Src::Scripts::UIScripts::NewYear::Snowfall;

// The gift, right of the calendar button under the brawler's name plate.
constexpr float kGiftSize = 140.0f;
// The top-left corner, with y downwards. BuildNewYear turns it into a centre with y upwards: 670 +
// 70 = 740 and -(1020 + 70) = -1090.
constexpr zv::Vector2 kGiftAt{670.0f, 1020.0f};
constexpr zv::Vector2 kPopup{860.0f, 960.0f};
constexpr int kSnowflakes = 16;

// Builds the popup on the canvas rather than under the gift, so it covers the whole screen, and
// stores its parts in the gift's fields. From the card's top the parts take up 40 to 130, 140 to
// 400, 420 to 740 and 780 to 920, which leaves 40 of the 960 below the button.
void GiftPopup(const MenuContext& c, zv::Transform* canvas, NewYearGift& gift) {
    zv::Image* dim =
        c.ui.CreateImage(canvas, "_giftInfoParent", Palette::Ink.WithAlpha(0.78f));  // holds the taps
    zv::UiFactory::Rect(dim->gameObject())->Stretch();
    gift._giftInfoParent = dim;
    zv::Image* card = c.ui.CreatePanel(dim->transform(), "_giftInfoChild");
    zv::UiFactory::Place(card->gameObject(), {0.5f, 0.5f}, {}, kPopup);  // grows from its middle
    gift._giftInfoChild = card;
    zv::Transform* body = card->transform();
    zv::Text* heading = Label(c, body, "GiftHeading", "Новогодний подарок", 60, zv::TextAnchor::MiddleCenter,
                              Palette::Yellow);
    TopCentre(heading->gameObject(), 40.0f, {kPopup.x - 80.0f, 90.0f});
    zv::Image* picture = Picture(c, body, "GiftPicture", c.art.Gift());
    TopCentre(picture->gameObject(), 140.0f, {260.0f, 260.0f});
    // Created empty, as the message is not known while the scene is built; best fit then picks a
    // size from 26 to 40 so that longer messages still fit the box.
    zv::Text* text = Paragraph(c, body, ZV_FIELD(gift, _giftInfoText), "", 40, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::MiddleCenter);
    text->SetBestFit(true, 26, 40);
    TopCentre(text->gameObject(), 420.0f, {kPopup.x - 100.0f, 320.0f});
    constexpr auto kClose = ZV_NAMED(NewYearGift, CloseGiftInfo);
    zv::Button* close = ChunkyButton(c, body, kClose, "Понятно", art::ButtonColor::Green, 56);
    TopCentre(close->gameObject(), kPopup.y - 180.0f, {420.0f, 140.0f});
    Bind(c, close, &gift, kClose);
    dim->gameObject()->SetActive(false);
}

// A festive decoration of the main screen, hidden until the season shows it.
zv::Image* Decoration(const MenuContext& c, zv::Transform* parent, const char* name,
                      std::shared_ptr<zv::Sprite> sprite, NewYearUi& season) {
    zv::Image* picture = Picture(c, parent, name, std::move(sprite));
    // The picture fills whatever rect the caller gives it, so the caller is responsible for its
    // proportions.
    picture->SetPreserveAspect(false);
    picture->gameObject()->SetActive(false);
    // This list is how the season reaches its decorations; one that is hidden here but not listed
    // would stay hidden.
    season._mainMenuBackground.emplace_back(picture->gameObject());
    return picture;
}

void SnowfallLayer(const MenuContext& c, zv::Transform* screen, NewYearUi& season) {
    zv::GameObject* layer = Layer("Snowfall", screen);
    layer->transform()->SetAsFirstSibling();  // behind everything on the screen
    auto* snow = layer->AddComponent<Snowfall>();
    for (int i = 0; i < kSnowflakes; ++i) {
        // The sizes cycle through 28, 38, 48 and 58 as i goes up.
        const float size = 28.0f + static_cast<float>((i * 5) % 4) * 10.0f;
        // Spreads the flakes over 16 equal columns in a mixed order: i = 0, 1, 2, 3 gives columns
        // 0, 11, 6, 1. As 11 and 16 share no factor, each column is used once; a new kSnowflakes
        // must keep that property, or some flakes share a column.
        const float x =
            30.0f + static_cast<float>((i * 11) % kSnowflakes) * (kScreenWidth - 90.0f) / kSnowflakes;
        zv::Image* flake = Picture(c, layer->transform(), "Snowflake", c.art.Snowflake());
        flake->SetColor(zv::Color(1.0f, 1.0f, 1.0f, 0.75f));
        snow->_flakes.emplace_back(TopLeft(flake->gameObject(), x, 0.0f, {size, size}));
    }
    layer->SetActive(false);
    // The whole layer is listed once, so the flakes are shown and hidden together with it.
    season._mainMenuBackground.emplace_back(layer);
}

// A cap of snow over the top edge of `object`, `width` wide.
void SnowCap(const MenuContext& c, zv::Transform* object, float width, NewYearUi& season) {
    // The callers pass the result of Find straight in, so a screen without that button simply gets
    // no cap.
    if (object == nullptr) return;
    zv::Image* cap = Decoration(c, object, "SnowCap", c.art.SnowCap(), season);
    cap->transform()->SetAsFirstSibling();  // under the object's own labels and tags
    // The cap starts 22 above the object's edge and keeps a ratio of 512 to 96: a width of 520
    // gives a height of 97.5.
    TopCentre(cap->gameObject(), -22.0f, {width, width * 96.0f / 512.0f});
}

// The pictures the season swaps: the sparkles become snowflakes, the play icon a fir tree.
void Reskins(const MenuContext& c, NewYearUi& season) {
    if (c.hub.bgIconAnim)
        for (zv::Image* sparkle : c.hub.bgIconAnim->GetComponentsInChildren<zv::Image>(true)) {
            season._defaultSprites.emplace_back(sparkle);
            season._newYearSprites.push_back(c.art.Snowflake());
        }
    // Found by object names, so renaming the button or its icon on the main screen quietly drops
    // the fir tree.
    if (zv::Transform* play = c.hub.mainMenu->transform()->Find("OpenEvents/PlayIcon")) {
        season._defaultSprites.emplace_back(play->gameObject()->GetComponent<zv::Image>());
        season._newYearSprites.push_back(c.art.FirTree());
    }
}

// Gathers the decorations and picture swaps into one NewYearUi component, which is created on an
// inactive object and switched on last. The main screen must exist, which BuildNewYear checks
// before calling, and its buttons must already be built, since they are looked up by name.
void Season(const MenuContext& c) {
    zv::GameObject* holder = zv::GameObject::Create("NewYearUi");
    holder->SetActive(false);  // wakes once its lists are filled
    auto* season = holder->AddComponent<NewYearUi>();
    zv::Transform* screen = c.hub.mainMenu->transform();
    SnowfallLayer(c, screen, *season);
    zv::Image* garland = Decoration(c, screen, "Garland", c.art.Garland(), *season);
    // Spans the full screen width from 214 to 334 below the top.
    TopLeft(garland->gameObject(), 0.0f, 214.0f, {kScreenWidth, 120.0f});
    // Under the section buttons, hanging from the top bar.
    if (zv::Transform* bar = screen->Find("TopBar"))
        garland->transform()->SetSiblingIndex(bar->GetSiblingIndex() + 1);
    SnowCap(c, screen->Find("OpenEvents"), 520.0f, *season);
    SnowCap(c, screen->Find("OpenNews"), 500.0f, *season);
    Reskins(c, *season);
    holder->SetActive(true);
}

}  // namespace

// Matches each gift entry of the case table to the NewCase on the main screen with the same code,
// and keeps those that can be opened. The result follows the table's order, not the screen's. Run
// it after the case tiles are built, since without them each gift entry is only logged and
// skipped; without a main screen the result is empty.
std::vector<NewCase*> GiftCases(const MenuContext& c) {
    using Assets::Scripts::Case::CaseLayout;
    std::vector<NewCase*> cases;
    if (!c.hub.mainMenu) return cases;
    const std::vector<NewCase*> tiles = c.hub.mainMenu->GetComponentsInChildren<NewCase>(true);
    const int catalogue = Assets::Scripts::BrawlerCatalogue::Get().Count();
    for (const Assets::Scripts::Case::CaseTile& t : Assets::Scripts::Case::CaseTiles::Get().Tiles()) {
        if (!t.isGift) continue;
        const auto tile =
            std::find_if(tiles.begin(), tiles.end(), [&t](const NewCase* n) { return n->BoxCode == t.code; });
        // The search result is tested first, because the later conditions dereference it.
        // RangeProblem reports a problem, so the range is accepted when it returns nothing.
        const bool opens = tile != tiles.end() && (*tile)->Price > 0 && (*tile)->GetCaseSystem() != nullptr &&
                           !CaseLayout::RangeProblem(t.type, t.lowerId, t.higherId, catalogue, catalogue);
        if (!opens) {
            zv::Log::Warning("[GiftCases] Case '{}' is not a priced case that opens: the gift leaves it out",
                             t.code);
            continue;
        }
        cases.push_back(*tile);
    }
    return cases;
}

// Adds the season's decorations and then the gift. Returns null when there is no main screen or
// there are too few cases; in the second case the decorations are already in place and stay.
NewYearGift* BuildNewYear(const MenuContext& c, zv::Transform* canvas, const std::vector<NewCase*>& cases) {
    if (!c.hub.mainMenu) {
        zv::Log::Error("[BuildNewYear] No main screen to hold the gift");
        return nullptr;
    }
    Season(c);
    // This is a minimum: if more cases arrive, all of them go into the gift's list below.
    if (cases.size() < NewYearGift::kCaseCount) {
        zv::Log::Error("[BuildNewYear] The gift needs {} priced cases, the scene has {}: there is no gift",
                       NewYearGift::kCaseCount, cases.size());
        return nullptr;
    }
    zv::GameObject* holder = Layer("NewYearGift", c.hub.mainMenu->transform());
    holder->SetActive(false);  // wakes once its fields are filled
    auto* gift = holder->AddComponent<NewYearGift>();
    for (NewCase* box : cases) gift->_cases.emplace_back(box);
    constexpr auto kClick = ZV_NAMED(NewYearGift, OnGiftClick);
    zv::Image* icon = c.ui.CreateImage(holder->transform(), kClick.name, zv::Color::White());
    icon->SetSprite(c.art.Gift());
    icon->SetPreserveAspect(true);
    // Placed by its centre, so that its pulse grows from its middle.
    zv::UiFactory::Place(icon->gameObject(), {0.0f, 1.0f},
                         {kGiftAt.x + kGiftSize / 2, -kGiftAt.y - kGiftSize / 2}, {kGiftSize, kGiftSize})
        ->SetPivot({0.5f, 0.5f});
    // Only the click sound is attached here, with no Bind to OnGiftClick, as that would be a
    // second reaction to the same press.
    AddClickSound(c, MakePressable(icon));  // the gift listens to its button itself
    gift->_gift = icon;
    // Filled while the holder is still inactive, so the gift has its popup fields before it wakes.
    GiftPopup(c, canvas, *gift);
    holder->SetActive(true);
    return gift;
}

}  // namespace game::menu

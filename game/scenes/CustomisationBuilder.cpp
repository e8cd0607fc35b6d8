// The panels opened from the profile to decorate it: the nickname colour, the avatar and the menu
// background, each a grid of tiles bound to the hub's operations.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/menu/ProfilePrices.h"
#include "game/scenes/MenuBuilders.h"

#include <fmt/format.h>

#include <array>

namespace game::menu {
namespace {

using namespace widgets;
using art::ButtonColor;
using art::Palette;

// The colours a nickname can wear; the first is the one a new player starts with.
constexpr std::array<zv::Color, 12> kNicknameColors = {
    Palette::White,  Palette::Yellow, Palette::Gold, Palette::Orange, Palette::Red,   Palette::Pink,
    Palette::Purple, Palette::Sky,    Palette::Blue, Palette::Teal,   Palette::Green, Palette::Lime};

zv::Text* Hint(const ScreenContext& c, const PanelFrame& frame, const std::string& text, float top) {
    zv::Text* hint = Label(c, frame.body, "Hint", text, 46, zv::TextAnchor::MiddleCenter, Palette::Cream);
    TopCentre(hint->gameObject(), top, {frame.bodySize.x - 80.0f, 80.0f});
    return hint;
}

// The glowing frame shown on the selected tile, hidden.
zv::GameObject* SelectedMark(const ScreenContext& c, zv::Transform* tile) {
    // The negative insets push the ring 14 pixels past each edge of the tile, so it frames the
    // picture instead of covering it. Slicing keeps the frame's corners undistorted on square and
    // tall tiles alike, and presses pass through to the tile.
    zv::Image* ring = c.ui.CreateImage(tile, "Selected", zv::Color::White());
    ring->SetSprite(c.art.SelectionFrame());
    ring->SetType(zv::ImageType::Sliced);
    ring->SetRaycastTarget(false);
    zv::UiFactory::Rect(ring->gameObject())->Stretch(-14.0f, -14.0f, -14.0f, -14.0f);
    ring->gameObject()->SetActive(false);
    return ring->gameObject();
}

// The button that opens the custom case editor's popup of a custom picture (where it is typed,
// previewed and bought), `top` pixels down the panel's body.
void CustomPictureButton(const MenuContext& c, const PanelFrame& frame,
                         const Named<CustomDefaultBox, void()>& open, const std::string& label, float top) {
    CustomDefaultBox* box = c.hub.customDefaultBox.Get();
    // Without a box the button is left out and the rest of the panel is built as usual.
    if (box == nullptr) return;
    zv::Button* custom = ChunkyButton(c, frame.body, open, label, ButtonColor::Purple, 50);
    TopCentre(custom->gameObject(), top, {760.0f, 140.0f});
    // Bound to the box and not to the hub, unlike the tiles of these panels.
    Bind(c, custom, box, open);
}

// Builds two columns of buttons, one for each nickname colour, and hands the hub their faces and
// sample texts. The samples are left blank here, with only their colour set.
void ColourSelector(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::selectorColor, "Цвет ника");
    Hint(c, frame, "Каким цветом писать твой ник?", 30.0f);
    // Must be set before the loop, which takes each tile's sprite from the hub's field.
    hub.standartButtonTex = c.art.Button(ButtonColor::Grey);
    hub.orangeButtonTex = c.art.Button(ButtonColor::Orange);
    constexpr float kWidth = 440.0f, kHeight = 160.0f, kGap = 30.0f;
    // Splits what two tiles and one gap leave over, so the columns are centred. A body 1000 wide
    // would give (1000 - 880 - 30) / 2 = 45.
    const float left = (frame.bodySize.x - 2 * kWidth - kGap) / 2;
    constexpr auto kChange = ZV_NAMED(AllScript, NicknameChangeColor);
    for (size_t i = 0; i < kNicknameColors.size(); ++i) {
        // The index doubles as the id passed to NicknameChangeColor, so reordering kNicknameColors
        // changes which colour an id shows here.
        const auto id = static_cast<std::int32_t>(i);
        zv::Image* face = c.ui.CreateImage(frame.body, CallName(kChange, id), zv::Color::White());
        face->SetSprite(hub.standartButtonTex);
        face->SetType(zv::ImageType::Sliced);
        // Tile 5 falls in column 1 and row 2, at left + 470 and 140 + 2 × 190 = 520. Twelve
        // colours make six rows, the last one ending at 1250.
        TopLeft(face->gameObject(), left + static_cast<float>(i % 2) * (kWidth + kGap),
                140.0f + static_cast<float>(i / 2) * (kHeight + kGap), {kWidth, kHeight});
        Bind(c, MakePressable(face), &hub, kChange, id);
        // The faces and the samples are appended in step, so entry i of both arrays belongs to
        // colour i, provided the arrays were empty before the loop.
        hub.selectorNicknameColorButtonArray.emplace_back(face);
        zv::Text* sample =
            Label(c, face->transform(), "Sample", "", 52, zv::TextAnchor::MiddleCenter, kNicknameColors[i]);
        sample->SetHorizontalOverflow(zv::HorizontalWrapMode::Overflow);  // one line, shrinking to fit
        zv::UiFactory::Rect(sample->gameObject())->Stretch(24.0f, 16.0f, 24.0f, 26.0f);
        hub.selectorNicknameColorArray.emplace_back(sample);
    }
}

// Makes one tile for each entry of the hub's avatars, so that list must be filled before the panel
// is built.
void AvatarSelector(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::selectorIcon, "Аватар");
    Hint(c, frame, "Выбери, кто будет на аватаре", 30.0f);
    constexpr int kColumns = 4;
    constexpr float kTile = 200.0f, kGap = 36.0f;
    // Four tiles and three gaps take 4 × 200 + 3 × 36 = 908 pixels, and the rest is shared between
    // the two sides.
    const float left = (frame.bodySize.x - kColumns * kTile - (kColumns - 1) * kGap) / 2;
    constexpr auto kSelect = ZV_NAMED(AllScript, SelectedAvatar);
    for (int i = 0; i < hub.avatars.size(); ++i) {
        zv::Image* tile = Picture(c, frame.body, CallName(kSelect, i), hub.avatars[i]);
        // Avatar 6 falls in column 2 and row 1, at left + 472 and 140 + 236 = 376.
        TopLeft(tile->gameObject(), left + static_cast<float>(i % kColumns) * (kTile + kGap),
                140.0f + static_cast<float>(i / kColumns) * (kTile + kGap), {kTile, kTile});
        Bind(c, MakePressable(tile), &hub, kSelect, i);
        // Appended for every avatar in turn, so a mark's index matches its avatar's id.
        hub._avatarSelectedMarks.emplace_back(SelectedMark(c, tile->transform()));
    }
    // The button's place is fixed and does not follow the grid. Four rows end at 140 + 3 × 236 +
    // 200 = 1048, above it; a fifth would run from 1084 to 1284 and meet it, so this layout holds
    // up to 16 avatars.
    CustomPictureButton(c, frame, ZV_NAMED(CustomDefaultBox, OpenSettingAvatar),
                        fmt::format("Свой аватар за {} гемов", kCustomAvatarPrice.amount), 1130.0f);
}

// A background's price: the currency's picture and the amount, on a dark pill at the tile's foot.
zv::GameObject* PriceMark(const ScreenContext& c, zv::Transform* tile, float width, int id) {
    const Price price = BackgroundPrice(id);
    // Any currency other than coins is shown with the gem.
    const bool coins = price.currency == Currency::Coins;
    zv::Image* pill = Box(c, tile, "Price", Palette::Ink.WithAlpha(0.8f), 30.0f);
    zv::UiFactory::Place(pill->gameObject(), {0.5f, 0.0f}, {0.0f, 40.0f}, {width - 30.0f, 64.0f});
    zv::Image* icon = Picture(c, pill->transform(), "Icon", coins ? c.art.Coin() : c.art.Gem());
    // The icon is 72 tall on a pill of 64, so starting at -4 makes it stick out evenly, 4 pixels
    // above and below.
    TopLeft(icon->gameObject(), 4.0f, -4.0f, {72.0f, 72.0f});
    zv::Text* amount = Label(c, pill->transform(), "Amount", std::to_string(price.amount), 40);
    // Ends at 70 + width - 110 = width - 40, which is 10 short of the pill's right edge at width -
    // 30.
    TopLeft(amount->gameObject(), 70.0f, 0.0f, {width - 110.0f, 64.0f});
    return pill->gameObject();
}

// Puts the custom picture's button above a scrolling grid of the hub's backgrounds. The grid
// scrolls, so unlike the avatars their number is not limited by the panel's height.
void BackgroundSelector(const MenuContext& c, zv::Transform* canvas) {
    AllScript& hub = c.hub;
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::backGround, "Фон");
    CustomPictureButton(c, frame, ZV_NAMED(CustomDefaultBox, OpenSettingBg),
                        fmt::format("Свой фон за {} гемов", kCustomBackgroundPrice.amount), 30.0f);

    constexpr int kColumns = 4;
    constexpr float kGap = 24.0f;
    const float width = frame.bodySize.x - 40.0f;
    // Takes off the gaps at both sides and the three between the tiles, five in all. A body 1040
    // wide gives a grid of 1000 and tiles of (1000 - 120) / 4 = 220.
    const float tile = (width - 2 * kGap - (kColumns - 1) * kGap) / kColumns;
    zv::ScrollRect* grid =
        ScrollGrid(frame.body, "Backgrounds", {tile, tile * 16.0f / 9.0f}, kColumns, kGap, kGap);
    // The button above ends at 30 + 140 = 170, so the grid starts 30 below it and stops 20 short
    // of the body's foot.
    TopLeft(grid->gameObject(), 20.0f, 200.0f, {width, frame.bodySize.y - 220.0f});
    constexpr auto kChange = ZV_NAMED(AllScript, ChangeBG);
    constexpr auto kBuy = ZV_NAMED(AllScript, BuyBG);
    for (int id = 0; id < hub.backGroundArray.size(); ++id) {
        // Ids below kFreeBackgrounds are put on at a press, the others go to BuyBG. The tile's
        // name, its operation and its price mark all follow this one flag and have to agree.
        const bool free = id < kFreeBackgrounds;
        zv::Image* picture = Picture(c, grid->content(), free ? CallName(kChange, id) : CallName(kBuy, id),
                                     hub.backGroundArray[id]);
        // The picture fills its 9:16 tile even when its own shape differs, so the rounded corners
        // and the border follow the tile.
        picture->SetPreserveAspect(false);
        picture->SetCornerRadius(22.0f);
        picture->SetBorder(4.0f, Palette::Ink);
        Bind(c, MakePressable(picture), &hub, free ? kChange : kBuy, id);
        hub._bgSelectedMarks.emplace_back(SelectedMark(c, picture->transform()));
        // A free background still adds an entry, a null one, to keep the index equal to the id.
        // Code that reads priceBG must expect null for those ids.
        hub.priceBG.emplace_back(free ? nullptr : PriceMark(c, picture->transform(), tile, id));
    }
}

}  // namespace

// Meant to run once for a hub: the panels append to its arrays, and a second run would add entries
// whose index no longer matches their id. The hub's pictures and its custom box have to be in
// place first.
void BuildCustomisation(const MenuContext& c, zv::Transform* canvas) {
    ColourSelector(c, canvas);
    AvatarSelector(c, canvas);
    BackgroundSelector(c, canvas);
}

}  // namespace game::menu

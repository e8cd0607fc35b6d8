// The popups of the custom avatar and background, opened from the profile's avatar and background
// panels: the address field, the preview of the picture it gives, the error label, and the buy
// button, which only a previewed picture turns on.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/menu/ProfilePrices.h"
#include "game/scenes/CustomCaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using Box_ = CustomDefaultBox;

// One custom look's popup: its fields on the editor, its operations and its words.
struct LookPopup {
    // Names tied to the box's fields, so building each object under its name also links it to the
    // editor.
    Name popup, link, preview, error;
    // Pointers to members let one builder fill different fields. For the avatar,
    // box.*look.loadButton is box.loadCustomAvatar; for the background it is box.loadCustomBg.
    zv::Ref<zv::Button> Box_::*loadButton;
    zv::Ref<zv::Button> Box_::*buyButton;
    void (Box_::*checked)();
    Named<Box_, void()> load, close;
    // Loading and closing are operations of the box, but buying belongs to the hub, hence the
    // different class here and the different target when it is bound.
    Named<AllScript, void()> buy;
    const char* title;
    Price price;
    zv::Vector2 previewSize;  // the avatar is square, the background has the screen's shape
};

constexpr zv::Vector2 kCard{960.0f, 1420.0f};

// Lays out one popup from top to bottom on a card 960 wide and wires it to the box and the hub.
// Whatever differs between the two looks comes in through `look`, so a change here affects both
// popups.
void BuildLookPopup(const MenuContext& c, zv::Transform* canvas, Box_& box, const LookPopup& look) {
    const Modal& modal = HubPopup(c, canvas, look.popup, kCard, look.title);
    const float w = kCard.x;
    zv::Text* hint =
        Paragraph(c, modal.card, "LinkHint",
                  "Вставь ссылку на картинку PNG или JPEG, не больше 4096 × 4096 точек.", 34, Palette::Cream);
    hint->SetAlignment(zv::TextAnchor::MiddleCenter);
    hint->SetBestFit(true, 24, 34);
    TopCentre(hint->gameObject(), 140.0f, {w - 80.0f, 100.0f});

    // The field is 960 - 80 - 320 = 560 wide and runs from 40 to 600. The load button starts at
    // 960 - 40 - 300 = 620, leaving a gap of 20.
    zv::InputField* link =
        Field(c, modal.card, look.link, "https://…", {40.0f, 260.0f}, {w - 80.0f - 320.0f, 110.0f});
    link->SetCharacterLimit(2048);
    OnEdit(link, &box, look.checked);
    zv::Button* load = ChunkyButton(c, modal.card, look.load, "Загрузить", art::ButtonColor::Blue, 40);
    TopLeft(load->gameObject(), w - 40.0f - 300.0f, 260.0f, {300.0f, 110.0f});
    // Off at first, as there is no address yet. The box receives the button below, so the check
    // run on each edit can reach it.
    load->SetInteractable(false);
    Bind(c, load, &box, look.load);
    box.*look.loadButton = load;
    zv::Text* error = Paragraph(c, modal.card, look.error, "", 32, Palette::Red);
    error->SetAlignment(zv::TextAnchor::MiddleCenter);
    error->SetBestFit(true, 22, 32);
    TopCentre(error->gameObject(), 380.0f, {w - 80.0f, 90.0f});

    // The ground runs from 480 to 1140 and the buttons start at 1420 - 220 = 1200, so a taller
    // preview has only 60 pixels to grow into.
    constexpr float kGround = 660.0f;
    zv::Image* ground = Box(c, modal.card, "PreviewGround", Palette::Ink.WithAlpha(0.55f), 30.0f);
    TopCentre(ground->gameObject(), 480.0f, {w - 80.0f, kGround});
    // Until a picture is loaded the preview shows the box's default one, so _defaultBrawler has to
    // be set before this runs.
    zv::Image* preview = Picture(c, ground->transform(), look.preview, box._defaultBrawler);
    zv::UiFactory::Place(preview->gameObject(), {0.5f, 0.5f}, {}, look.previewSize);

    constexpr float kButtons = kCard.y - 220.0f;
    zv::Button* close = ChunkyButton(c, modal.card, look.close, "Закрыть", art::ButtonColor::Blue, 46);
    TopLeft(close->gameObject(), 40.0f, kButtons, {250.0f, 150.0f});
    Bind(c, close, &box, look.close);
    zv::Button* buy =
        ChunkyButton(c, modal.card, look.buy, fmt::format("Купить за {} гемов", look.price.amount),
                     art::ButtonColor::Green, 44);
    // Starts at 960 - 40 - 620 = 300, just 10 pixels past the close button's right edge at 290;
    // widening either one makes them overlap.
    TopLeft(buy->gameObject(), w - 40.0f - 620.0f, kButtons, {620.0f, 150.0f});
    buy->SetInteractable(false);
    Bind(c, buy, &c.hub, look.buy);
    box.*look.buyButton = buy;
}

}  // namespace

void BuildCustomLooks(const MenuContext& c, zv::Transform* canvas) {
    Box_* box = c.hub.customDefaultBox.Get();
    // Without a box there is nothing to bind to, so neither popup is built.
    if (box == nullptr) return;
    // The values follow the order of LookPopup's members. Several neighbours have the same type,
    // such as the link and error names or the two button pointers, so a swap would still compile
    // and wire the wrong field.
    BuildLookPopup(c, canvas, *box,
                   {ZV_FIELD(*box, settingAvatar),
                    ZV_FIELD(*box, linkAvatar),
                    ZV_FIELD(*box, avatarEditeCustomAvatar),
                    ZV_FIELD(*box, errorTextAvatar),
                    &Box_::loadCustomAvatar,
                    &Box_::buyCustomAvatar,
                    &Box_::CheakedAvatarUrl,
                    ZV_NAMED(Box_, LoadAvatar),
                    ZV_NAMED(Box_, CloseSettingAvatar),
                    ZV_NAMED(AllScript, BuyCustomAvatar),
                    "Свой аватар",
                    kCustomAvatarPrice,
                    {560.0f, 560.0f}});
    // The preview keeps the shape of an upright 9:16 screen: 615 × 9 / 16 is about 346. At 615
    // tall it still fits the 660 of the ground.
    BuildLookPopup(c, canvas, *box,
                   {ZV_FIELD(*box, settingBg),
                    ZV_FIELD(*box, linkBg),
                    ZV_FIELD(*box, bgSetting),
                    ZV_FIELD(*box, errorTextBg),
                    &Box_::loadCustomBg,
                    &Box_::buyCustomBg,
                    &Box_::CheakedBgUrl,
                    ZV_NAMED(Box_, LoadBG),
                    ZV_NAMED(Box_, CloseSettingBg),
                    ZV_NAMED(AllScript, BuyCustomBg),
                    "Свой фон",
                    kCustomBackgroundPrice,
                    {346.0f, 615.0f}});
}

}  // namespace game::menu

// The custom case's screens: its tile in the case row, its panel (the ten brawlers of the case and
// the way to open it), the slot list, a slot's settings with the picture address, the paid-change
// confirmation and the notices; and the chooser's custom brawlers in the collection grid.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/RarityColor.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/cases/CustomDefaultBoxLink.h"
#include "game/cases/OpenCustomDefaultCase.h"
#include "game/menu/NotEnoughFunds.h"
#include "game/scenes/CustomCaseBuilders.h"

#include <fmt/format.h>

namespace game::menu {
namespace {

using namespace widgets;
using art::Palette;
using Assets::Scripts::Custom::ChooseCustomBrawler;

// Builds the player's own case: the overview panel, the slot list, the settings of one slot, the
// popups around a paid change, and the custom cells of the collection grid. BuildCustomCase takes
// the CustomDefaultBox from the hub, gives it its placeholder picture and its links to the
// profile, and then builds each screen around it. The screens hold no state of their own: labels,
// pictures and input fields are stored in the box, and the buttons and edits call back into it.
// Opening the case goes to a separate opener, which has to exist before the overview can bind to
// it.
art::Rarity RarityOfSlot(int slot) {
    return static_cast<art::Rarity>(ChooseCustomBrawler::RarityOf(slot));
}

// One card of the case's overview: the slot's picture on its rarity's colour, its name and
// description.
void CaseCard(const MenuContext& c, zv::Transform* parent, CustomDefaultBox& box, int slot, zv::Vector2 at,
              zv::Vector2 size) {
    // The cards are found again only through the box's arrays, so the slot number must be below
    // their length and the same for picture, name and description.
    const auto i = static_cast<size_t>(slot);
    zv::Image* card = Box(c, parent, fmt::format("CaseSlot{}", slot), Palette::Navy.WithAlpha(0.75f), 26.0f);
    TopLeft(card->gameObject(), at.x, at.y, size);
    card->SetBorder(4.0f, art::RarityColor(RarityOfSlot(slot)));
    // A square that leaves 14 units above and below: a card 230 high gives a picture of 202.
    const float picture = size.y - 28.0f;
    zv::Image* ground =
        Box(c, card->transform(), "SlotGround", art::RarityColor(RarityOfSlot(slot)).WithAlpha(0.45f), 20.0f);
    TopLeft(ground->gameObject(), 14.0f, 14.0f, {picture, picture});
    // Starts with the box's placeholder, which must be set before the cards are built; a later
    // change of _defaultBrawler does not reach them by itself.
    zv::Image* image =
        Picture(c, ground->transform(), fmt::format("brawlersCase[{}]", slot), box._defaultBrawler);
    zv::UiFactory::Rect(image->gameObject())->Stretch(8.0f, 8.0f, 8.0f, 8.0f);
    box.brawlersCase[i] = image;
    // Left margin 14, the picture, then a gap of 20. With a picture of 202 the text starts at 236.
    const float textLeft = picture + 34.0f;
    const float textWidth = size.x - textLeft - 14.0f;
    zv::Text* name = Label(c, card->transform(), fmt::format("namesCase[{}]", slot), "???", 34,
                           zv::TextAnchor::MiddleLeft);
    TopLeft(name->gameObject(), textLeft, 14.0f, {textWidth, 56.0f});
    box.namesCase[i] = name;
    zv::Text* text =
        Paragraph(c, card->transform(), fmt::format("descriptionsCase[{}]", slot), "", 24, Palette::Cream);
    text->SetAlignment(zv::TextAnchor::UpperLeft);
    // Player text of any length up to the limit has to fit in the card, so the type may shrink
    // from 24 to 16.
    text->SetBestFit(true, 16, 24);
    TopLeft(text->gameObject(), textLeft, 74.0f, {textWidth, size.y - 88.0f});
    box.descriptionsCase[i] = text;
}

// The panel of the custom case: how many slots are ready, the ten brawlers, and the buttons that
// edit and open the case.
void Overview(const MenuContext& c, const PanelFrame& frame, CustomDefaultBox& box,
              OpenCustomDefaultCase& opener) {
    // The overview serves two owners: editing goes to the box, opening goes to the opener. Both
    // are bound here and must outlive nothing but their own buttons' use.
    const float w = frame.bodySize.x;
    zv::Text* count = Label(c, frame.body, ZV_FIELD(box, countCompleteBrawlers), "0/10", 84,
                            zv::TextAnchor::MiddleRight, Palette::Yellow);
    TopLeft(count->gameObject(), 30.0f, 24.0f, {300.0f, 120.0f});
    zv::Text* caption =
        Paragraph(c, frame.body, "CountCaption",
                  "бойцов готово. Дай каждому имя, описание и картинку по ссылке.", 34, Palette::Cream);
    caption->SetAlignment(zv::TextAnchor::MiddleLeft);
    caption->SetBestFit(true, 24, 34);
    TopLeft(caption->gameObject(), 350.0f, 24.0f, {w - 380.0f, 120.0f});

    constexpr float kTop = 170.0f, kGap = 16.0f, kCardHeight = 230.0f;
    // Two columns need three gaps: at the sides and in the middle. For a width of 1000 each card
    // is (1000 - 48) / 2 = 476 wide.
    const zv::Vector2 card{(w - 3 * kGap) / 2, kCardHeight};
    for (int slot = 0; slot < CustomDefaultBox::kSlots; ++slot) {
        // The remainder picks the column and the quotient the row. Slot 7 is in the right column
        // of the fourth row, so y = 170 + 3 * 246 = 908.
        const float x = kGap + static_cast<float>(slot % 2) * (card.x + kGap);
        const float y = kTop + static_cast<float>(slot / 2) * (card.y + kGap);
        CaseCard(c, frame.body, box, slot, {x, y}, card);
    }

    // Counted from the panel's lower edge, so the buttons stay there on a taller panel: 160 high
    // with 40 below them.
    const float buttons = frame.bodySize.y - 200.0f;
    constexpr auto kEdit = ZV_NAMED(CustomDefaultBox, OpenCreateMenu);
    zv::Button* edit = ChunkyButton(c, frame.body, kEdit, "Изменить", art::ButtonColor::Blue, 56);
    TopLeft(edit->gameObject(), 40.0f, buttons, {400.0f, 160.0f});
    Bind(c, edit, &box, kEdit);
    constexpr auto kOpen = ZV_NAMED(OpenCustomDefaultCase, oooopen);
    zv::Button* open = ChunkyButton(c, frame.body, kOpen, "Открыть", art::ButtonColor::Green, 56);
    TopLeft(open->gameObject(), w - 40.0f - 500.0f, buttons, {500.0f, 160.0f});
    Bind(c, open, &opener, kOpen);
    // A child of the open button, so the price moves and hides with it. It starts 34 above the
    // button's top edge.
    zv::Image* pill = Box(c, open->transform(), "OpenPrice", Palette::Ink.WithAlpha(0.85f), 24.0f);
    TopCentre(pill->gameObject(), -34.0f, {190.0f, 56.0f});
    zv::Image* gem = Picture(c, pill->transform(), "OpenPriceIcon", c.art.Gem());
    TopLeft(gem->gameObject(), -12.0f, -10.0f, {76.0f, 76.0f});
    // Taken from the opener's constant, so a new price needs no change here.
    zv::Text* price =
        Label(c, pill->transform(), "OpenPriceText", std::to_string(OpenCustomDefaultCase::kPrice), 38);
    TopLeft(price->gameObject(), 62.0f, 0.0f, {120.0f, 56.0f});
}

// A frame over the custom case's own panel: its title bar is opaque, so the panel's title does not
// show through it.
PanelFrame InnerFrame(const MenuContext& c, zv::Transform* parent, const Name& name, const std::string& title,
                      const Name& close) {
    // The frame's back button is not bound here; each caller binds it to its own closing
    // operation.
    const PanelFrame frame = MakePanelFrame(c, parent, name, title, close);
    // A frame without a title bar is returned as it is. When the bar is there it must carry an
    // Image, since that is used without a check.
    if (zv::Transform* bar = frame.root->transform()->Find("TitleBar"))
        bar->gameObject()->GetComponent<zv::Image>()->SetColor(Palette::Navy);
    return frame;
}

// The slot list: each slot's name (or "Пустой слот") with its rarity and the button to edit it.
void CreateMenu(const MenuContext& c, zv::Transform* parent, CustomDefaultBox& box) {
    // The list is made once with placeholder names; the labels kept in namesCreateMenu are what
    // changes when a slot is filled.
    constexpr auto kClose = ZV_NAMED(CustomDefaultBox, CloseCreateMenu);
    const PanelFrame frame = InnerFrame(c, parent, ZV_FIELD(box, createMenu), "Бойцы кейса", kClose);
    Bind(c, frame.back, &box, kClose);
    const float w = frame.bodySize.x;
    // The rarities are spelled out in this text, while the dots below take theirs from
    // ChooseCustomBrawler::RarityOf. A change of that rule needs a change of this sentence too.
    zv::Text* hint = Paragraph(c, frame.body, "CreateHint",
                               "Первый слот — легендарный, со второго по четвёртый — эпические, остальные — "
                               "обычные.",
                               32, Palette::Cream);
    hint->SetAlignment(zv::TextAnchor::MiddleCenter);
    hint->SetBestFit(true, 22, 32);
    TopCentre(hint->gameObject(), 20.0f, {w - 80.0f, 110.0f});
    constexpr float kTop = 150.0f, kRow = 140.0f, kGap = 11.0f;
    constexpr auto kSetting = ZV_NAMED(CustomDefaultBox, BrawlerSetting);
    for (int slot = 0; slot < CustomDefaultBox::kSlots; ++slot) {
        // Each row takes 140 and a gap of 11, so slot 9 starts at 150 + 9 * 151 = 1509 and ends at
        // 1649. The body must be taller than that for ten slots.
        const float y = kTop + static_cast<float>(slot) * (kRow + kGap);
        zv::Image* row =
            Box(c, frame.body, fmt::format("CreateSlot{}", slot), Palette::Navy.WithAlpha(0.75f), 24.0f);
        TopLeft(row->gameObject(), 30.0f, y, {w - 60.0f, kRow});
        zv::Image* dot = Box(c, row->transform(), "RarityDot", art::RarityColor(RarityOfSlot(slot)), 22.0f);
        TopLeft(dot->gameObject(), 26.0f, 48.0f, {44.0f, 44.0f});
        // Players count from 1, while the arrays and BrawlerSetting count from 0.
        zv::Text* number = Label(c, row->transform(), "SlotNumber", std::to_string(slot + 1), 40);
        TopLeft(number->gameObject(), 84.0f, 0.0f, {70.0f, kRow});
        zv::Text* name = Label(c, row->transform(), fmt::format("namesCreateMenu[{}]", slot), "Пустой слот",
                               40, zv::TextAnchor::MiddleLeft);
        // The name ends 20 units before the edit button, which starts 310 from the row's right
        // edge.
        TopLeft(name->gameObject(), 160.0f, 0.0f, {w - 60.0f - 160.0f - 330.0f, kRow});
        box.namesCreateMenu[static_cast<size_t>(slot)] = name;
        zv::Button* edit = ChunkyButton(c, row->transform(), CallName(kSetting, slot), "Настроить",
                                        art::ButtonColor::Yellow, 40);
        TopLeft(edit->gameObject(), w - 60.0f - 310.0f, 20.0f, {290.0f, kRow - 40.0f});
        // Passes the slot along, so the box knows which brawler the settings menu is for.
        Bind(c, edit, &box, kSetting, slot);
    }
}

// A slot's settings: the picture and the address it comes from, the name and the description.
void SettingMenu(const MenuContext& c, zv::Transform* parent, CustomDefaultBox& box) {
    // One menu serves every slot, so nothing here depends on a slot number; the box must put the
    // chosen brawler's data into these fields when it opens the menu.
    constexpr auto kClose = ZV_NAMED(CustomDefaultBox, CloseSettingMenu);
    const PanelFrame frame = InnerFrame(c, parent, ZV_FIELD(box, settingMenu), "Настройка бойца", kClose);
    Bind(c, frame.back, &box, kClose);
    const float w = frame.bodySize.x;
    constexpr float kPreview = 460.0f;
    // The box is given the size the preview is built with, so the number has to be changed in one
    // place only.
    box._previewSize = kPreview;
    zv::Image* ground = Box(c, frame.body, "PreviewGround", Palette::Ink.WithAlpha(0.55f), 30.0f);
    TopCentre(ground->gameObject(), 24.0f, {kPreview + 40.0f, kPreview + 40.0f});
    zv::Image* preview = Picture(c, ground->transform(), ZV_FIELD(box, brawler), box._defaultBrawler);
    // Centred on a ground 40 units larger, which leaves a frame of 20 on each side.
    zv::UiFactory::Place(preview->gameObject(), {0.5f, 0.5f}, {}, {kPreview, kPreview});

    // Under the address card: seen once a picture has come and the card goes.
    constexpr float kUrlTop = 560.0f, kUrlHeight = 330.0f;
    // Made before the address card and within its area (660 to 760 of 560 to 890), so the card
    // hides it while it is shown.
    zv::Text* loaded = Label(c, frame.body, "PictureLoaded", "Картинка загружена", 44,
                             zv::TextAnchor::MiddleCenter, Palette::Green);
    TopCentre(loaded->gameObject(), kUrlTop + 100.0f, {w - 80.0f, 100.0f});
    // Opaque, unlike the other boxes of this screen, because the label behind must not shine
    // through.
    zv::Image* url = Box(c, frame.body, ZV_FIELD(box, urlMenu), Palette::Navy, 26.0f);
    TopCentre(url->gameObject(), kUrlTop, {w - 60.0f, kUrlHeight});
    zv::Text* urlTitle =
        Label(c, url->transform(), "LinkTitle", "Картинка по ссылке", 38, zv::TextAnchor::MiddleLeft);
    TopLeft(urlTitle->gameObject(), 30.0f, 16.0f, {w - 120.0f, 60.0f});
    // The field ends 30 units before the load button, and the button ends 30 before the card's
    // edge.
    zv::InputField* link = Field(c, url->transform(), ZV_FIELD(box, link), "https://…", {30.0f, 90.0f},
                                 {w - 60.0f - 60.0f - 300.0f, 110.0f});
    // Web addresses can be long, so this limit is set apart from the one for names and
    // descriptions.
    link->SetCharacterLimit(2048);
    // Runs the address check on each change of the text, not only when the player leaves the
    // field.
    OnEdit(link, &box, &CustomDefaultBox::CheakedBrawlerUrl);
    constexpr auto kLoad = ZV_NAMED(CustomDefaultBox, LoadImage);
    zv::Button* load =
        ChunkyButton(c, url->transform(), ZV_FIELD(box, load), "Загрузить", art::ButtonColor::Blue, 40);
    TopLeft(load->gameObject(), w - 60.0f - 30.0f - 270.0f, 90.0f, {270.0f, 110.0f});
    // The address is empty at first, so there is nothing to load. Nothing in this builder turns
    // the button on; that is left to the box.
    load->SetInteractable(false);
    Bind(c, load, &box, kLoad);
    // Empty until there is something to report. It stands inside the address card and so
    // disappears together with it.
    zv::Text* error = Paragraph(c, url->transform(), ZV_FIELD(box, errorText), "", 32, Palette::Red);
    error->SetAlignment(zv::TextAnchor::MiddleLeft);
    error->SetBestFit(true, 22, 32);
    TopLeft(error->gameObject(), 30.0f, 215.0f, {w - 120.0f, 100.0f});

    zv::Text* nameTitle = Label(c, frame.body, "NameTitle", "Имя", 38, zv::TextAnchor::MiddleLeft);
    TopLeft(nameTitle->gameObject(), 40.0f, 910.0f, {w - 80.0f, 60.0f});
    zv::InputField* name =
        Field(c, frame.body, ZV_FIELD(box, name), "Как зовут бойца?", {30.0f, 975.0f}, {w - 60.0f, 110.0f});
    name->SetCharacterLimit(CustomDefaultBox::kMaxTextLength);
    // Name and description share one check, so an edit of either looks at the slot's data again.
    OnEdit(name, &box, &CustomDefaultBox::CheakedBrawlerData);
    zv::Text* textTitle =
        Label(c, frame.body, "DescriptionTitle", "Описание", 38, zv::TextAnchor::MiddleLeft);
    TopLeft(textTitle->gameObject(), 40.0f, 1105.0f, {w - 80.0f, 60.0f});
    zv::InputField* description = Field(c, frame.body, ZV_FIELD(box, description), "Чем он знаменит?",
                                        {30.0f, 1170.0f}, {w - 60.0f, 110.0f});
    description->SetCharacterLimit(CustomDefaultBox::kMaxTextLength);
    OnEdit(description, &box, &CustomDefaultBox::CheakedBrawlerData);

    constexpr auto kSave = ZV_NAMED(CustomDefaultBox, SaveBrawlerInfo);
    zv::Button* save =
        ChunkyButton(c, frame.body, ZV_FIELD(box, save), "Сохранить", art::ButtonColor::Green, 60);
    TopCentre(save->gameObject(), frame.bodySize.y - 220.0f, {560.0f, 170.0f});
    // A new slot has no data to save yet, so this starts off like the load button.
    save->SetInteractable(false);
    // The confirmation popup for a paid change runs the same operation.
    Bind(c, save, &box, kSave);
}

// A dimmed screen that holds the taps, hidden, with a card and its title; returns the card.
zv::Transform* Popup(const MenuContext& c, zv::Transform* parent, const Name& name, zv::Vector2 card,
                     const std::string& title, zv::GameObject*& root) {
    // Name has two uses: its text names the object, and Fill then hands the finished object to the
    // field that the name was made from. Leaving out Fill would leave that field unset.
    zv::Image* dim = c.ui.CreateImage(parent, name.text(), Palette::Ink.WithAlpha(0.78f));
    name.Fill(*dim->gameObject());
    zv::UiFactory::Rect(dim->gameObject())->Stretch();
    zv::Image* body = c.ui.CreatePanel(dim->transform(), "Card");
    // Centres the card by its height: a card of 640 has the same space above and below on any
    // screen height.
    TopCentre(body->gameObject(), (kScreenHeight - card.y) / 2, card);
    zv::Text* heading =
        Label(c, body->transform(), "Heading", title, 58, zv::TextAnchor::MiddleCenter, Palette::Yellow);
    TopCentre(heading->gameObject(), 36.0f, {card.x - 80.0f, 90.0f});
    // The popup is hidden once its parts so far exist; callers go on adding texts and buttons to
    // the hidden card.
    dim->gameObject()->SetActive(false);
    // Both ends are needed: `root` is what gets shown and hidden, the returned card is what gets
    // filled.
    root = dim->gameObject();
    return body->transform();
}

// The text block of a popup, from 150 to 380 on the card. Longer texts shrink from 38 to 26 and do
// not push the buttons at the bottom. `width` is the card's width, not the text's.
zv::Text* PopupNote(const MenuContext& c, zv::Transform* card, const std::string& text, float width) {
    zv::Text* note = Paragraph(c, card, "Note", text, 38, Palette::Cream);
    note->SetAlignment(zv::TextAnchor::UpperCenter);
    note->SetBestFit(true, 26, 38);
    TopCentre(note->gameObject(), 150.0f, {width - 100.0f, 230.0f});
    return note;
}

// The paid change of a complete case, and the notice when the gems do not cover it.
void ChangePopups(const MenuContext& c, zv::Transform* parent, CustomDefaultBox& box) {
    // Both popups share one card size, so their buttons sit at the same height, 440 from the
    // card's top.
    constexpr float kWidth = 880.0f, kHeight = 640.0f;
    zv::GameObject* root = nullptr;
    zv::Transform* card =
        Popup(c, parent, ZV_FIELD(box, _infoPanel), {kWidth, kHeight}, "Изменить бойца?", root);
    // Both notices and the confirming button take the sum from kChangePrice, so the player sees
    // the same price in each place.
    PopupNote(
        c, card,
        fmt::format("Кейс уже собран: изменение стоит {} гемов, и этот боец пропадёт из твоей коллекции.",
                    CustomDefaultBox::kChangePrice),
        kWidth);
    constexpr auto kCancel = ZV_NAMED(CustomDefaultBox, CloseInfoPanel);
    zv::Button* cancel = ChunkyButton(c, card, kCancel, "Отмена", art::ButtonColor::Blue, 50);
    TopLeft(cancel->gameObject(), 50.0f, kHeight - 200.0f, {330.0f, 140.0f});
    Bind(c, cancel, &box, kCancel);
    constexpr auto kConfirm = ZV_NAMED(CustomDefaultBox, SaveBrawlerInfo);
    // Runs the same operation as the save button, with no argument to tell the two apart; the box
    // has to know from its own state that the player has been asked.
    zv::Button* confirm =
        ChunkyButton(c, card, kConfirm, fmt::format("Да, за {}", CustomDefaultBox::kChangePrice),
                     art::ButtonColor::Green, 50);
    // The cancel button ends at 380 and this one runs from 410 to 830, which leaves 50 at the
    // card's edge as on the left.
    TopLeft(confirm->gameObject(), kWidth - 50.0f - 420.0f, kHeight - 200.0f, {420.0f, 140.0f});
    Bind(c, confirm, &box, kConfirm);

    // `card` and `root` are used again for the second popup. The first one stays reachable through
    // the box's _infoPanel.
    card = Popup(c, parent, ZV_FIELD(box, _notEnoughGemsPanel), {kWidth, kHeight}, "Не хватает гемов", root);
    PopupNote(c, card,
              fmt::format("Изменение собранного кейса стоит {} гемов. Гемы приносят мини-игры и магазин.",
                          CustomDefaultBox::kChangePrice),
              kWidth);
    constexpr auto kClose = ZV_NAMED(CustomDefaultBox, CloseNotEnoughGems);
    zv::Button* close = ChunkyButton(c, card, kClose, "Понятно", art::ButtonColor::Blue, 50);
    TopCentre(close->gameObject(), kHeight - 200.0f, {400.0f, 140.0f});
    Bind(c, close, &box, kClose);
}

// The hub's notice that the case needs its ten brawlers before it opens.
void CompleteNoticePopup(const MenuContext& c, zv::Transform* canvas) {
    constexpr float kWidth = 860.0f, kHeight = 640.0f;
    zv::GameObject* root = nullptr;
    // Put on the canvas and not in the custom case's panel, so it can appear while that panel is
    // hidden.
    zv::Transform* card =
        Popup(c, canvas, ZV_FIELD(c.hub, completeNotice), {kWidth, kHeight}, "Кейс не готов", root);
    // The notice closes itself: the component sits on the popup's root and has that same root as
    // its panel, so the button needs nothing from the hub or the box.
    auto* notice = root->AddComponent<NotEnoughFunds>();
    notice->panel = root;
    PopupNote(c, card, "Чтобы открыть свой кейс, у всех десяти бойцов должны быть имя, описание и картинка.",
              kWidth);
    constexpr auto kClose = ZV_NAMED(NotEnoughFunds, OffInfoMenu);
    zv::Button* close = ChunkyButton(c, card, kClose, "Понятно", art::ButtonColor::Blue, 50);
    TopCentre(close->gameObject(), kHeight - 200.0f, {400.0f, 140.0f});
    Bind(c, close, notice, kClose);
}

}  // namespace

// Makes an input field, stores it in the field that `name` stands for, and places it at `at` from
// the parent's top left corner. Limits and checks are left to the caller.
zv::InputField* Field(const MenuContext& c, zv::Transform* parent, const Name& name, const std::string& hint,
                      zv::Vector2 at, zv::Vector2 size) {
    zv::InputField* field = c.ui.CreateInputField(parent, name.text(), hint);
    name.Fill(*field->gameObject());
    TopLeft(field->gameObject(), at.x, at.y, size);
    return field;
}

// The new text is dropped, because `operation` takes no argument and has to read the fields of the
// box itself. The call is copied into the handler, so it does not depend on this function's
// variables.
void OnEdit(zv::InputField* field, CustomDefaultBox* box, void (CustomDefaultBox::*operation)()) {
    field->onValueChanged.Add(
        [call = WeakCall<CustomDefaultBox>(box, operation)](const std::string&) { call(); });
}

// Makes the hidden cells of the custom brawlers at the current end of `content`, so it is called
// before the catalogue cells when they should come first. Without a chooser on the hub no cell is
// made, and the rest of the grid is still built.
void BuildCustomBrawlerCells(const MenuContext& c, zv::Transform* content, float cell) {
    ChooseCustomBrawler* chooser = c.hub._chooseCustomBrawler.Get();
    if (chooser == nullptr) return;
    for (int slot = 0; slot < ChooseCustomBrawler::kSlots; ++slot) {
        const auto i = static_cast<size_t>(slot);
        // Custom brawlers get negative ids, so they cannot clash with catalogue ids: slot 0
        // becomes -1 and slot 9 becomes -10. Code that receives such an id gets the slot back as
        // -1 - id.
        const CollectionCell made =
            MakeCollectionCell(c, content, -1 - slot, cell, Palette::Ink.WithAlpha(0.5f), "???");
        // The chooser's arrays are filled by slot number, and all parts of one cell must share the
        // same index.
        chooser->_fightersSlots[i] = made.root;
        chooser->_fightersButton[i] = made.button;
        chooser->_background[i] = made.back;
        chooser->_middleLayers[i] = made.portrait;
        chooser->_fightersName[i] = made.name;
        // The portrait of the cell becomes the coloured ground, and the picture lies on it with a
        // margin of 10. No sprite is set yet.
        zv::Image* picture =
            Picture(c, made.portrait->transform(), fmt::format("_fighterImageSlot[{}]", slot), nullptr);
        zv::UiFactory::Rect(picture->gameObject())->Stretch(10.0f, 10.0f, 10.0f, 10.0f);
        picture->SetColor(zv::Color(0.25f, 0.24f, 0.34f, 1.0f));  // dark until owned
        chooser->_fighterImageSlot[i] = picture;
        zv::Image* badge = Box(c, made.back->transform(), "CustomBadge", Palette::Pink, 16.0f);
        TopLeft(badge->gameObject(), 8.0f, 8.0f, {96.0f, 40.0f});
        zv::Text* mark = Label(c, badge->transform(), "CustomBadgeText", "СВОЙ", 22);
        zv::UiFactory::Rect(mark->gameObject())->Stretch();
        // Starts hidden, with the button already disabled by MakeCollectionCell; showing the cell
        // and enabling it are two separate steps.
        made.root->SetActive(false);
    }
}

// Builds all the custom case's screens around the box on the hub. If there is no box it returns at
// once, and the seam, the panel and the notice are not set up.
void BuildCustomCase(const MenuContext& c, zv::Transform* canvas) {
    CustomDefaultBox* box = c.hub.customDefaultBox.Get();
    if (box == nullptr) return;
    // Must come before the overview and the settings, which take this sprite for their pictures
    // while they are being built.
    box->_defaultBrawler = c.art.IconSprite(art::Icon::Question);
    // The custom avatar and background show where the profile shows the chosen ones; the profile
    // panels reach the editor through their seam.
    box->avatarMenu = c.hub.avatarMainMenu;
    // These values are read from the hub now, so the main screen, the profile and the selector
    // must have been built before this call.
    box->avatarProfile = c.hub.avatarMenuProfile;
    box->bg = c.hub.backGroundImage;
    box->bgShader = c.hub.bgIconAnim;
    box->profile = c.hub.profile;
    box->chooseAvatar = c.hub.selectorIcon;
    // The seam shares ownership of the link, so it lives on after this function; the link itself
    // is given only the plain pointer to the box.
    Assets::Scripts::CustomDefaultBoxSeam::Get().Install(std::make_shared<CustomDefaultBoxLink>(box));
    // Comes before the panel because the overview's open button is bound to the opener. That puts
    // its screen below the panel, which the last step here puts right.
    OpenCustomDefaultCase* opener = BuildCustomCaseScreen(c, canvas);
    const PanelFrame frame = MenuPanel(c, canvas, &AllScript::customCaseMenu, "Свой кейс");
    Overview(c, frame, *box, *opener);
    // Tells the opener which panel to hide when the opening begins.
    opener->customCaseMenu = frame.root;
    // The menus and popups are children of the panel, so they disappear with it. The popups are
    // made last, so they lie over the slot list and the settings.
    CreateMenu(c, frame.root->transform(), *box);
    SettingMenu(c, frame.root->transform(), *box);
    ChangePopups(c, frame.root->transform(), *box);
    CompleteNoticePopup(c, canvas);
    BuildCustomLooks(c, canvas);
    // The opening screen lies over the panel it hides.
    opener->gameObject()->transform()->SetAsLastSibling();
}

}  // namespace game::menu

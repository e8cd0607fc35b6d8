/*
 * Builds the screens' widgets by creating a factory control or a bare object, restyling it with
 * the art kit, and passing the finished object to its Name. Larger widgets are composed from
 * smaller ones: Card from Box, IconButton from MakePressable, Picture and Label, CounterPill from
 * Box, Picture and Label. Many builders leave position and size to the caller, while Layer and
 * ClearTap stretch over their parent and CounterPill and ProgressBar place themselves.
 */
#include "game/scenes/widgets/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/scenes/widgets/Layout.h"

namespace game::widgets {

using art::Palette;

namespace {

constexpr float kPillHeight = 76.0f;
constexpr float kPillIcon = 96.0f;
constexpr float kBarHeight = 72.0f;

// Thicker outlines for bigger letters.
float OutlineWidth(int fontSize) {
    // Size 100 gets 6, 48 to 99 get 4 and anything smaller 3, so the 34 used under icon buttons
    // gets 3. The width follows the requested size, not the size best fit ends up with.
    if (fontSize >= 100) return 6.0f;
    return fontSize >= 48 ? 4.0f : 3.0f;
}

void AddOutline(zv::GameObject* object, float width) {
    auto* outline = object->AddComponent<zv::Outline>();
    outline->SetEffectColor(Palette::Ink);
    outline->SetEffectDistance({width, width});
}

// Hands the widget's object to `name` and returns the widget with its own type, so a builder can
// end in one return statement.
template <typename T>
T* Filled(const Name& name, T* made) {
    name.Fill(*made->gameObject());
    return made;
}

}  // namespace

zv::GameObject* Layer(const Name& name, zv::Transform* parent) {
    zv::GameObject* layer = zv::GameObject::Create<zv::RectTransform>(name.text(), parent);
    zv::UiFactory::Rect(layer)->Stretch();
    name.Fill(*layer);
    return layer;
}

zv::Text* Label(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& text,
                int fontSize, zv::TextAnchor anchor, zv::Color color) {
    zv::Text* label = c.ui.CreateText(parent, name.text(), text, fontSize, anchor);
    label->SetBold(true);
    label->SetColor(color);
    // The lower bound is an integer division: size 42 may shrink to 21, and an odd size such as 35
    // to 17.
    label->SetBestFit(true, fontSize / 2, fontSize);
    AddOutline(label->gameObject(), OutlineWidth(fontSize));
    return Filled(name, label);
}

zv::Text* Paragraph(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& text,
                    int fontSize, zv::Color color) {
    zv::Text* paragraph = c.ui.CreateText(parent, name.text(), text, fontSize, zv::TextAnchor::UpperLeft);
    paragraph->SetColor(color);
    paragraph->SetLineSpacing(1.15f);
    return Filled(name, paragraph);
}

zv::Image* Picture(const ScreenContext& c, zv::Transform* parent, const Name& name,
                   std::shared_ptr<zv::Sprite> sprite) {
    zv::Image* image = c.ui.CreateImage(parent, name.text(), zv::Color::White());
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    // Lets a picture lie on top of a button, as IconButton's symbol does, without taking the
    // button's presses. MakePressable turns this back on when the picture itself is to be pressed.
    image->SetRaycastTarget(false);
    return Filled(name, image);
}

zv::Image* Box(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Color color,
               float radius) {
    zv::Image* box = c.ui.CreateImage(parent, name.text(), color);
    box->SetCornerRadius(radius);
    box->SetRaycastTarget(false);
    return Filled(name, box);
}

zv::Image* Card(const ScreenContext& c, zv::Transform* parent, const Name& name, float radius) {
    zv::Image* card = Box(c, parent, name, Palette::Ink.WithAlpha(0.45f), radius);
    card->SetBorder(3.0f, zv::Color(1.0f, 1.0f, 1.0f, 0.18f));
    return card;
}

zv::Button* ChunkyButton(const ScreenContext& c, zv::Transform* parent, const Name& name,
                         const std::string& label, art::ButtonColor color, int fontSize) {
    zv::Button* button = c.ui.CreateButton(parent, name.text(), label);
    button->GetComponent<zv::Image>()->SetSprite(c.art.Button(color));
    auto* text = button->GetComponentInChildren<zv::Text>(true);
    // Replaces the dark label colour of the screen style, since white is what stands out against
    // the ink outline added below.
    text->SetColor(zv::Color::White());
    text->SetFontSize(fontSize);
    text->SetBestFit(true, fontSize / 2, fontSize);
    AddOutline(text->gameObject(), OutlineWidth(fontSize));
    return Filled(name, button);
}

// Works on a finished image and does not name or fill anything; ClearTap and IconButton do that
// themselves afterwards.
zv::Button* MakePressable(zv::Image* face) {
    // Box and Picture switch this off, so without it a button made from one of them would get no
    // presses.
    face->SetRaycastTarget(true);
    auto* button = face->gameObject()->AddComponent<zv::Button>();
    button->SetTargetGraphic(face);
    button->SetTintChildren(true);
    return button;
}

zv::Button* ClearTap(const ScreenContext& c, zv::Transform* parent, const Name& name) {
    // The image is fully transparent but still needed: it is the surface that receives the tap.
    zv::Image* face = c.ui.CreateImage(parent, name.text(), zv::Color::Clear());
    zv::UiFactory::Rect(face->gameObject())->Stretch();
    zv::Button* button = MakePressable(face);
    // Has to follow MakePressable, which creates the button; a tap then leaves the screen's look
    // unchanged.
    button->SetTransition(zv::Selectable::Transition::None);
    return Filled(name, button);
}

// `size` scales only the symbol and the label; the face itself is not sized here. The caller must
// place the returned button with the same size, as MakePanelFrame does with its back button, or
// the symbol will not match the face.
zv::Button* IconButton(const ScreenContext& c, zv::Transform* parent, const Name& name, art::Icon icon,
                       art::ButtonColor color, const std::string& label, float size) {
    zv::Image* face = c.ui.CreateImage(parent, name.text(), zv::Color::White());
    face->SetSprite(c.art.RoundButton(color));
    face->SetPreserveAspect(true);
    zv::Button* button = MakePressable(face);
    zv::Image* symbol = Picture(c, face->transform(), "Icon", c.art.IconSprite(icon));
    // For size 130 the symbol is 72.8 square and sits 3.9 above the centre of the face.
    zv::UiFactory::Place(symbol->gameObject(), {0.5f, 0.5f}, {0.0f, size * 0.03f},
                         {size * 0.56f, size * 0.56f});
    if (!label.empty()) {
        zv::Text* text = Label(c, face->transform(), "Label", label, 34);
        zv::UiFactory::Place(text->gameObject(), {0.5f, 0.0f}, {0.0f, -40.0f}, {size + 70.0f, 50.0f});
        // Moves the pivot to the label's middle, so the -40 is measured to its centre: the 50 high
        // label spans 15 to 65 below the button's bottom edge.
        zv::UiFactory::Rect(text->gameObject())->SetPivot({0.5f, 0.5f});
    }
    return Filled(name, button);
}

zv::Toggle* Switch(const ScreenContext& c, zv::Transform* parent, const Name& name, const std::string& label,
                   bool on) {
    zv::Toggle* toggle = c.ui.CreateToggle(parent, name.text(), label, on);
    toggle->GetComponentInChildren<zv::Text>(true)->SetBold(true);
    return Filled(name, toggle);
}

zv::Text* CounterPill(const ScreenContext& c, zv::Transform* parent, const Name& name,
                      std::shared_ptr<zv::Sprite> icon, float x, float y, float width) {
    // A radius of half the height (38) makes the ends full half circles. The pill and the icon get
    // names derived from `name`, while the number label gets `name` itself, so that label is what
    // a bound field receives.
    zv::Image* pill = Box(c, parent, name.text() + "Pill", Palette::Ink.WithAlpha(0.72f), kPillHeight / 2);
    TopLeft(pill->gameObject(), x, y, {width, kPillHeight});
    pill->SetBorder(3.0f, zv::Color(1, 1, 1, 0.25f));
    zv::Image* picture = Picture(c, pill->transform(), name.text() + "Icon", std::move(icon));
    // The icon is taller than the pill on purpose of the layout: y is (76 - 96) / 2 = -10, so it
    // overhangs by 10 above and below, and x is -28.8, so it sticks out at the left.
    TopLeft(picture->gameObject(), -kPillIcon * 0.3f, (kPillHeight - kPillIcon) / 2, {kPillIcon, kPillIcon});
    zv::Text* number = Label(c, pill->transform(), name, "0", 42, zv::TextAnchor::MiddleLeft);
    // The number starts at 76.8, just past the icon's right edge at 67.2, and stops 20 short of
    // the pill's right end. A width of 300 leaves 203.2 for it, so `width` must be well above
    // 96.8.
    TopLeft(number->gameObject(), kPillIcon * 0.8f, 0.0f, {width - kPillIcon * 0.8f - 20.0f, kPillHeight});
    return number;
}

// Nests three objects: the root carries the scroll view, the viewport clips, and the content holds
// the cells and is what moves. The root is left for the caller to place; the viewport stretches
// with it.
zv::ScrollRect* ScrollGrid(zv::Transform* parent, const Name& name, zv::Vector2 cell, int columns,
                           float spacing, float padding) {
    zv::GameObject* root = zv::GameObject::Create<zv::RectTransform>(name.text(), parent);
    zv::GameObject* viewport = zv::GameObject::Create<zv::RectTransform>("Viewport", root->transform());
    zv::UiFactory::Rect(viewport)->Stretch();
    viewport->AddComponent<zv::RectMask2D>();
    viewport->AddComponent<zv::Image>()->SetColor(zv::Color::Clear());  // drags start anywhere in view
    zv::GameObject* content = zv::GameObject::Create<zv::RectTransform>("Content", viewport->transform());
    zv::RectTransform* rect = zv::UiFactory::Rect(content);
    // Anchored along the viewport's top edge with its pivot there, the content keeps the
    // viewport's width and grows downwards as cells are added, so the first row starts at the top.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* grid = content->AddComponent<zv::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({spacing, spacing});
    grid->SetPadding({padding, padding, padding, padding});
    grid->SetConstraint(zv::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    // Width stays with the anchors; height follows the grid. Seven cells 200 high in 3 columns
    // make 3 rows: 3 * 200 + 2 * 16 spacing + 2 * 16 padding = 664.
    content->AddComponent<zv::ContentSizeFitter>()->SetFit(zv::ContentSizeFitter::FitMode::Unconstrained,
                                                           zv::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = root->AddComponent<zv::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(zv::UiFactory::Rect(viewport));
    // Horizontal off, vertical on.
    scroll->SetDirections(false, true);
    name.Fill(*root);
    return scroll;
}

zv::Slider* ProgressBar(const ScreenContext& c, zv::Transform* parent, const Name& name, zv::Vector2 position,
                        float width) {
    zv::Slider* bar = c.ui.CreateSlider(parent, name.text(), 0.0f, 1.0f, 0.0f);
    // Blocks the player's input only; code still moves the bar through its value, which starts at
    // 0.
    bar->SetInteractable(false);
    // Without this the bar, being non-interactable, would be drawn in the disabled look.
    bar->SetTransition(zv::Selectable::Transition::None);
    bar->fillRect()->gameObject()->GetComponent<zv::Image>()->SetSprite(
        c.art.SliderFill(art::ButtonColor::Yellow));
    // A progress bar has no handle to drag.
    if (zv::Transform* handle = bar->handleRect(); handle != nullptr)
        handle->gameObject()->Parent()->SetActive(false);
    zv::UiFactory::Place(bar->gameObject(), {0.5f, 0.0f}, position, {width, kBarHeight});
    return Filled(name, bar);
}

zv::InputField* TextBox(const ScreenContext& c, zv::Transform* parent, const Name& name,
                        const std::string& placeholder, int fontSize) {
    zv::InputField* field = c.ui.CreateInputField(parent, name.text(), placeholder);
    // Covers each text found under the field, so the placeholder and the typed text share one size
    // and one shrinking limit.
    for (zv::Text* text : field->gameObject()->GetComponentsInChildren<zv::Text>(true)) {
        text->SetFontSize(fontSize);
        text->SetBestFit(true, fontSize / 2, fontSize);
    }
    return Filled(name, field);
}

}  // namespace game::widgets

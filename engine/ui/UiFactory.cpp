/*
 * Controls are assembled from the outside in: Create makes a named object with a RectTransform,
 * Piece dresses it from style_, and the control's component is then handed the graphics and rects
 * it drives. The building methods only read style_, so one factory can build many controls in the
 * same look. A style sprite replaces the drawn shape together with its border and shadow. The
 * layout rests on anchors: with both anchors on one point a size delta is a plain size, with
 * anchors apart it is added to the span between them.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace zv {
namespace {

// The slider insets its handle's path by half of this, and the switch centres its knob by it, so
// the literal sizes in CreateSlider and CreateToggle must be rechecked when it changes.
constexpr float kKnob = 56.0f;  // slider handle and switch knob diameter

// Shared by buttons, toggles, sliders and input fields, so a change here shows in all four. The
// normal colour stays at ColorBlock's default.
ColorBlock ButtonColors() {
    ColorBlock c;
    c.highlighted = Color(0.95f, 0.95f, 0.95f, 1.0f);
    c.selected = Color::White();
    c.pressed = Color(0.8f, 0.8f, 0.8f, 1.0f);
    c.disabled = Color(0.55f, 0.55f, 0.6f, 0.6f);
    return c;
}

}  // namespace

// Null when the object's transform is not a RectTransform. Place and the builders use the result
// at once, so they need objects created with one, as Create and CreateCanvas do.
RectTransform* UiFactory::Rect(GameObject* object) {
    return dynamic_cast<RectTransform*>(object->transform());
}

// Both anchors meet at one point, so the size holds whatever the parent's size. The pivot shares
// that point, which makes position an inset from it: anchor (1, 0.5) with position (0, 0) sets the
// right edge flush with the parent's, centred vertically.
RectTransform* UiFactory::Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = Rect(object);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The size is written as a size delta, so it is the real size only until a caller spreads the
// anchors; from then on it is a difference from the parent, and 0 means just as large.
GameObject* UiFactory::Create(Transform* parent, const std::string& name, Vector2 size) const {
    GameObject* o = GameObject::Create<RectTransform>(name, parent);
    Rect(o)->SetSizeDelta(size);
    return o;
}

// A sprite makes radius and shadow irrelevant, so callers pass both without checking the style
// first. The object must not have an Image yet, since one is added here.
Image* UiFactory::Piece(GameObject* object, Color color, const std::shared_ptr<Sprite>& sprite, float radius,
                        bool shadow) const {
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) {
        image->SetSprite(sprite);
        image->SetType(ImageType::Sliced);
        return image;  // the sprite brings its own shading
    }
    image->SetCornerRadius(radius);
    if (shadow) {
        auto* s = object->AddComponent<Shadow>();
        s->SetEffectColor(style_.shadow);
        // Negative y is down: with the default distance of 8 the shadow falls 8 below the shape
        // and is softened over 16.
        s->SetEffectDistance({0.0f, -style_.shadowDistance});
        s->SetSoftness(style_.shadowDistance * 2.0f);
    }
    return image;
}

GameObject* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) const {
    GameObject* o = GameObject::Create<RectTransform>(name);
    o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    Rect(o)->Stretch();
    return o;
}

Image* UiFactory::CreatePanel(Transform* parent, const std::string& name) const {
    GameObject* o = Create(parent, name, {600.0f, 400.0f});
    Image* image = Piece(o, style_.panel, style_.panelSprite, style_.cornerRadius, true);
    // Tests the same sprite that Piece was given, so the drawn border appears only around the flat
    // shape and not on top of a picture.
    if (!style_.panelSprite) image->SetBorder(3.0f, style_.panelBorder);
    return image;
}

Image* UiFactory::CreateImage(Transform* parent, const std::string& name, Color color) const {
    auto* image = Create(parent, name, {100.0f, 100.0f})->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* UiFactory::CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                            TextAnchor alignment) const {
    auto* t = Create(parent, name, {400.0f, 80.0f})->AddComponent<Text>();
    t->SetText(text);
    // Zero, the header's default, or a negative size selects the style's font size.
    t->SetFontSize(fontSize > 0 ? fontSize : style_.fontSize);
    t->SetAlignment(alignment);
    t->SetColor(style_.text);
    return t;
}

Button* UiFactory::CreateButton(Transform* parent, const std::string& name, const std::string& label,
                                bool primary) const {
    GameObject* o = Create(parent, name, {480.0f, style_.buttonHeight});
    // A secondary button without a sprite of its own borrows the primary's picture but keeps the
    // secondary colour as its tint. Both outcomes are members of style_, so the reference stays
    // valid and copies no shared_ptr.
    const auto& sprite =
        primary || !style_.secondaryButtonSprite ? style_.buttonSprite : style_.secondaryButtonSprite;
    Image* background =
        Piece(o, primary ? style_.button : style_.secondaryButton, sprite, style_.cornerRadius, true);
    auto* button = o->AddComponent<Button>();
    button->SetTargetGraphic(background);
    button->SetColors(ButtonColors());
    // The label is a child with its own colour, so without this the pressed and disabled tints
    // would be meant for the background alone.
    button->SetTintChildren(true);
    Text* text = CreateText(o->transform(), "Text", label, style_.fontSize);
    text->SetBold(true);
    text->SetColor(primary ? style_.buttonText : style_.secondaryButtonText);
    // A long label may shrink to half the style's size, from 40 down to 20 by default, and never
    // grows beyond it.
    text->SetBestFit(true, style_.fontSize / 2, style_.fontSize);
    // Margins keep the label off the rounded ends: at the default size of 480 by 120 it gets 440
    // by 104.
    Rect(text->gameObject())->Stretch(20.0f, 8.0f, 20.0f, 8.0f);
    return button;
}

Toggle* UiFactory::CreateToggle(Transform* parent, const std::string& name, const std::string& label,
                                bool on) const {
    GameObject* row = Create(parent, name, {640.0f, 100.0f});
    row->AddComponent<Image>()->SetColor(Color::Clear());  // the whole row takes the press
    Text* text = CreateText(row->transform(), "Label", label, style_.fontSize, TextAnchor::MiddleLeft);
    // The right 160 of the row is kept for the switch or box. A 128 wide switch leaves a gap of 32
    // after the label, an 84 wide box one of 76; a wider control needs a larger margin here.
    Rect(text->gameObject())->Stretch(0.0f, 0.0f, 160.0f, 0.0f);

    auto* toggle = row->AddComponent<Toggle>();
    toggle->SetColors(ButtonColors());
    toggle->SetTintChildren(true);
    // Both sprites are required; with just one of them set the toggle falls back to the switch.
    if (style_.checkBoxSprite && style_.checkMarkSprite) {
        GameObject* box = Create(row->transform(), "Background", {84.0f, 84.0f});
        Place(box, {1.0f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
        // White leaves the box sprite in its own colours, and as a sprite is certain in this
        // branch, the zero radius has no effect.
        toggle->SetTargetGraphic(Piece(box, Color::White(), style_.checkBoxSprite, 0.0f, false));
        GameObject* mark = Create(box->transform(), "Checkmark", {72.0f, 72.0f});
        Image* markImage = mark->AddComponent<Image>();
        markImage->SetSprite(style_.checkMarkSprite);
        toggle->SetGraphic(markImage);
    } else {
        GameObject* track = Create(row->transform(), "Background", {128.0f, 68.0f});
        Place(track, {1.0f, 0.5f}, {0.0f, 0.0f}, {128.0f, 68.0f});
        Image* trackImage = track->AddComponent<Image>();
        // Half the track's height of 68, which turns its ends into half circles.
        trackImage->SetCornerRadius(34.0f);
        GameObject* knob = Create(track->transform(), "Handle", {kKnob, kKnob});
        // The 56 knob in a 68 high track leaves 6 above and below, and the same 6 is used at the
        // left end so the gap is even all round.
        Place(knob, {0.0f, 0.5f}, {6.0f, 0.0f}, {kKnob, kKnob});
        Piece(knob, style_.knob, style_.knobSprite, kKnob / 2, true);
        toggle->SetTargetGraphic(trackImage);
        toggle->SetSwitchLook(Rect(knob), trackImage, style_.accent, style_.track);
    }
    // Set after either branch has wired its parts, so the starting state has a mark or knob to
    // show on, and quietly, as building a control is not a user's change.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

Slider* UiFactory::CreateSlider(Transform* parent, const std::string& name, float min, float max,
                                float value) const {
    GameObject* root = Create(parent, name, {640.0f, 72.0f});
    root->AddComponent<Image>()->SetColor(Color::Clear());  // presses anywhere on its height count
    const float r = kKnob / 2;

    const float track = style_.trackSprite ? 36.0f : 18.0f;  // a drawn track has room for its rim
    // Zero width is added to the anchors' full span set on the next line, so the track follows the
    // slider's width when a caller resizes it.
    GameObject* background = Create(root->transform(), "Background", {0.0f, track});
    Rect(background)->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Piece(background, style_.track, style_.trackSprite, track / 2, false);

    // Narrower than the root by one knob, half at each end, to match the handle's path. At 640
    // wide both run from 28 to 612, so at half value the fill ends at 320, right under the
    // handle's centre.
    GameObject* fillArea = Create(root->transform(), "Fill Area", {-2 * r, track});
    Rect(fillArea)->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    GameObject* fill = Create(fillArea->transform(), "Fill", {0.0f, 0.0f});
    Piece(fill, style_.fillSprite ? Color::White() : style_.accent, style_.fillSprite, track / 2, false);

    GameObject* handleArea = Create(root->transform(), "Handle Slide Area", {0.0f, 0.0f});
    // The inset of half a knob keeps the handle inside the slider at both ends of the range.
    Rect(handleArea)->Stretch(r, 0.0f, r, 0.0f);
    GameObject* handle = Create(handleArea->transform(), "Handle", {kKnob, 0.0f});
    Image* handleImage = Piece(handle, style_.knob, style_.knobSprite, r, true);

    auto* slider = root->AddComponent<Slider>();
    slider->SetTargetGraphic(handleImage);
    slider->SetColors(ButtonColors());
    slider->SetTintChildren(true);
    slider->SetFillRect(Rect(fill));
    slider->SetHandleRect(Rect(handle));
    // Anchors follow the value; the offsets make the fill start at the track's left end and the
    // handle as tall as it is wide.
    Rect(fill)->SetOffsetMin({-r, 0.0f});
    // No offset at the right end: the fill stops exactly at the value's anchor, where the handle
    // is centred.
    Rect(fill)->SetOffsetMax({0.0f, 0.0f});
    // The handle's height is relative to its 72 high parent: 72 + (56 - 72) = 56. The 72 repeats
    // the root's height above, so the two must change together.
    Rect(handle)->SetSizeDelta({kKnob, kKnob - 72.0f});
    // The range goes in before the value, so that the value is placed within the caller's limits.
    slider->SetRange(min, max);
    slider->SetValueWithoutNotify(value);
    return slider;
}

InputField* UiFactory::CreateInputField(Transform* parent, const std::string& name,
                                        const std::string& placeholder) const {
    GameObject* root = Create(parent, name, {640.0f, style_.fieldHeight});
    Image* background = Piece(root, style_.field, style_.fieldSprite, style_.cornerRadius, false);
    if (!style_.fieldSprite) background->SetBorder(3.0f, style_.panelBorder);
    GameObject* area = Create(root->transform(), "Text Area", {0.0f, 0.0f});
    Rect(area)->Stretch(28.0f, 10.0f, 28.0f, 10.0f);
    // Text lines do not wrap, so one longer than the field runs on past this area; the mask cuts
    // it off at the margins.
    area->AddComponent<RectMask2D>();
    // Builds the hint and the typed text with the same font size, alignment and rect, so the first
    // typed letter appears where the hint began.
    auto text = [&](const std::string& n, const std::string& s, Color c) {
        Text* t = CreateText(area->transform(), n, s, style_.fontSize, TextAnchor::MiddleLeft);
        t->SetColor(c);
        t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        Rect(t->gameObject())->Stretch();
        return t;
    };
    Text* hint = text("Placeholder", placeholder, style_.placeholder);
    Text* value = text("Text", "", style_.fieldText);
    auto* field = root->AddComponent<InputField>();
    field->SetTargetGraphic(background);
    field->SetColors(ButtonColors());
    field->SetTextComponent(value);
    field->SetPlaceholder(hint);
    field->SetCaretColor(style_.fieldText);
    return field;
}

ScrollRect* UiFactory::CreateScrollView(Transform* parent, const std::string& name, bool vertical,
                                        float spacing) const {
    GameObject* root = Create(parent, name, {640.0f, 600.0f});
    GameObject* viewport = Create(root->transform(), "Viewport", {0.0f, 0.0f});
    Rect(viewport)->Stretch();
    viewport->AddComponent<RectMask2D>();
    viewport->AddComponent<Image>()->SetColor(Color::Clear());  // drags start anywhere in view
    GameObject* content = Create(viewport->transform(), "Content", {0.0f, 0.0f});
    RectTransform* c = Rect(content);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical) {
        // Pinned to the viewport's top edge and as wide as it, with the pivot on top as well, so
        // added children extend the content downwards while its start stays in place.
        c->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        c->SetPivot({0.5f, 1.0f});
        group = content->AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpand(true, false);
        // The fitter may set only the height; the width belongs to the anchors. The horizontal
        // branch swaps the two axes.
        fitter->SetFit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
    } else {
        c->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        c->SetPivot({0.0f, 0.5f});
        group = content->AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpand(false, true);
        fitter->SetFit(ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::Unconstrained);
    }
    // Zeroed once the anchors are final, because size and position are measured from them: across
    // the scroll direction the content now matches the viewport exactly.
    c->SetSizeDelta({0.0f, 0.0f});
    c->SetAnchoredPosition({0.0f, 0.0f});
    group->SetSpacing(spacing);
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->SetContent(c);
    scroll->SetViewport(Rect(viewport));
    // Exactly one direction is enabled, the one along which the fitter lets the content grow.
    scroll->SetDirections(!vertical, vertical);
    return scroll;
}

}  // namespace zv

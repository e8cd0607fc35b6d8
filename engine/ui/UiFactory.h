#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UiStyle.h"

#include <string>

namespace zv {

class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

// Builds ready-made controls (their object trees, looks and wiring) in the style given, for
// scene builders. Every control is created under `parent` with its name, centred, at a default
// size; place it with Place() or through its RectTransform. Children carry fixed names
// ("Text", "Background", "Fill", "Handle", "Placeholder", "Viewport", "Content") so scripts can
// reach them as paths.
class UiFactory {
public:
    explicit UiFactory(UiStyle style = {}) : style_(std::move(style)) {}
    const UiStyle& style() const { return style_; }

    // A screen-filling canvas at the root of the scene.
    GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0) const;
    // A rounded panel with a soft drop shadow.
    Image* CreatePanel(Transform* parent, const std::string& name) const;
    Image* CreateImage(Transform* parent, const std::string& name, Color color) const;
    Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize = 0,
                     TextAnchor alignment = TextAnchor::MiddleCenter) const;
    // Primary (accent colour, dark label) or secondary (blue, light label) button.
    Button* CreateButton(Transform* parent, const std::string& name, const std::string& label,
                         bool primary = true) const;
    // A row with the label on the left and a switch (or the style's check box) on the right.
    Toggle* CreateToggle(Transform* parent, const std::string& name, const std::string& label, bool on) const;
    Slider* CreateSlider(Transform* parent, const std::string& name, float min, float max, float value) const;
    InputField* CreateInputField(Transform* parent, const std::string& name,
                                 const std::string& placeholder) const;
    // A vertical (or horizontal) scroll view whose "Viewport/Content" stacks its children with
    // `spacing` between them and grows with them.
    ScrollRect* CreateScrollView(Transform* parent, const std::string& name, bool vertical = true,
                                 float spacing = 16.0f) const;

    // Anchors at a point of the parent (0 to 1), the pivot there too, at an offset and size.
    static RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size);
    static RectTransform* Rect(GameObject* object);

private:
    GameObject* Create(Transform* parent, const std::string& name, Vector2 size) const;
    // A piece in the style: 9-sliced from its sprite, else a flat rounded shape of the colour
    // (with a soft drop shadow when asked).
    Image* Piece(GameObject* object, Color color, const std::shared_ptr<Sprite>& sprite, float radius,
                 bool shadow) const;

    UiStyle style_;
};

}  // namespace zv

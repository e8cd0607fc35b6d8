#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace zv {

// Tints of a control's states, multiplied into its target graphic (and, with tintChildren, into
// the graphics below it such as its label).
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color selected = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color disabled = Color(0.7f, 0.7f, 0.7f, 0.5f);
    float fadeDuration = 0.1f;  // seconds of real time
};

// Pictures of a control's states for a sprite swap (missing ones keep the normal sprite).
struct SpriteState {
    std::shared_ptr<Sprite> highlighted;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
};

// Base of the controls: interactable (a group above may also forbid it), a visible state
// (normal, highlighted under the mouse, pressed, selected, disabled) shown by tinting the target
// graphic or swapping its sprite, and keyboard focus on press.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, active, enabled and allowed by the canvas groups above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); }
    bool tintChildren() const { return tintChildren_; }
    void SetTintChildren(bool on) { tintChildren_ = on; }

    State currentState() const;
    // Takes the keyboard focus.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    bool pointerDown() const { return pointerDown_; }

private:
    Color StateColor(State s) const;
    void ApplyState(bool instant);
    void ApplyTint(Color c);

    bool interactable_ = true;
    // What the canvas groups above answered, and at which of their generations.
    mutable bool groupsAllow_ = true;
    mutable unsigned long long groupsSeen_ = 0;
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    std::shared_ptr<Sprite> normalSprite_;
    bool tintChildren_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    Color tint_ = Color::White();
    State shown_ = State::Normal;
};

}  // namespace zv

/*
 * Derives a control's state from its flags and shows it on the target graphic as a tint or a
 * sprite. The event handlers record what happened, and Update applies the result, so a change
 * appears at the next Update and not within the handler. A press also asks the event system for
 * the selection; selected_ itself follows in OnSelect. Enabling and disabling apply the state at
 * once, without a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace zv {
namespace {

Color MoveTowards(Color from, Color to, float step) {
    auto one = [step](float a, float b) {
        // A channel within one step lands exactly on its goal, which lets ApplyState see that the
        // fade is over.
        return std::fabs(b - a) <= step ? b : a + std::copysign(step, b - a);
    };
    return {one(from.r, to.r), one(from.g, to.g), one(from.b, to.b), one(from.a, to.a)};
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // The groups are asked again only when their generation has changed, as this runs at every
    // Update.
    if (groupsSeen_ != CanvasGroup::Generation()) {
        groupsAllow_ = CanvasGroup::AllowsInteraction(gameObject());
        groupsSeen_ = CanvasGroup::Generation();
    }
    return groupsAllow_;
}

Selectable::State Selectable::currentState() const {
    // The order is the precedence: a control that is pressed, selected and under the pointer shows
    // as pressed.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::Get().SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    // The sprite held at this moment is the one shown for Normal and Selected, and for states
    // without a picture.
    if (auto* image = dynamic_cast<Image*>(target_.Get())) normalSprite_ = image->sprite();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Cleared here so that a control disabled in mid-press does not come back pressed or
    // highlighted.
    pointerDown_ = pointerInside_ = false;
    if (selected_ && EventSystem::Get().currentSelectedGameObject() == gameObject())
        EventSystem::Get().SetSelectedGameObject(nullptr);
    ApplyState(true);
}

void Selectable::Update() {
    ApplyState(false);
}

Color Selectable::StateColor(State s) const {
    switch (s) {
        case State::Highlighted:
            return colors_.highlighted;
        case State::Pressed:
            return colors_.pressed;
        case State::Selected:
            return colors_.selected;
        case State::Disabled:
            return colors_.disabled;
        case State::Normal:
            break;
    }
    return colors_.normal;
}

void Selectable::ApplyState(bool instant) {
    const State s = currentState();
    if (transition_ == Transition::SpriteSwap && (s != shown_ || instant)) {
        if (auto* image = dynamic_cast<Image*>(target_.Get())) {
            const std::shared_ptr<Sprite>& swap = s == State::Pressed       ? spriteState_.pressed
                                                  : s == State::Disabled    ? spriteState_.disabled
                                                  : s == State::Highlighted ? spriteState_.highlighted
                                                                            : normalSprite_;
            image->SetSprite(swap ? swap : normalSprite_);
        }
    }
    shown_ = s;
    if (transition_ != Transition::ColorTint) return;
    const Color target = StateColor(s);
    const float dt = Time::unscaledDeltaTime();
    // The step is the share of a full 0 to 1 change: with a fade of 0.1 s and a frame of 0.02 s it
    // is 0.2, so going from 1 to 0.78 takes two frames. A duration of zero skips the division.
    const Color next = instant || colors_.fadeDuration <= 0.0f
                           ? target
                           : MoveTowards(tint_, target, dt / colors_.fadeDuration);
    // A settled tint is not written again, but an instant call repeats it to reach the graphics
    // anyway.
    if (next == tint_ && !instant) return;
    tint_ = next;
    ApplyTint(tint_);
}

void Selectable::ApplyTint(Color c) {
    if (Graphic* g = target_.Get()) g->SetTint(c);
    if (!tintChildren_) return;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) {
        if (g != target_.Get()) g->SetTint(c);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not tied to IsInteractable, so a press also ends on a control that was made non-interactable
    // meanwhile.
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect() {
    selected_ = true;
}
void Selectable::OnDeselect() {
    selected_ = false;
}

}  // namespace zv

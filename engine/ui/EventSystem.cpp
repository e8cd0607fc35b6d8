/*
 * Turns the frame's pointer samples into calls on UI handlers. Process updates the stored record
 * for a sample's pointer id and hands it to Press, Move or Release, which find the target by
 * raycast and share that record, so a press, its drag and its release have to go through the same
 * entry. Hover is tracked as the difference between two ancestor chains. Keyboard focus is
 * separate state, served after the pointer samples and the wheel.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace zv {
namespace {

GameObject* TargetAt(Vector2 point) {
    Graphic* g = UISystem::Get().RaycastTopmost(point);
    return g != nullptr ? g->gameObject() : nullptr;
}

std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o != nullptr; o = o->Parent()) out.push_back(o);
    return out;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

EventSystem& EventSystem::Get() {
    return UISystem::Get().events();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* old = selected_.Get();
    // Stored before any handler runs, so OnDeselect already sees the new selection. If that
    // handler moves the focus again, the check below fails and the outdated object gets no
    // OnSelect.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected_.Get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, d] : pointers_) {
        if ((pointerId == kAnyPointer || pointerId == id) && d.pointerEnter) return true;
    }
    return false;
}

void EventSystem::Process(const Input& input) {
    for (const PointerSample& s : input.PointerSamples()) {
        PointerEventData& d = pointers_[s.id];
        d.pointerId = s.id;
        // A fresh press has no movement behind it, so its delta is zero rather than the jump from
        // wherever this pointer was last seen.
        d.delta = s.phase == PointerPhase::Down && !d.pressed ? Vector2{} : s.position - d.position;
        d.position = s.position;
        switch (s.phase) {
            case PointerPhase::Down:
                Press(d);
                break;
            case PointerPhase::Move:
                Move(d);
                break;
            case PointerPhase::Up:
                Release(d, false);
                break;
            case PointerPhase::Cancel:
                Release(d, true);
                break;
        }
        // A lifted finger hovers over nothing, so its exits are sent before the record is erased.
        // The mouse keeps its record, and with it its hover, between clicks.
        if (s.id != Input::kMouseId && (s.phase == PointerPhase::Up || s.phase == PointerPhase::Cancel)) {
            UpdateHover(d, nullptr);
            pointers_.erase(s.id);
        }
    }
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0.0f || wheel.y != 0.0f) Scroll(wheel, input.ScrollPosition());
    // An inactive selected object gets no update but stays selected.
    if (GameObject* sel = selected_.Get(); sel != nullptr && sel->activeInHierarchy()) {
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
}

void EventSystem::Press(PointerEventData& d) {
    d.pressed = true;
    d.pressPosition = d.position;
    d.dragging = false;
    d.eligibleForClick = true;
    GameObject* target = TargetAt(d.position);
    // Hover comes first, so a finger that has just landed sends enter before down.
    UpdateHover(d, target);
    // Pressing elsewhere than the focused control takes the focus away.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != selected_.Get())
        SetSelectedGameObject(nullptr);
    // The focus was dropped above, before the down handlers run, so a control that selects itself
    // in OnPointerDown keeps it.
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler in the chain, the click handler becomes the pressed object, so a
    // control that only implements clicks still works.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    d.pointerPress = press;
    d.rawPointerPress = target;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerEventData& d) {
    UpdateHover(d, TargetAt(d.position));
    if (!d.pressed || !d.pointerDrag) return;
    // Measured from the press point, not step by step: with the default threshold of 10, a pointer
    // 6 across and 8 down from the press has travelled exactly 10 and starts the drag. The same
    // step then also sends OnDrag.
    if (!d.dragging && Vector2::Distance(d.position, d.pressPosition) >= dragThreshold_) {
        d.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                                  [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken by another handler (a scroll view) cancels the press of a button inside it.
        if (d.pointerPress && d.pointerPress.Get() != d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                      [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            // Cleared so that Release does not send a second OnPointerUp. When one object holds
            // both the press and the drag, this block is skipped and a click can still follow the
            // drag.
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, bool canceled) {
    if (!d.pressed) return;
    d.pressed = false;
    GameObject* press = d.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* target = TargetAt(d.position);
    // A click needs the object that took the press to be the nearest click handler under the
    // release point too; a cancelled pointer gets up and end drag, but no click.
    if (!canceled && press != nullptr && d.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(target) == press) {
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Reset only after the handlers have run, so OnEndDrag still sees dragging and pointerDrag.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    UpdateHover(d, target);
}

void EventSystem::UpdateHover(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.Get();
    if (old == target) return;
    // Only objects in one chain but not the other are told. Moving from button A to its sibling B
    // inside a panel sends exit to A and enter to B, while the panel hears nothing.
    const std::vector<GameObject*> before = Chain(old), after = Chain(target);
    d.pointerEnter = target;
    for (GameObject* o : before) {
        if (!Contains(after, o))
            ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                        [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    for (GameObject* o : after) {
        if (!Contains(before, o))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                o, [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

void EventSystem::Scroll(Vector2 delta, Vector2 position) {
    // A temporary record, so the wheel leaves the mouse's press and drag state alone.
    PointerEventData d;
    d.pointerId = Input::kMouseId;
    d.position = position;
    d.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(TargetAt(position),
                                                    [&d](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace zv

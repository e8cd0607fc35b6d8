/*
 * Decides whether a scripted finger could really use a UI element, then plays the touch. Clickable
 * chains the checks: the object is found active, its control accepts input, and Reachable tests
 * its centre against the screen, the masks and the topmost hit. The first check that fails fills
 * `failure` and ends the chain. Tap and Drag only feed pointer 0 and run frames; they check
 * nothing themselves.
 */
#include "engine/automation/ElementChecks.h"

#include "engine/automation/ObjectFinder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

namespace zv {
namespace {

// Walks up from `o` to its root; an object counts as below itself.
bool IsSelfOrBelow(const GameObject* o, const GameObject* ancestor) {
    for (; o != nullptr; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

GameObject* ElementChecks::FindActive(const std::string& path, CommandResult& failure) {
    if (GameObject* o = ObjectFinder::Find(path)) return o;
    // The second lookup, with hidden objects included, serves only the message: it tells a hidden
    // object from a missing one.
    failure = ObjectFinder::Find(path, true) != nullptr ? CommandResult::Fail(path + " shown", "hidden")
                                                        : CommandResult::Fail("an object " + path, "none");
    return nullptr;
}

bool ElementChecks::Centre(const GameObject& element, Vector2& centre, CommandResult& failure) {
    const auto* rt = dynamic_cast<const RectTransform*>(element.transform());
    if (rt == nullptr) {
        failure = CommandResult::Fail("a UI element", element.name() + " has no RectTransform");
        return false;
    }
    // The rectangle's centre is in the element's own space, so it goes through the transform to
    // become a world point.
    centre = rt->TransformPoint(rt->rect().center()).xy();
    return true;
}

bool ElementChecks::Reachable(GameObject& element, const std::string& name, Vector2& centre,
                              CommandResult& failure) {
    // Layout must be current before the centre is read, or the test would use positions from
    // before the latest changes.
    UISystem::Get().UpdateLayout();
    if (!Centre(element, centre, failure)) return false;
    const Vector2 c = centre;
    // The left and top limits differ from the far ones: 0 is on the screen, the full width or
    // height is already off it.
    if (c.x < 0 || c.y < 0 || c.x >= Screen::kReferenceWidth || c.y >= Screen::kReferenceHeight) {
        failure = CommandResult::Fail(name + " on the screen",
                                      fmt::format("its centre at ({:.0f}, {:.0f})", c.x, c.y));
        return false;
    }
    // Inside the visible part of every mask above it (a row scrolled out of its list is not).
    for (const GameObject* o = element.Parent(); o != nullptr; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        const auto* area = dynamic_cast<const RectTransform*>(o->transform());
        // Only ancestors with an enabled mask can clip; the element's own mask is not looked at.
        if (mask != nullptr && mask->enabled() && area != nullptr && !area->ContainsWorldPoint(c)) {
            failure = CommandResult::Fail(name + " inside the visible area of " + o->name(),
                                          "outside it (clipped)");
            return false;
        }
    }
    const Graphic* hit = UISystem::Get().RaycastTopmost(c);
    if (hit == nullptr) {
        failure =
            CommandResult::Fail(name + " under the finger", "nothing that takes it (masked or not a target)");
        return false;
    }
    GameObject* target = hit->gameObject();
    // The touch reaches the element when it lands on it, or on something whose press handler it is.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // A press handler is looked up only when nothing at or above the hit handles clicks.
    if (handler == nullptr) handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(target);
    if (IsSelfOrBelow(target, &element) || handler == &element) return true;
    // Covers an element that leaves clicks to a parent: for a label in a button, a hit on the
    // button's background counts, as both lead to the same click handler.
    if (handler != nullptr && ExecuteEvents::GetEventHandler<IPointerClickHandler>(&element) == handler)
        return true;
    failure = CommandResult::Fail(name + " under the finger", "covered by " + target->name());
    return false;
}

GameObject* ElementChecks::Clickable(const std::string& path, Vector2& centre, CommandResult& failure) {
    GameObject* o = FindActive(path, failure);
    if (o == nullptr) return nullptr;
    // An object without a Selectable skips this test and needs only to be reachable.
    if (const auto* control = o->GetComponent<Selectable>();
        control != nullptr && !control->IsInteractable()) {
        failure = CommandResult::Fail(path + " interactable", "not interactable");
        return nullptr;
    }
    return Reachable(*o, path, centre, failure) ? o : nullptr;
}

void ElementChecks::Tap(const std::function<void()>& frame, Vector2 point) {
    Input& input = Input::Get();
    input.FeedPointer(0, PointerPhase::Down, point);
    // The frame between press and release lets the press be handled before the finger lifts.
    frame();
    input.FeedPointer(0, PointerPhase::Up, point);
    frame();
}

void ElementChecks::Drag(const std::function<void()>& frame, Vector2 from, Vector2 delta) {
    constexpr int kSteps = 8;
    Input& input = Input::Get();
    input.FeedPointer(0, PointerPhase::Down, from);
    frame();
    const Vector2 step = delta * (1.0f / kSteps);
    for (int i = 1; i <= kSteps; ++i) {
        // Each point is worked out from `from`, so rounding does not add up. A delta of 80 gives
        // moves at 10, 20 and so on to 80.
        input.FeedPointer(0, PointerPhase::Move, from + step * static_cast<float>(i));
        frame();
    }
    // The release repeats the last move's point, so the whole drag takes ten frames: one press,
    // eight moves, one release.
    input.FeedPointer(0, PointerPhase::Up, from + step * static_cast<float>(kSteps));
    frame();
}

}  // namespace zv

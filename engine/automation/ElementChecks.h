#pragma once

#include "engine/automation/CommandTable.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <string>

namespace zv {

class GameObject;

// Lookups and checks the UI commands share: an element must exist, be shown, sit on the screen
// and not be covered where a finger would touch it.
class ElementChecks {
public:
    // The active object named `path`; on failure, why (hidden, or no such object).
    static GameObject* FindActive(const std::string& path, CommandResult& failure);
    // Where a finger touches it: the centre of its rectangle, in reference pixels.
    static bool Centre(const GameObject& element, Vector2& centre, CommandResult& failure);
    // The element takes a finger at its centre: on the screen, inside its masks, not covered.
    static bool Reachable(GameObject& element, const std::string& name, Vector2& centre,
                          CommandResult& failure);
    // The element `path` can be clicked: shown, interactable (when it is a control) and reachable;
    // `centre` is where the finger goes.
    static GameObject* Clickable(const std::string& path, Vector2& centre, CommandResult& failure);
    // A press and a release at a point through the event system, each followed by `frame`.
    static void Tap(const std::function<void()>& frame, Vector2 point);
    // A finger pressed at `from`, moved by `delta` in even steps (one a frame) and let go there.
    static void Drag(const std::function<void()>& frame, Vector2 from, Vector2 delta);
};

}  // namespace zv

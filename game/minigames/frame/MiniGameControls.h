#pragma once

#include "engine/core/Vector2.h"

#include <optional>

namespace zv {
class Camera;
}

namespace Assets::Scripts::Games {

// The desktop way to play, shared by the five games. A phone steers by tilting and touching; on a
// desktop, in a window and in scripts the same reach the games from the keyboard and the mouse (a
// finger acts as the mouse), so a game reads these instead of the devices:
//  - Steering(): sideways tilt, -1 to 1: the accelerometer's x, which on a desktop follows the
//    ←/→ and A/D keys smoothly (and a script's `set-acceleration`);
//  - Tilt(limit): the tilt a game steers by when it wants no more than `limit`: the
//    accelerometer's reading held within ±limit where one is given (a phone, `set-acceleration`),
//    else the keys held, as -limit, 0 or limit; the game eases towards it;
//  - Vertical(): -1 to 1 from ↑/↓ and W/S;
//  - ActionPressed(): Space, ↑ or W went down this frame, or a click or tap that is not on a
//    control (so pressing the pause button never jumps or flaps);
//  - DirectionPressed(): an arrow or WASD key went down this frame, as a unit direction;
//  - PointerWorld(camera): where the primary pointer is held over the field, in world units;
//  - SwipeTracker: the direction of a drag over the field, from its first movement.
// The help panel of each game lists the keys its game reads.
class MiniGameControls {
public:
    static float Steering();
    static float Tilt(float limit);
    static float Vertical();
    static bool ActionPressed();
    // Zero when no direction key went down; the latest of several in one frame wins in the order
    // up, down, left, right.
    static zv::Vector2 DirectionPressed();
    static std::optional<zv::Vector2> PointerWorld(const zv::Camera& camera);
    // Up, down, left or right for a movement: the larger axis wins, a tie counts as vertical.
    // Zero for no movement.
    static zv::Vector2 SwipeDirection(zv::Vector2 movement);
};

// Follows the primary pointer: a press on the field arms it, and the first frame in which the held
// pointer has moved gives the swipe's direction, once per press.
class SwipeTracker {
public:
    // Call once a frame; the direction on the frame the swipe is recognised.
    std::optional<zv::Vector2> Update();

private:
    bool _armed = false;
    zv::Vector2 _last;
};

}  // namespace Assets::Scripts::Games

#include "game/minigames/frame/MiniGameControls.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Games {
namespace {

using zv::Input;
using zv::KeyCode;

bool Down(KeyCode a, KeyCode b) {
    return Input::GetKeyDown(a) || Input::GetKeyDown(b);
}

// A press of the primary pointer (mouse button 0 or the first finger) away from the controls.
bool PressedOnField() {
    return Input::GetMouseButtonDown(0) && !zv::EventSystem::Get().IsPointerOverGameObject();
}

}  // namespace

float MiniGameControls::Steering() {
    return std::clamp(Input::acceleration().x, -1.0f, 1.0f);
}

// The keys go straight to the limit: a game easing a held key's smoothed axis through a limit
// would keep going at full speed for a while after the key is let go.
float MiniGameControls::Tilt(float limit) {
    if (Input::accelerationGiven()) return std::clamp(Input::acceleration().x, -limit, limit);
    return Input::GetAxisRaw("Horizontal") * limit;
}

float MiniGameControls::Vertical() {
    return Input::GetAxis("Vertical");
}

bool MiniGameControls::ActionPressed() {
    return Input::GetKeyDown(KeyCode::Space) || Down(KeyCode::UpArrow, KeyCode::W) || PressedOnField();
}

zv::Vector2 MiniGameControls::DirectionPressed() {
    zv::Vector2 direction;
    if (Down(KeyCode::UpArrow, KeyCode::W)) direction = {0.0f, 1.0f};
    if (Down(KeyCode::DownArrow, KeyCode::S)) direction = {0.0f, -1.0f};
    if (Down(KeyCode::LeftArrow, KeyCode::A)) direction = {-1.0f, 0.0f};
    if (Down(KeyCode::RightArrow, KeyCode::D)) direction = {1.0f, 0.0f};
    return direction;
}

std::optional<zv::Vector2> MiniGameControls::PointerWorld(const zv::Camera& camera) {
    if (!Input::GetMouseButton(0) || zv::EventSystem::Get().IsPointerOverGameObject()) return std::nullopt;
    const zv::Vector2 screen = Input::mousePosition();
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f}).xy();
}

zv::Vector2 MiniGameControls::SwipeDirection(zv::Vector2 movement) {
    if (movement.x == 0.0f && movement.y == 0.0f) return {};
    if (std::abs(movement.x) > std::abs(movement.y)) return {movement.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, movement.y > 0.0f ? 1.0f : -1.0f};
}

std::optional<zv::Vector2> SwipeTracker::Update() {
    const zv::Vector2 position = Input::mousePosition();
    if (PressedOnField()) {
        _armed = true;
        _last = position;
        return std::nullopt;
    }
    if (!_armed) return std::nullopt;
    if (!Input::GetMouseButton(0)) {
        _armed = false;
        return std::nullopt;
    }
    const zv::Vector2 direction = MiniGameControls::SwipeDirection(position - _last);
    _last = position;
    if (direction.x == 0.0f && direction.y == 0.0f) return std::nullopt;
    _armed = false;
    return direction;
}

}  // namespace Assets::Scripts::Games

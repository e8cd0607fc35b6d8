/*
 * Each frame the paddle's body is moved in one of two ways: a running drag sets its position,
 * otherwise the vertical input sets its speed.
 */
#include "game/minigames/pong/PlayerPaddleZorbPong.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/frame/MiniGameControls.h"

using Assets::Scripts::Games::MiniGameControls;

void PlayerPaddleZorbPong::StartDrag(float x, float y) {
    if (!rigidbody) return;
    _isDragging = true;
    // A paddle at y 3 pressed at y 1 stores 2; a pointer at 2.5 then puts it at 4.5, so the paddle
    // does not jump to the pointer.
    _touchOffset = rigidbody->position() - zv::Vector2{x, y};
}

void PlayerPaddleZorbPong::DragPaddle(float x, float y) {
    (void)x;  // the paddle moves only up and down
    if (!rigidbody) return;
    rigidbody->MovePosition({rigidbody->position().x, y + _touchOffset.y});
}

// A finger is the primary pointer too, so one path serves the mouse and touches.
void PlayerPaddleZorbPong::Update() {
    // Comes before the pointer is read, so a release ends the drag even when there is no pointer
    // position.
    if (!zv::Input::GetMouseButton(0)) _isDragging = false;
    const zv::Camera* camera = zv::Camera::main();
    const std::optional<zv::Vector2> pointer =
        camera != nullptr ? MiniGameControls::PointerWorld(*camera) : std::nullopt;
    if (pointer.has_value()) {
        const zv::Vector2 at = pointer.value();
        if (zv::Input::GetMouseButtonDown(0)) StartDrag(at.x, at.y);
        if (_isDragging) {
            DragPaddle(at.x, at.y);
            return;
        }
    }
    if (rigidbody) rigidbody->SetVelocityY(MiniGameControls::Vertical() * kKeySpeed);
}

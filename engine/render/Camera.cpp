/*
 * Maps points between world units, reference pixels and 0 to 1 viewport coordinates, using the
 * transform's position and one scale, pixelsPerUnit. The viewport conversions go through the
 * screen ones, so a change to the screen mapping carries over to them. Enabling registers the
 * camera with RenderSystem, and main() picks from that list.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace zv {
namespace {
constexpr auto kScreenW = static_cast<float>(Screen::kReferenceWidth);
constexpr auto kScreenH = static_cast<float>(Screen::kReferenceHeight);
}  // namespace

Camera* Camera::main() {
    const auto& cameras = RenderSystem::Get().Cameras();
    for (Camera* c : cameras)
        if (c->CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() {
    return kScreenW / kScreenH;
}

float Camera::pixelsPerUnit() const {
    // The full height spans twice the size, so the default size 5 divides the reference height by
    // 10. SetOrthographicSize refuses zero and negative sizes, which keeps this division valid.
    return kScreenH / (2.0f * orthographicSize_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = transform()->position();
    const float k = pixelsPerUnit();
    return {(world.x - c.x) * k + kScreenW * 0.5f, (world.y - c.y) * k + kScreenH * 0.5f, world.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 c = transform()->position();
    const float k = pixelsPerUnit();
    // Undoes WorldToScreenPoint step by step; z is a distance from the camera, not scaled.
    return {(screen.x - kScreenW * 0.5f) / k + c.x, (screen.y - kScreenH * 0.5f) / k + c.y, screen.z + c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x / kScreenW, s.y / kScreenH, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * kScreenW, viewport.y * kScreenH, viewport.z});
}

Rect Camera::WorldBounds() const {
    const Vector3 c = transform()->position();
    const float h = orthographicSize_, w = h * aspect();
    return {c.x - w, c.y - h, 2.0f * w, 2.0f * h};
}

void Camera::OnEnable() {
    RenderSystem::Get().AddCamera(this);
}
void Camera::OnDisable() {
    RenderSystem::Get().RemoveCamera(this);
}

}  // namespace zv

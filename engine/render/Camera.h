#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace zv {

// An orthographic 2D camera: it shows orthographicSize world units above and below its position
// (so 2 × size units fill the screen's height) over a background colour. Screen points are in
// reference pixels from the bottom-left corner; viewport points from 0 to 1.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0.0f ? size : orthographicSize_; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Whether the camera fills the screen with its background before drawing (else it draws over).
    bool clearsBackground() const { return clears_; }
    void SetClearsBackground(bool clears) { clears_ = clears; }
    // Cameras draw in increasing depth.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Bit n set: objects of layer n are drawn.
    unsigned cullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }

    // Width / height of the screen.
    static float aspect();
    // Reference pixels per world unit.
    float pixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The world rectangle the camera sees.
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::Hex(0x1B1F3B);
    bool clears_ = true;
    int depth_ = 0;
    unsigned cullingMask_ = ~0u;
};

}  // namespace zv

#pragma once

#include "engine/physics/Collider2D.h"

namespace zv {

// A rectangle collider: `size` in the object's local units (scaled and rotated with the object),
// centred on the collider's offset.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;

    Vector2 size() const { return size_; }
    // Both sides must be positive; other sizes are refused with an error.
    void SetSize(Vector2 size);

protected:
    bool BuildShape(const Affine2D& toBody, ColliderShape& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace zv

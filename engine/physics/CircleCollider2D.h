#pragma once

#include "engine/physics/Collider2D.h"

namespace zv {

// A circle collider: `radius` in the object's local units (scaled by the larger axis scale),
// centred on the collider's offset.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;

    float radius() const { return radius_; }
    // Must be positive; other values are refused with an error.
    void SetRadius(float radius);

protected:
    bool BuildShape(const Affine2D& toBody, ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace zv

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <optional>

class b2PrismaticJoint;

namespace zv {

class Rigidbody2D;

// Holds the Rigidbody2D on its object on a line fixed in the world: the body slides along the
// line at `angle` degrees (0 along x, 90 along y) through its anchor, and cannot turn. The anchor
// is where the body is when the joint first starts, unless set. With limits, the body's
// distance along the line from the anchor stays between `lower` and `upper` (world units).
// The joint follows its body out of and back into the world (disabled, re-activated, its type
// changed).
class SliderJoint2D final : public Component {
public:
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    std::optional<Vector2> anchor() const { return anchor_; }
    void SetAnchor(Vector2 worldPoint);
    bool useLimits() const { return useLimits_; }
    float lowerLimit() const { return lower_; }
    float upperLimit() const { return upper_; }
    void SetLimits(float lower, float upper);
    void SetUseLimits(bool use);

    // How far along its line from the anchor the body is now.
    float jointTranslation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody2D;

    // Body side: its b2Body was made, or is about to go (taking the Box2D joint with it).
    void BodyCreated(Rigidbody2D& body);
    void BodyDestroyed() { joint_ = nullptr; }
    void Rebuild();
    void DestroyJoint();

    float angle_ = 0.0f;
    std::optional<Vector2> anchor_;
    bool useLimits_ = false;
    float lower_ = 0.0f;
    float upper_ = 0.0f;
    b2PrismaticJoint* joint_ = nullptr;
};

}  // namespace zv

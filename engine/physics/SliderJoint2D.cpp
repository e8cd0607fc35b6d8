/*
 * Ties a body to the world's ground body with a Box2D prismatic joint. The settings live here, and
 * BodyCreated makes the joint from them once the component is enabled and the body exists,
 * whichever comes second. Changing the line rebuilds the joint; changing the limits adjusts it in
 * place.
 */
#include "engine/physics/SliderJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Box2DSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace zv {

void SliderJoint2D::SetAngle(float degrees) {
    angle_ = degrees;
    Rebuild();
}

void SliderJoint2D::SetAnchor(Vector2 worldPoint) {
    anchor_ = worldPoint;
    Rebuild();
}

void SliderJoint2D::SetLimits(float lower, float upper) {
    // The negated test also refuses NaN.
    if (!(lower <= upper)) {
        Log::Error("[SliderJoint2D::SetLimits] The lower limit {} is above the upper {} on '{}'", lower,
                   upper, name());
        return;
    }
    lower_ = lower;
    upper_ = upper;
    useLimits_ = true;
    if (joint_ == nullptr) return;
    joint_->SetLimits(lower, upper);
    joint_->EnableLimit(true);
}

void SliderJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint_ != nullptr) joint_->EnableLimit(use);
}

float SliderJoint2D::jointTranslation() const {
    return joint_ != nullptr ? joint_->GetJointTranslation() : 0.0f;
}

void SliderJoint2D::OnEnable() {
    auto* body = GetComponent<Rigidbody2D>();
    if (body == nullptr) {
        Log::Warning("[SliderJoint2D::OnEnable] '{}' has no Rigidbody2D to hold", name());
        return;
    }
    if (body->body_ != nullptr) BodyCreated(*body);
}

void SliderJoint2D::OnDisable() {
    DestroyJoint();
}

void SliderJoint2D::BodyCreated(Rigidbody2D& body) {
    if (!isActiveAndEnabled() || body.body_ == nullptr || body.world_ == nullptr) return;
    // Removes any earlier joint first, so that a rebuild does not leave two.
    DestroyJoint();
    // The first position is kept as the anchor, so a rebuild stays on the same line and origin
    // even after the body has slid along it.
    if (!anchor_) anchor_ = body.position();
    const float radians = angle_ * Mathf::Deg2Rad;
    b2PrismaticJointDef def;
    // The cosine and sine give the line's unit direction: 90 degrees gives about (0, 1).
    def.Initialize(&body.world_->GroundBody(), body.body_, ToB2(*anchor_),
                   {std::cos(radians), std::sin(radians)});
    def.enableLimit = useLimits_;
    def.lowerTranslation = lower_;
    def.upperTranslation = upper_;
    joint_ = static_cast<b2PrismaticJoint*>(body.world_->box2d().CreateJoint(&def));
}

void SliderJoint2D::Rebuild() {
    if (joint_ == nullptr) return;
    if (auto* body = GetComponent<Rigidbody2D>()) BodyCreated(*body);
}

void SliderJoint2D::DestroyJoint() {
    if (joint_ == nullptr) return;
    joint_->GetBodyB()->GetWorld()->DestroyJoint(joint_);
    joint_ = nullptr;
}

}  // namespace zv

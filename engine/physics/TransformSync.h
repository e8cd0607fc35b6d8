#pragma once

#include "engine/physics/Affine2D.h"

namespace zv {

class Transform;

// How the physics layer reads Transforms: cheap change stamps and the 2D pose of an object.

// Changes whenever `t` or one of its parents up to `stop` (exclusive; nullptr: the root) changes
// or is re-parented: a hash of each transform's identity and version.
unsigned long long ChainStamp(const Transform& t, const Transform* stop = nullptr);

// World position (x, y) and rotation about z (radians) of a transform.
struct Pose2D {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    bool operator==(const Pose2D&) const = default;
};
Pose2D WorldPose(const Transform& t);

// The object's local space mapped into the space of a body at `bodyPose`.
Affine2D ToBodySpace(const Transform& t, const Pose2D& bodyPose);

// Writes a body's pose to the transform: x and y of the world position (z kept) and, when
// `withAngle`, the z rotation (x and y rotations kept).
void WritePose(Transform& t, const Pose2D& pose, bool withAngle);

}  // namespace zv

/*
 * Turns a Transform hierarchy into a change stamp and 2D poses, and writes poses back. Transforms
 * use degrees and poses radians, so the conversion happens here.
 */
#include "engine/physics/TransformSync.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace zv {

unsigned long long ChainStamp(const Transform& t, const Transform* stop) {
    // FNV-1a over (address, version) of each link: a re-parent changes the links, a move the version.
    unsigned long long h = 1469598103934665603ull;
    // Multiplying after each xor makes the order of the links count.
    auto mix = [&h](unsigned long long v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (const Transform* p = &t; p != nullptr && p != stop; p = p->parent()) {
        mix(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
        mix(p->version());
    }
    return h;
}

Pose2D WorldPose(const Transform& t) {
    const Vector3 p = t.position();
    return {p.x, p.y, t.eulerAngles().z * Mathf::Deg2Rad};
}

Affine2D ToBodySpace(const Transform& t, const Pose2D& bodyPose) {
    const Affine2D world = Affine2D::FromMatrix(t.localToWorldMatrix());
    // Undoing the body's pose leaves the object relative to it: a body at (5, 0) and an object at
    // (7, 0), both unrotated, give an offset of (2, 0).
    return Affine2D::Pose(bodyPose.x, bodyPose.y, bodyPose.angle).InverseRigid() * world;
}

void WritePose(Transform& t, const Pose2D& pose, bool withAngle) {
    const Vector3 p = t.position();
    t.SetPosition({pose.x, pose.y, p.z});
    if (withAngle) {
        const Vector3 e = t.eulerAngles();
        t.SetEulerAngles({e.x, e.y, pose.angle * Mathf::Rad2Deg});
    }
}

}  // namespace zv

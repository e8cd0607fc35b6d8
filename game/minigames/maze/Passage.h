#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class Transform;
}

// A tunnel end: a trigger area that moves every body entering it to `connection`, a point just
// outside the other end's area, so the body comes out there and is never sent back.
class Passage final : public zv::Component {
public:
    zv::Ref<zv::Transform> connection;

    void OnTriggerEnter2D(zv::Collider2D* other) override;
};

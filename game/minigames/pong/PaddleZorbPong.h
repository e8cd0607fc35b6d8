#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class Rigidbody2D;
}

// What both paddles share: their body, which slides up and down on its line, and the way back to
// the middle at every round.
class PaddleZorbPong : public zv::Component {
public:
    float speed = 8.0f;  // the computer's push
    zv::Ref<zv::Rigidbody2D> rigidbody;

    // At rest, back at the middle height (its x stays).
    void ResetPosition();

    void Awake() override;
};

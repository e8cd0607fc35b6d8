#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class GameManagerVimoBird;

// The flyer: a kick sets its upward speed, gravity pulls it down, it rolls with its vertical
// speed, and touching an obstacle ends the play while a scoring area scores. It moves itself
// (not the physics); its body only reports what it touches. Units per second.
class PlayerVimoBird final : public zv::Component {
public:
    zv::Ref<GameManagerVimoBird> gameManagerVimoBird;
    float strength = 5.0f;   // upward speed a kick gives
    float gravity = -9.81f;  // units per second squared
    float tilt = 5.0f;       // degrees of roll per unit of vertical speed
    zv::Vector3 direction;   // the velocity

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(zv::Collider2D* other) override;
};

#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// A pellet of the maze: a trigger area the player eats by entering it.
class Pellet : public zv::Component {
public:
    std::int32_t points = 1;

    virtual void Eat();

    void OnTriggerEnter2D(zv::Collider2D* other) override;
};

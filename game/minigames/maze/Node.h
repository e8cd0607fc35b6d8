#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"

#include <vector>

// A junction, corner or dead end of the maze: a trigger area on a tile centre with the exits it
// has. Bodies that enter it may turn there.
class Node final : public zv::Component {
public:
    // ---- scene data ----
    bool up = false, down = false, left = false, right = false;
    zv::LayerMask obstacleLayer;  // not used: the exits are the scene's word, not a wall test

    // Up, down, left, right, in this order, each when the node has that exit.
    std::vector<zv::Vector2> availableDirections;

    bool Offers(zv::Vector2 d) const;
    zv::Vector2 Position() const;

    // Made when the node wakes, so a body that starts inside it can turn in the first step.
    void Awake() override;
};

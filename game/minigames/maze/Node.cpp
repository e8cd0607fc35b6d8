/*
 * Turns the four exit flags into a list of directions on waking, which Offers then searches when a
 * body asks to turn.
 */
#include "game/minigames/maze/Node.h"

#include "engine/core/GameObject.h"
#include "game/minigames/maze/Directions.h"

#include <algorithm>

void Node::Awake() {
    // Emptied first, so that running this again does not list an exit twice.
    availableDirections.clear();
    const struct {
        bool open;
        zv::Vector2 direction;
    } exits[] = {{up, game::maze::kUp},
                 {down, game::maze::kDown},
                 {left, game::maze::kLeft},
                 {right, game::maze::kRight}};
    for (const auto& exit : exits)
        if (exit.open) availableDirections.push_back(exit.direction);
}

bool Node::Offers(zv::Vector2 d) const {
    return std::find(availableDirections.begin(), availableDirections.end(), d) != availableDirections.end();
}

zv::Vector2 Node::Position() const {
    return transform()->position().xy();
}

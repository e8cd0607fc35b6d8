#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace game::art {

class ArtKit;

// A development aid: lays sprites out in rows on a neutral checkered ground, each shrunk to fit
// a `cell`-pixel square, so the whole kit can be judged at a glance.
class ContactSheet {
public:
    using Sprites = std::vector<std::shared_ptr<zv::Sprite>>;
    struct Group {
        std::string name;
        Sprites sprites;
        int columns;
    };

    static std::shared_ptr<zv::Texture> Build(const Sprites& sprites, int columns, int cell = 160);
    // Every picture of the kit in groups (interface, items, portraits of the whole catalogue,
    // avatars and grounds, mini-games), painting whatever the kit has not made yet.
    static std::vector<Group> WholeKit(ArtKit& kit);
};

}  // namespace game::art

#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace game::art {

// Lays sprites out in rows on a neutral checkered ground, each shrunk to fit a `cell`-pixel
// square, so the whole kit can be judged at a glance (a development aid).
class ContactSheet {
public:
    static std::shared_ptr<zv::Texture> Build(const std::vector<std::shared_ptr<zv::Sprite>>& sprites,
                                              int columns, int cell = 160);
};

}  // namespace game::art

#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace zv {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace zv

// Building a mini-game's playfield. World units; pictures are drawn at their sprites' own size
// (pixels / pixelsPerUnit) times their object's scale.
namespace game::playfield {

// An object under `parent`, at `at` in its space, scaled evenly by `scale`.
zv::GameObject* Child(zv::Transform* parent, const std::string& name, zv::Vector2 at, float scale = 1.0f);
// A picture drawn at its object, in draw order `order` (higher on top).
zv::SpriteRenderer* Picture(zv::GameObject* object, std::shared_ptr<zv::Sprite> sprite, int order);
// The picture stretched to `size` (before the object's scale), its borders kept.
zv::SpriteRenderer* SlicedPicture(zv::GameObject* object, std::shared_ptr<zv::Sprite> sprite, int order,
                                  zv::Vector2 size);
// A strip `size` large centred at `centre` under `parent`, copies of `sprite` side by side, each
// scaled to the strip's height: scenery that tiles in width. A strip scrolls by its tile offset.
zv::SpriteRenderer* TiledStrip(zv::Transform* parent, const std::string& name,
                               std::shared_ptr<zv::Sprite> sprite, zv::Vector2 centre, zv::Vector2 size,
                               int order);

}  // namespace game::playfield

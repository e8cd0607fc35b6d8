/*
 * Creates playfield objects and gives them sprite renderers. The sliced and tiled variants go
 * through Picture and then change the draw mode and size.
 */
#include "game/scenes/MiniGameWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game::playfield {

// The position is local to the parent, and z keeps a scale of 1 because only the flat picture is
// scaled.
zv::GameObject* Child(zv::Transform* parent, const std::string& name, zv::Vector2 at, float scale) {
    zv::GameObject* child = zv::GameObject::Create(name, parent);
    child->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    child->transform()->SetLocalScale({scale, scale, 1.0f});
    return child;
}

zv::SpriteRenderer* Picture(zv::GameObject* object, std::shared_ptr<zv::Sprite> sprite, int order) {
    auto* renderer = object->AddComponent<zv::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

zv::SpriteRenderer* SlicedPicture(zv::GameObject* object, std::shared_ptr<zv::Sprite> sprite, int order,
                                  zv::Vector2 size) {
    zv::SpriteRenderer* renderer = Picture(object, std::move(sprite), order);
    renderer->SetDrawMode(zv::SpriteDrawMode::Sliced);
    renderer->SetSize(size);
    return renderer;
}

zv::SpriteRenderer* TiledStrip(zv::Transform* parent, const std::string& name,
                               std::shared_ptr<zv::Sprite> sprite, zv::Vector2 centre, zv::Vector2 size,
                               int order) {
    // Must be read before the sprite is moved away below. The sprite must not be null, and its
    // height, its pixelsPerUnit and size.y must not be zero.
    const float copyHeight = static_cast<float>(sprite->height) / sprite->pixelsPerUnit;
    const float scale = size.y / copyHeight;
    zv::SpriteRenderer* strip = Picture(Child(parent, name, centre, scale), std::move(sprite), order);
    strip->SetDrawMode(zv::SpriteDrawMode::Tiled);
    // The object's scale multiplies this size, so the width is divided by it first. A 256-pixel
    // sprite at 100 pixels per unit is 2.56 high; for a strip of 10 by 5.12 the scale is 2, the
    // drawn size is 5 by 2.56, and on screen it is 10 by 5.12 again.
    strip->SetSize({size.x / scale, copyHeight});
    return strip;
}

}  // namespace game::playfield

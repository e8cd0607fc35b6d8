#pragma once

#include "engine/core/Vector2.h"

namespace zv {
class GameObject;
class RectTransform;
}  // namespace zv

// Placing widgets on the portrait screen. Sizes in pixels of the 1080 × 1920 reference screen;
// positions from the parent's top-left corner, y downwards, as a layout drawing gives them.
namespace game::widgets {

inline constexpr float kScreenWidth = 1080.0f;
inline constexpr float kScreenHeight = 1920.0f;
inline constexpr float kMargin = 40.0f;

zv::RectTransform* TopLeft(zv::GameObject* object, float x, float y, zv::Vector2 size);
// Centred horizontally in the parent, its top `y` below the parent's top.
zv::RectTransform* TopCentre(zv::GameObject* object, float y, zv::Vector2 size);

}  // namespace game::widgets

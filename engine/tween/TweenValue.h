#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <concepts>

namespace zv {

// The value types a tween can move: float, Vector2, Vector3 (positions, Euler angles, scales) and Color.
template <typename T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

}  // namespace zv

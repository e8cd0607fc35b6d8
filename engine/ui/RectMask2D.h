#pragma once

#include "engine/core/Component.h"

namespace zv {

// Clips everything below it to its rectangle, for drawing and for pointer hits (a scroll view's
// viewport).
class RectMask2D : public Component {};

}  // namespace zv

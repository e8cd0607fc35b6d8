#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Paint.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Shape.h"

namespace game::art {

// The painting vocabulary of every recipe, by its short names.
using zv::Color;
using zv::Paint;
using zv::PixelCanvas;
using zv::Shape;
using zv::Vector2;

}  // namespace game::art

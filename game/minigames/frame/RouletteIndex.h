#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Assets::Scripts::Games::Roulette {

// One sector of the reward roulette: the multiplier it pays when the pointer is over it. Its
// rectangle (the object's RectTransform) is the area the pointer is tested against.
class RouletteIndex final : public zv::Component {
public:
    std::int32_t _index = 0;  // scene data

    std::int32_t GetIndex() const { return _index; }
};

}  // namespace Assets::Scripts::Games::Roulette

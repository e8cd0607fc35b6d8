#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace zv {
class Text;
}

namespace Assets::Scripts::Games::Roulette {

class RoulettePointer;

// The multiplier roulette of the reward panel: a pointer swings over a row of sectors, and the
// value of the sector it last entered is shown as "x" + value. The reward buttons take that value
// and the pointer stops a moment later.
class Roulette final : public zv::Component {
public:
    // Scene data.
    std::vector<zv::Ref<zv::Text>> _multiplyRewardIndexText;
    zv::Ref<RoulettePointer> _pointer;

    // The current value (0 until the pointer has entered a sector); the pointer stops 0.05 s
    // later, so the value returned is the one under the pointer at the press.
    std::int32_t GetMultiplyRewardIndex();
    // Stores the value and writes "x" + value into every label.
    void SetIndex(std::int32_t index);
    std::int32_t index() const { return _index; }

    static constexpr float kStopDelaySeconds = 0.05f;

private:
    std::int32_t _index = 0;
};

}  // namespace Assets::Scripts::Games::Roulette

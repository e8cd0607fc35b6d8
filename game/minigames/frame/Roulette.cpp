/*
 * Holds the multiplier that the pointer pushes in through SetIndex, shows it on the labels and
 * hands it to the caller while asking the pointer to stop.
 */
#include "game/minigames/frame/Roulette.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/RoulettePointer.h"

namespace Assets::Scripts::Games::Roulette {

std::int32_t Roulette::GetMultiplyRewardIndex() {
    // Copied before the stop is requested: the pointer goes on following sectors until the delay
    // has run out and may still change _index.
    const std::int32_t value = _index;
    if (_pointer) {
        _pointer->PointerStopTimer(kStopDelaySeconds);
    } else {
        zv::Log::Error("[Roulette::GetMultiplyRewardIndex] The roulette has no pointer to stop");
    }
    return value;
}

void Roulette::SetIndex(std::int32_t index) {
    _index = index;
    const std::string label = "x" + std::to_string(index);
    for (const zv::Ref<zv::Text>& text : _multiplyRewardIndexText)
        if (text) text->SetText(label);
}

}  // namespace Assets::Scripts::Games::Roulette

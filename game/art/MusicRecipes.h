#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace game::art {

// The two looping tunes: a sunny menu tune and a driving game tune, each exactly eight bars long
// so the loop comes round without a seam. The game tune comes in a flavour per mini-game
// (key, tempo and lead voice differ).
struct MusicRecipes {
    static constexpr int kGameTuneVariants = 5;
    static std::shared_ptr<zv::AudioClip> MenuTune();
    static std::shared_ptr<zv::AudioClip> GameTune(int variant);
};

}  // namespace game::art

#pragma once

#include "engine/audio/AudioClip.h"
#include "game/art/PortraitArt.h"

#include <memory>

namespace game::art {

// Melodic stings: the case-reveal fanfare of each rarity, each grander than the one below
// (longer, more voices, more sparkle), and the start-up jingle.
struct FanfareRecipes {
    static std::shared_ptr<zv::AudioClip> Fanfare(Rarity rarity);
    static std::shared_ptr<zv::AudioClip> StartupJingle();
};

}  // namespace game::art

#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace game::art {

// The jump game's effects, synthesised: the trampoline's spring, a breaking platform's crack, an
// enemy's shot and an enemy stomped flat.
struct JumpSoundRecipes {
    static std::shared_ptr<zv::AudioClip> Spring();
    static std::shared_ptr<zv::AudioClip> Crack();
    static std::shared_ptr<zv::AudioClip> Shot();
    static std::shared_ptr<zv::AudioClip> Stomp();
};

}  // namespace game::art

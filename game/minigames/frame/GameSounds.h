#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/art/SoundKit.h"

namespace Assets::Scripts::Games {

// One shot of a sound effect on a game's effects source (the frame's; nothing when there is none).
inline void PlayEffect(const zv::Ref<zv::AudioSource>& source, game::art::Sound sound) {
    if (source) source->PlayOneShot(game::art::SoundKit::Shared().Clip(sound));
}

}  // namespace Assets::Scripts::Games

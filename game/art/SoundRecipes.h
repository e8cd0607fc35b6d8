#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace game::art {

// The game's short sound effects, synthesised. Each is normalised to a peak that sets its
// loudness against the others (interface sounds quieter than rewards).
struct SoundRecipes {
    static std::shared_ptr<zv::AudioClip> UiClick();
    static std::shared_ptr<zv::AudioClip> CoinPickup();
    static std::shared_ptr<zv::AudioClip> GemSparkle();
    // The case screen: the case popping into view, bursting open, the brawler spinning in.
    static std::shared_ptr<zv::AudioClip> CaseAppear();
    static std::shared_ptr<zv::AudioClip> CaseOpen();
    static std::shared_ptr<zv::AudioClip> BrawlerFlip();
    // A silly babbling voice.
    static std::shared_ptr<zv::AudioClip> StupidVoice();
    static std::shared_ptr<zv::AudioClip> GameOver();
    static std::shared_ptr<zv::AudioClip> Jump();
    static std::shared_ptr<zv::AudioClip> Hit();
    // The arcade games: a wing beat, a point scored, a ball off a paddle or a wall.
    static std::shared_ptr<zv::AudioClip> Flap();
    static std::shared_ptr<zv::AudioClip> Point();
    static std::shared_ptr<zv::AudioClip> Bounce();
};

}  // namespace game::art

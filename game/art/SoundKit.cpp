/*
 * Hands out sound clips, making each one the first time it is asked for and keeping it in a cache.
 * Clip, Fanfare and GameTune turn their request into a whole-number key, a maker function and its
 * argument; Get then returns the stored clip or calls the maker and stores the result. Kinds of
 * sound share one cache, so their key ranges must not overlap.
 */
#include "game/art/SoundKit.h"

#include "game/art/FanfareRecipes.h"
#include "game/art/JumpSoundRecipes.h"
#include "game/art/MazeSoundRecipes.h"
#include "game/art/MusicRecipes.h"
#include "game/art/SoundRecipes.h"

namespace game::art {

namespace {

// Cache keys: effects by their enumerator, then the fanfares, then the game tunes.
constexpr int kFanfareKeys = 100;
// Effect enumerators must stay below 100. Fanfares take 101 to 104 and game tunes 200 to 204.
constexpr int kGameTuneKeys = 200;

// Takes an int because Get accepts only one function signature, and casts it back here. Leaving
// out a default label lets a compiler warn when a new enumerator has no case.
std::shared_ptr<zv::AudioClip> MakeSound(int sound) {
    switch (static_cast<Sound>(sound)) {
        case Sound::UiClick:
            return SoundRecipes::UiClick();
        case Sound::CoinPickup:
            return SoundRecipes::CoinPickup();
        case Sound::GemSparkle:
            return SoundRecipes::GemSparkle();
        case Sound::CaseAppear:
            return SoundRecipes::CaseAppear();
        case Sound::CaseOpen:
            return SoundRecipes::CaseOpen();
        case Sound::BrawlerFlip:
            return SoundRecipes::BrawlerFlip();
        case Sound::StupidVoice:
            return SoundRecipes::StupidVoice();
        case Sound::GameOver:
            return SoundRecipes::GameOver();
        case Sound::Jump:
            return SoundRecipes::Jump();
        case Sound::Hit:
            return SoundRecipes::Hit();
        case Sound::Flap:
            return SoundRecipes::Flap();
        case Sound::Point:
            return SoundRecipes::Point();
        case Sound::Bounce:
            return SoundRecipes::Bounce();
        case Sound::StartupJingle:
            return FanfareRecipes::StartupJingle();
        case Sound::MenuTune:
            return MusicRecipes::MenuTune();
        case Sound::MazePellet:
            return MazeSoundRecipes::Pellet();
        case Sound::MazePowerPellet:
            return MazeSoundRecipes::PowerPellet();
        case Sound::MazeGhostEaten:
            return MazeSoundRecipes::GhostEaten();
        case Sound::MazeCaught:
            return MazeSoundRecipes::Caught();
        case Sound::MazeBoardRefilled:
            return MazeSoundRecipes::BoardRefilled();
        case Sound::Spring:
            return JumpSoundRecipes::Spring();
        case Sound::Crack:
            return JumpSoundRecipes::Crack();
        case Sound::Shot:
            return JumpSoundRecipes::Shot();
        case Sound::Stomp:
            return JumpSoundRecipes::Stomp();
    }
    // Reached only by values without a case, so the caller still gets a clip.
    return SoundRecipes::UiClick();
}

std::shared_ptr<zv::AudioClip> MakeFanfare(int rarity) {
    return FanfareRecipes::Fanfare(static_cast<Rarity>(rarity));
}

}  // namespace

SoundKit& SoundKit::Shared() {
    static SoundKit kit;
    return kit;
}

// The key and argument are separate because keys carry an offset: the Epic fanfare has key 102 but
// passes 2 to its maker.
std::shared_ptr<zv::AudioClip> SoundKit::Get(int key, std::shared_ptr<zv::AudioClip> (*make)(int),
                                             int argument) {
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // The maker runs only after a failed lookup, so repeated requests cost no new rendering.
    return cache_.emplace(key, make(argument)).first->second;
}

std::shared_ptr<zv::AudioClip> SoundKit::Clip(Sound sound) {
    return Get(static_cast<int>(sound), MakeSound, static_cast<int>(sound));
}

std::shared_ptr<zv::AudioClip> SoundKit::Fanfare(Rarity rarity) {
    // None shares Default's fanfare and its key, 101, so the clip is not made twice.
    const int r = rarity == Rarity::None ? static_cast<int>(Rarity::Default) : static_cast<int>(rarity);
    return Get(kFanfareKeys + r, MakeFanfare, r);
}

std::shared_ptr<zv::AudioClip> SoundKit::GameTune(int game) {
    // Wrapping before building the key lets games 2 and 7 share key 202. It also keeps negative
    // numbers out of the fanfares' range: -1 becomes 4, not key 199.
    const int variant = ((game % MusicRecipes::kGameTuneVariants) + MusicRecipes::kGameTuneVariants) %
                        MusicRecipes::kGameTuneVariants;
    return Get(kGameTuneKeys + variant, MusicRecipes::GameTune, variant);
}

}  // namespace game::art

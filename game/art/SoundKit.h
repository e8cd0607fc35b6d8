#pragma once

#include "engine/audio/AudioClip.h"
#include "game/art/PortraitArt.h"

#include <memory>
#include <unordered_map>

namespace game::art {

enum class Sound {
    UiClick,
    CoinPickup,
    GemSparkle,
    CaseAppear,
    CaseOpen,
    BrawlerFlip,
    StupidVoice,
    GameOver,
    Jump,
    Hit,
    Flap,
    Point,
    Bounce,
    Spring,
    Crack,
    Shot,
    Stomp,
    StartupJingle,
    MenuTune,
    MazePellet,
    MazePowerPellet,
    MazeGhostEaten,
    MazeCaught,
    MazeBoardRefilled,
};

// Every sound of the game, made on first use and kept. A clip knows its length at once and is
// synthesised only when a sound device first needs its samples, on a worker (the tunes take a few
// tens of milliseconds each; effects a millisecond or two); headless nothing is synthesised. Main
// thread only.
class SoundKit {
public:
    static SoundKit& Shared();

    std::shared_ptr<zv::AudioClip> Clip(Sound sound);
    // The case-reveal fanfare of a rarity (Default for None).
    std::shared_ptr<zv::AudioClip> Fanfare(Rarity rarity);
    // The looping tune of mini-game `game` (0 to 4, in the order of the mini-game menu).
    std::shared_ptr<zv::AudioClip> GameTune(int game);

private:
    std::shared_ptr<zv::AudioClip> Get(int key, std::shared_ptr<zv::AudioClip> (*make)(int), int argument);
    std::unordered_map<int, std::shared_ptr<zv::AudioClip>> cache_;
};

}  // namespace game::art

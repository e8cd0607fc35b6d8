#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class AudioSource;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace zv

namespace Assets::Scripts {
class BrawlersSpritesInfo;
}
namespace Assets::Scripts::Games {
class DeathMenuController;
}

class PlayerVimoBird;

// The bird game's frame: the score and the best, a pending gem every tenth point and a coin every
// other fifth, the start of the play (at once, or from the help panel on the first visit) and its
// end when the flyer touches an obstacle.
class GameManagerVimoBird final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<zv::GameObject> menuInfo;     // the first-play help panel
    zv::Ref<zv::GameObject> canvasScore;  // the score overlay
    zv::Ref<zv::GameObject> bird;         // the flyer's object
    zv::Ref<zv::Text> scoreTextMenu, bestScoreTextMenu, gemsTextMenu, coinsTextMenu;
    zv::Ref<PlayerVimoBird> player;
    zv::Ref<zv::SpriteRenderer> _flyerImage;  // shows the current brawler
    zv::Ref<Assets::Scripts::BrawlersSpritesInfo> _brawlers;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;
    zv::Ref<zv::AudioSource> _effects;

    // Set at game over; every moving part stops.
    bool IsGameOver = false;

    static constexpr const char* kScoreKey = "VimoBirdScore";
    static constexpr const char* kBestScoreKey = "VimoBirdBestScore";
    static constexpr int kTargetFrameRate = 60;

    void Init();
    // The play begins: time runs, the flyer shows and flies, pairs left from before go back to
    // their pool. Also what the help panel's start runs.
    void Play();
    void IncreaseScore();
    void ShowCurrency();
    void GameOver();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

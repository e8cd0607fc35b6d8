#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {
class AudioSource;
class Text;
class Transform;
}  // namespace zv

namespace Assets::Scripts::Games {
class DeathMenuController;
}

class Ghost;
class Pellet;
class PowerPellet;
class ZorbManCamera;
class ZorbManPlayer;

// The rules of the maze game: three lives, a point per pellet, ghosts worth more the more of them
// one power pellet eats, a pending gem for every 40 points, the board refilled when it is empty,
// the round started again 3 s after a life is lost, and the end of the play with the last life.
// One per scene, reached through Instance().
class GameManager final : public zv::Component {
public:
    // The scene's manager; a second one made while the first lives destroys itself.
    static GameManager* Instance() { return instance_.Get(); }

    // ---- scene data ----
    zv::Ref<ZorbManCamera> zorbManCamera;
    std::vector<zv::Ref<Ghost>> ghosts;
    zv::Ref<ZorbManPlayer> zorbMan;
    zv::Ref<zv::Transform> pellets;  // every pellet and power pellet is a child of it
    zv::Ref<zv::Text> scoreText, bestScoreText, gemsText, livesText;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;
    // Every event of the board sounds: from this source, one clip each.
    struct Sounds {
        zv::Ref<zv::AudioSource> source;
        std::shared_ptr<zv::AudioClip> pellet, powerPellet, ghostEaten, death, refill, gem, gameOver;
    } _sounds;

    // ---- state ----
    std::int32_t ghostMultiplier = 1;
    std::int32_t score = 0;
    std::int32_t lives = 0;
    // Raised when the pursuit target ahead of the player moves.
    zv::HandlerList<> OnTriggerTargetChanged;

    static constexpr std::int32_t kLives = 3;
    static constexpr std::int32_t kPointsPerGem = 40;
    static constexpr float kRoundResetSeconds = 3.0f;
    static constexpr const char* kScoreKey = "MiniGame3Score";
    static constexpr const char* kBestScoreKey = "MiniGame3BestScore";
    static constexpr const char* kGemsKey = "ZorbManGems";

    void ZorbManEaten();
    void GhostEaten(Ghost* ghost);
    void PelletEaten(Pellet* pellet);
    void PowerPelletEaten(PowerPellet* pellet);
    // Ends the play: the frame's game over, then the ghosts go.
    void GameOver();

    void Awake() override;
    void Start() override;

private:
    void NewGame();
    void NewRound();
    void ResetState();
    void SetScore(std::int32_t s);
    void SetLives(std::int32_t n);
    void ResetGhostMultiplier() { ghostMultiplier = 1; }
    void AwardGem();
    bool HasActivePellets() const;
    void Play(const std::shared_ptr<zv::AudioClip>& clip) const;

    static zv::Ref<GameManager> instance_;
    zv::RoutineId _roundReset = 0;
    zv::RoutineId _multiplierReset = 0;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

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

class BallZorbPong;
class PaddleZorbPong;

// Pong's frame: rounds launched from the centre, both scores of this scene's play, a pending gem
// at every fourth player point and a coin at every other even one, a won set at every tenth
// player point (the play goes on after it) and the lost play at the computer's tenth.
class GameManagerZorbPong final : public zv::Component {
public:
    // ---- scene data ----
    zv::Ref<BallZorbPong> ball;
    zv::Ref<PaddleZorbPong> playerPaddle, computerPaddle;
    zv::Ref<zv::Text> playerScoreText, computerScoreText;
    zv::Ref<zv::GameObject> paddle_one, paddle_two, ball_obj;
    zv::Ref<zv::Text> bestScoreTextMenu, gemsTextMenu, coinsTextMenu;
    zv::Ref<zv::GameObject> menuInfo, canvasScore;
    zv::Ref<zv::SpriteRenderer> _ballImage;  // shows the current brawler
    zv::Ref<Assets::Scripts::BrawlersSpritesInfo> _brawlers;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;
    zv::Ref<zv::AudioSource> _effects;

    // This scene's play; reset only by loading the scene again.
    std::int32_t playerScore = 0;
    std::int32_t computerScore = 0;

    static constexpr const char* kScoreKey = "ZorbPongScore";
    static constexpr const char* kBestScoreKey = "ZorbPongBestScore";
    static constexpr std::int32_t kSetPoints = 10;  // player points of a won set
    static constexpr std::int32_t kLosingPoints = 10;

    void Init();
    void NewGame();
    // The ball and the paddles back to the middle, the ball launched; also what continues the play
    // after a won set.
    void StartRound();
    void PlayerScores();
    void ComputerScores();
    void SetPlayerScore(std::int32_t score);
    void SetComputerScore(std::int32_t score);
    void GameOver(bool isLose);
    void ShowCurrency();

    void Start() override;
    void OnDestroy() override;
};

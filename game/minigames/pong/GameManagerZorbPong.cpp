/*
 * Runs a pong play from launch to end: Start checks the scene and calls Init, which clears the
 * counters and begins the first round. Each point then goes through PlayerScores or
 * ComputerScores, which relaunch the ball and pass the new total to a score setter. The setters
 * hold the rules for rewards and endings, and every ending goes through GameOver to the death
 * menu.
 */
#include "game/core/SceneRefs.h"
#include "game/minigames/pong/GameManagerZorbPong.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/GameSounds.h"
#include "game/minigames/pong/BallZorbPong.h"
#include "game/minigames/pong/PaddleZorbPong.h"

#include <string>

using game::Show;

void GameManagerZorbPong::Start() {
    // Init, the score setters and GameOver use the death menu without checking it, so nothing may
    // start when it is missing.
    if (!_deathMenuController || !ball || !playerPaddle || !computerPaddle) {
        zv::Log::Error(
            "[GameManagerZorbPong::Start] The death menu, the ball or a paddle is missing: no play");
        return;
    }
    Init();
    _deathMenuController->OnCurrencyChangeHandler.Add(this, &GameManagerZorbPong::ShowCurrency);
    // A forced end is the computer's win.
    _deathMenuController->SetGameOverAction(this, [this] {
        _deathMenuController->IsGameOver = true;
        GameOver(true);
    });
}

// The frame has applied the first-play rule already (help and stopped time, or the play at once).
void GameManagerZorbPong::Init() {
    if (_ballImage && _brawlers) _ballImage->SetSprite(_brawlers->GetBrawlersSprite());
    // Must come before the stored score is zeroed below, while the key still holds the previous
    // play's result.
    const std::int32_t best = _deathMenuController->BringBestUpToLastScore();
    _deathMenuController->Gems = 0;
    _deathMenuController->Coins = 0;
    zv::Prefs::SetInt(kScoreKey, 0);
    if (bestScoreTextMenu) bestScoreTextMenu->SetText("Рекорд: " + std::to_string(best));
    NewGame();
}

void GameManagerZorbPong::NewGame() {
    SetPlayerScore(0);
    SetComputerScore(0);
    StartRound();
}

void GameManagerZorbPong::StartRound() {
    Show(ball_obj, true);
    Show(canvasScore, true);
    if (playerPaddle) playerPaddle->ResetPosition();
    if (computerPaddle) computerPaddle->ResetPosition();
    if (ball) {
        ball->ResetPosition();
        ball->AddStartingForce();
    }
}

// The ball is relaunched before the score changes, also on the point that ends a set.
void GameManagerZorbPong::PlayerScores() {
    Assets::Scripts::Games::PlayEffect(_effects, game::art::Sound::Point);
    StartRound();
    SetPlayerScore(playerScore + 1);
}

void GameManagerZorbPong::ComputerScores() {
    Assets::Scripts::Games::PlayEffect(_effects, game::art::Sound::Hit);
    StartRound();
    SetComputerScore(computerScore + 1);
}

void GameManagerZorbPong::SetPlayerScore(std::int32_t score) {
    zv::Prefs::SetInt(kScoreKey, score);
    // Zero is excluded because 0 % 4 is 0 and the reset in NewGame would pay a gem. Up to ten,
    // points 2, 6 and 10 give a coin, 4 and 8 a gem.
    if (score != 0 && score % 4 == 0) {
        _deathMenuController->AddGems(1);
    } else if (score != 0 && score % 2 == 0) {
        _deathMenuController->AddCoins(1);
    }
    if (zv::Prefs::GetInt(kBestScoreKey) < score) zv::Prefs::SetInt(kBestScoreKey, score);
    ShowCurrency();
    playerScore = score;
    if (playerScoreText) playerScoreText->SetText(std::to_string(score));
    // Comes last, so the score, the best score and the rewards are already stored when the play is
    // handed over. Point 10 pays its coin and then ends the set.
    if (score != 0 && score % kSetPoints == 0) GameOver(false);
}

void GameManagerZorbPong::SetComputerScore(std::int32_t score) {
    computerScore = score;
    if (computerScoreText) computerScoreText->SetText(std::to_string(score));
    if (score >= kLosingPoints) {
        // Set only for a loss or a forced end; a won set reaches GameOver without it.
        _deathMenuController->IsGameOver = true;
        GameOver(true);
    }
}

void GameManagerZorbPong::GameOver(bool isLose) {
    // Hides the ball that StartRound has just shown and launched for the point that ended the
    // play.
    Show(ball_obj, false);
    Show(canvasScore, false);
    _deathMenuController->EndPlay(!isLose);
}

void GameManagerZorbPong::ShowCurrency() {
    if (_deathMenuController) _deathMenuController->ShowPending(gemsTextMenu, coinsTextMenu);
}

void GameManagerZorbPong::OnDestroy() {
    if (_deathMenuController)
        _deathMenuController->OnCurrencyChangeHandler.Remove(this, &GameManagerZorbPong::ShowCurrency);
}

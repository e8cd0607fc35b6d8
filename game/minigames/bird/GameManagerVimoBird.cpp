#include "game/minigames/bird/GameManagerVimoBird.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/bird/PipesVimoBird.h"
#include "game/minigames/bird/PlayerVimoBird.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/GameSounds.h"

#include <string>

void GameManagerVimoBird::Awake() {
    zv::Application::SetTargetFrameRate(kTargetFrameRate);
}

void GameManagerVimoBird::Start() {
    Init();
}

void GameManagerVimoBird::Init() {
    if (!_deathMenuController || !player) {
        zv::Log::Error("[GameManagerVimoBird::Init] The death menu or the flyer is missing: no play");
        return;
    }
    _deathMenuController->OnCurrencyChangeHandler.Add(this, &GameManagerVimoBird::ShowCurrency);
    _deathMenuController->SetGameOverAction(this, [this] { GameOver(); });
    if (_flyerImage && _brawlers) _flyerImage->SetSprite(_brawlers->GetBrawlersSprite());

    // The best is brought up to the last play's score only here, when the game is entered again.
    const std::int32_t best = _deathMenuController->BringBestUpToLastScore();
    if (scoreTextMenu) scoreTextMenu->SetText("СЧЕТ: 0");
    _deathMenuController->Gems = 0;
    _deathMenuController->Coins = 0;
    zv::Prefs::SetInt(kScoreKey, 0);
    if (bestScoreTextMenu) bestScoreTextMenu->SetText("Рекорд: " + std::to_string(best));
    ShowCurrency();

    // The frame has shown the help (time stopped) on the first visit; the flyer waits hidden for
    // its start button.
    if (_deathMenuController->IsFirstPlay()) {
        if (bird) bird->SetActive(false);
    } else {
        Play();
    }
}

void GameManagerVimoBird::Play() {
    zv::Time::SetTimeScale(1.0f);
    if (bird) bird->SetActive(true);
    if (player) player->SetEnabled(true);
    // Pairs still flying go back to their pool: destroying them would leave the pool holding
    // dead entries.
    if (zv::Scene* scene = gameObject()->scene()) {
        for (const auto& root : scene->RootObjects())
            for (PipesVimoBird* pair : root->GetComponentsInChildren<PipesVimoBird>())
                pair->gameObject()->SetActive(false);
    }
}

void GameManagerVimoBird::IncreaseScore() {
    if (IsGameOver || !_deathMenuController) return;
    const int score = zv::Prefs::GetInt(kScoreKey) + 1;
    zv::Prefs::SetInt(kScoreKey, score);
    Assets::Scripts::Games::PlayEffect(_effects, game::art::Sound::Point);
    if (scoreTextMenu) scoreTextMenu->SetText("СЧЕТ: " + std::to_string(score));
    if (score % 10 == 0) {
        _deathMenuController->AddGems(1);
    } else if (score % 5 == 0) {
        _deathMenuController->AddCoins(1);
    }
    ShowCurrency();
}

void GameManagerVimoBird::ShowCurrency() {
    if (_deathMenuController) _deathMenuController->ShowPending(gemsTextMenu, coinsTextMenu);
}

void GameManagerVimoBird::GameOver() {
    // Two obstacles entered in one step end the play once.
    if (IsGameOver || !_deathMenuController) return;
    IsGameOver = true;
    Assets::Scripts::Games::PlayEffect(_effects, game::art::Sound::Hit);
    if (canvasScore) canvasScore->SetActive(false);
    _deathMenuController->EndPlay();
}

void GameManagerVimoBird::OnDestroy() {
    if (_deathMenuController)
        _deathMenuController->OnCurrencyChangeHandler.Remove(this, &GameManagerVimoBird::ShowCurrency);
}

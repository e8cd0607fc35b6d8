// The death menu's ways out: home to the main menu or the same game again, each crediting the
// pending earnings once (when its button passes true) and saving them at once. A scene is left
// once: later presses while the next scene loads are refused.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/SceneRefs.h"
#include "game/core/SceneTransitionManager.h"
#include "game/minigames/frame/DeathMenuController.h"

#include <fmt/format.h>

namespace Assets::Scripts::Games {

using game::Show;
using Services::DataService;

bool DeathMenuController::BeginLeaving(const char* operation) {
    if (_isLeaving) {
        zv::Log::Info("[DeathMenuController::{}] Already leaving: the press is ignored", operation);
        return false;
    }
    _isLeaving = true;
    return true;
}

void DeathMenuController::Credit(const char* operation) {
    DataService* data = game::Profile(fmt::format("DeathMenuController::{}", operation));
    if (data == nullptr) {
        zv::Log::Error("[DeathMenuController::{}] {} gems and {} coins are not credited", operation, Gems,
                       Coins);
        return;
    }
    data->AddGems(Gems);
    data->AddTotalNumberOfGems(Gems);
    data->AddCoins(Coins);
    data->AddTotalNumberOfCoins(Coins);
    data->SaveNow();
    zv::Log::Info("[DeathMenuController::{}] Credited {} gems and {} coins", operation, Gems, Coins);
}

void DeathMenuController::Leave(const std::string& sceneName) {
    if (SceneTransitionManager* transitions = game::Transitions("DeathMenuController::Leave")) {
        transitions->LoadSceneAsync(sceneName);
        return;
    }
    zv::SceneManager::LoadScene(sceneName);  // the way home must not close
}

void DeathMenuController::MainMenuButton(bool isLevelDone) {
    if (!BeginLeaving("MainMenuButton")) return;
    _isLoadMainMenu = true;
    PlayClick();
    if (isLevelDone) Credit("MainMenuButton");
    Show(_deathMenuReward, false);
    Show(_deathMenuDefault, false);
    Show(_pauseMenu, false);
    Show(_buyCouponsWindow, false);
    Show(_loadingScreen, true);
    zv::Time::SetTimeScale(1.0f);
    Leave(kMainScene);
}

void DeathMenuController::RepeatLevel(bool isLevelDone) {
    if (!BeginLeaving("RepeatLevel")) return;
    PlayClick();
    if (isLevelDone) Credit("RepeatLevel");
    Leave(zv::SceneManager::GetActiveScene().name());
}

}  // namespace Assets::Scripts::Games

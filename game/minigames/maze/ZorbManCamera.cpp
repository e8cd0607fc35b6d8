#include "game/minigames/maze/ZorbManCamera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/maze/GameManager.h"

void ZorbManCamera::Start() {
    if (_brawlers) {
        if (auto sprite = _brawlers->GetBrawlersSprite()) {
            if (player) player->SetSprite(sprite);
            if (playerUI) playerUI->SetSprite(sprite);
        }
    }
    if (swipeDetection) swipeDetection->SetActive(true);
    zv::Prefs::SetInt(GameManager::kGemsKey, 0);
}

void ZorbManCamera::GameOver(int /*score*/) {
    if (swipeDetection) swipeDetection->SetActive(false);
    if (canvasScore) canvasScore->SetActive(false);
    // The death menu opens its panels, reports the play (time, gems; the maze pays no coins) and
    // asks for the death interstitial.
    if (_deathMenuController) _deathMenuController->EndPlay();
}

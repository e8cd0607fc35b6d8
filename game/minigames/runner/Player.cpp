/*
 * Runs the character's side of the game: jumps, landings, pickups and the end of play. Start hooks
 * up the death menu and clears the stored score that RoadController later raises, calling
 * RenewalScore for each point. Collisions and triggers then restore the jumps, pass coins and gems
 * to the menu or, on a car, run GameOver and stop the road. _isGameOver lets that end happen once.
 */
#include "game/minigames/runner/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/GameSounds.h"
#include "game/minigames/frame/MiniGameControls.h"
#include "game/minigames/runner/Car.h"
#include "game/minigames/runner/Coin.h"
#include "game/minigames/runner/Gem.h"
#include "game/minigames/runner/RoadController.h"

#include <string>

using Assets::Scripts::Games::PlayEffect;
using Assets::Src::Scripts::Zorb_Run::RoadController;
using game::art::Sound;

void Player::Start() {
    if (!_deathMenuController) {
        zv::Log::Error("[Player::Start] The death menu is missing: no play");
        return;
    }
    _deathMenuController->OnCurrencyChangeHandler.Add(this, &Player::ShowCurrency);
    // Ending the play through the menu takes the same two steps as hitting a car.
    _deathMenuController->SetGameOverAction(this, [this] {
        GameOver();
        if (_roadController) _roadController->DestroyController();
    });
    if (_image && _brawlers) _image->SetSprite(_brawlers->GetBrawlersSprite());
    // Zeroed before RenewalScore below, which reads the score back from the preferences.
    zv::Prefs::SetInt(RoadController::kScoreKey, 0);
    if (bestScoreTextMenu)
        bestScoreTextMenu->SetText("Рекорд: " +
                                   std::to_string(zv::Prefs::GetInt(RoadController::kBestScoreKey)));
    RenewalScore();
    ShowCurrency();
}

void Player::Update() {
    // Keys pressed while the game stands still (help, pause) do not jump once it runs again.
    if (zv::Time::timeScale() > 0.0f && Assets::Scripts::Games::MiniGameControls::ActionPressed()) Jump();
}

void Player::Jump() {
    if (doubleJump || _isGameOver || !_rigidbody) return;
    if (isGround) {
        isGround = false;
    } else {
        doubleJump = true;
    }
    // Times the mass, so the impulse adds 6 to the vertical speed whatever the body weighs:
    // falling at 2, a second jump leaves it rising at 4.
    _rigidbody->AddForce({0.0f, kJumpImpulse * _rigidbody->mass()}, zv::ForceMode2D::Impulse);
    PlayEffect(_effects, Sound::Jump);
}

void Player::RenewalScore() {
    if (scoreTextMenu)
        scoreTextMenu->SetText("СЧЕТ: " + std::to_string(zv::Prefs::GetInt(RoadController::kScoreKey)));
}

void Player::Land() {
    isGround = true;
    doubleJump = false;
}

void Player::OnCollisionEnter2D(const zv::Collision2D&) {
    // Just after a jump from rest the speed is near 6, so this contact leaves the jump flags
    // alone; at 1 or less it lands.
    if (_rigidbody && _rigidbody->velocity().y > kRisingSpeed) return;
    Land();
}

void Player::OnTriggerEnter2D(zv::Collider2D* other) {
    // What is touched in the step the play ends, after the car, counts for nothing.
    if (other == nullptr || _isGameOver) return;
    zv::GameObject* object = other->gameObject();
    if (object->GetComponent<Assets::Src::Scripts::Zorb_Run::Car>() != nullptr) {
        object->SetActive(false);
        PlayEffect(_effects, Sound::Hit);
        GameOver();
        if (_roadController) _roadController->DestroyController();
        return;
    }
    const bool gem = object->GetComponent<Assets::Src::Scripts::Zorb_Run::Gem>() != nullptr;
    const bool coin = object->GetComponent<Assets::Src::Scripts::Zorb_Run::Coin>() != nullptr;
    // Any other trigger gives both jumps back, as a landing does.
    if (!gem && !coin) {
        Land();
        return;
    }
    object->SetActive(false);
    PlayEffect(_effects, gem ? Sound::GemSparkle : Sound::CoinPickup);
    if (_deathMenuController) {
        if (gem) _deathMenuController->AddGems(1);
        if (coin) _deathMenuController->AddCoins(1);
    }
    ShowCurrency();
}

void Player::GameOver() {
    if (_isGameOver || !_deathMenuController) return;
    // Set before EndPlay, so a call back into GameOver from there returns at once.
    _isGameOver = true;
    if (canvasScore) canvasScore->SetActive(false);
    gameObject()->SetActive(false);
    _deathMenuController->EndPlay();
}

void Player::ShowCurrency() {
    if (_deathMenuController) _deathMenuController->ShowPending(gemsTextMenu, coinsTextMenu);
}

void Player::OnDestroy() {
    // Undoes the Add in Start, so the menu keeps no handler to a destroyed player.
    if (_deathMenuController)
        _deathMenuController->OnCurrencyChangeHandler.Remove(this, &Player::ShowCurrency);
}

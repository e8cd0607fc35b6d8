/*
 * Drives the jump game's view, score and end of play. Start connects to the game-over menu, gives
 * the character its sprite and zeroes the play's counters. Those counters live in Prefs rather
 * than in fields: StatsRenewal reads, raises and stores them, and the labels are filled from them.
 * LateUpdate moves the view, and GameOver closes the play and hands over to the menu.
 */
#include "game/core/SceneRefs.h"
#include "game/minigames/jump/CameraFollow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/jump/Jumper.h"

#include <string>

namespace Assets::Src::Scripts::Zorb_Jump {

namespace {

using game::SetText;

}  // namespace

void CameraFollow::Start() {
    if (_deathMenuController) {
        _deathMenuController->OnCurrencyChangeHandler.Add(this, &CameraFollow::ShowCurrency);
        _deathMenuController->SetGameOverAction(this, [this] { GameOver(); });
    }
    Jumper* jumper = Jumper::Instance.Get();
    if (jumper != nullptr && jumper->_spriteRenderer && _brawlers) {
        // Without a sprite the character keeps the one its renderer already has.
        if (auto sprite = _brawlers->GetBrawlersSprite())
            jumper->_spriteRenderer->SetSprite(std::move(sprite));
    }
    // Only this play's counters are reset; the best score is left alone and carries over from play
    // to play.
    zv::Prefs::SetInt(kGemsKey, 0);
    zv::Prefs::SetInt(kCoinsKey, 0);
    zv::Prefs::SetInt(kScoreKey, 0);
    ShowCurrency();
    ShowScore(0, zv::Prefs::GetInt(kBestScoreKey));
}

void CameraFollow::OnDestroy() {
    if (_deathMenuController)
        _deathMenuController->OnCurrencyChangeHandler.Remove(this, &CameraFollow::ShowCurrency);
}

// After the physics and the character's own updates, so the view shows where the character is.
void CameraFollow::LateUpdate() {
    const Jumper* jumper = Jumper::Instance.Get();
    if (jumper == nullptr || !jumper->gameObject()->activeInHierarchy()) return;
    const zv::Vector3 view = transform()->position();
    const float y = jumper->transform()->position().y;
    // Only y is taken from the character. With the view at 12 and the character at 10 nothing
    // moves; at 13 the view goes to 13 and keeps its x and z.
    if (y > view.y) transform()->SetPosition({view.x, y, view.z});
}

void CameraFollow::StatsRenewal() {
    Assets::Scripts::Games::DeathMenuController* menu = _deathMenuController.Get();
    // While the menu reports IsLoadMainMenu a point is dropped whole: no score, no reward and no
    // new label text. With no menu at all, points still count.
    if (menu != nullptr && menu->IsLoadMainMenu()) return;
    const std::int32_t score = zv::Prefs::GetInt(kScoreKey) + 1;
    zv::Prefs::SetInt(kScoreKey, score);
    std::int32_t best = zv::Prefs::GetInt(kBestScoreKey);
    // A tie just stores the same number again; past it, the best score rises with each point.
    if (score >= best) {
        best = score;
        zv::Prefs::SetInt(kBestScoreKey, best);
    }
    // Tens are tested first because they divide by 5 as well: 5 and 15 bring a coin, 10 and 20 a
    // gem and no coin.
    if (score % 10 == 0) {
        if (menu != nullptr) menu->AddGems(1);
        // The same reward is counted twice on purpose: the menu gets its own, and this key feeds
        // the overlay's label.
        zv::Prefs::SetInt(kGemsKey, zv::Prefs::GetInt(kGemsKey) + 1);
        Celebrate(gemsTextMenu, _gemSound);
    } else if (score % 5 == 0) {
        if (menu != nullptr) menu->AddCoins(1);
        zv::Prefs::SetInt(kCoinsKey, zv::Prefs::GetInt(kCoinsKey) + 1);
        Celebrate(coinsTextMenu, _coinSound);
    }
    ShowCurrency();
    ShowScore(score, best);
    Pop(scoreTextMenu, 0.12f);
}

// A label swells for a moment when its number changes.
void CameraFollow::Pop(const zv::Ref<zv::Text>& label, float amount) {
    if (!label) return;
    zv::Transform* t = label->transform();
    // The previous pop is ended first. Points can come less than 0.3 s apart, and overlapping
    // punches on one scale could leave the label at the wrong size.
    zv::Tween::Kill(t, true);
    zv::Tween::PunchScale(t, {amount, amount, 0.0f}, 0.3f, 5, 0.5f);
}

void CameraFollow::Celebrate(const zv::Ref<zv::Text>& label, const std::shared_ptr<zv::AudioClip>& sound) {
    Pop(label, 0.35f);
    if (_audioSource && sound) _audioSource->PlayOneShot(sound);
}

// The overlay shows what this play earned, before any multiplication.
void CameraFollow::ShowCurrency() {
    SetText(gemsTextMenu, std::to_string(zv::Prefs::GetInt(kGemsKey)));
    SetText(coinsTextMenu, std::to_string(zv::Prefs::GetInt(kCoinsKey)));
}

void CameraFollow::ShowScore(std::int32_t score, std::int32_t best) {
    SetText(bestScoreTextMenu, "Рекорд: " + std::to_string(best));
    SetText(scoreTextMenu, "СЧЕТ: " + std::to_string(score));
}

void CameraFollow::GameOver() {
    if (_isGameOver) return;
    // Set before the calls below, so that a call leading back here returns at once and EndPlay is
    // not run again.
    _isGameOver = true;
    // Whatever runs on scaled time after the play, such as the roulette pointer's swing and stop
    // delay, would crawl or stand still under a lowered time scale.
    zv::Time::SetTimeScale(1.0f);
    if (canvasScore) canvasScore->SetActive(false);
    if (Jumper* jumper = Jumper::Instance.Get()) jumper->PlayerOff();
    if (_deathMenuController) _deathMenuController->EndPlay();
}

}  // namespace Assets::Src::Scripts::Zorb_Jump

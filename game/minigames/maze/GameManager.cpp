/*
 * Turns what is eaten on the board into points, lives, sounds and resets. Points go through
 * SetScore, which also decides on gems; a lost life leads either to a delayed ResetState or to
 * GameOver. The handles of the delayed round and multiplier resets are kept so that a later event
 * can cancel them. Awake claims the static instance that the ghosts reach through Instance(), and
 * Start then begins the game.
 */
#include "game/core/SceneRefs.h"
#include "game/minigames/maze/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/Pellet.h"
#include "game/minigames/maze/PowerPellet.h"
#include "game/minigames/maze/ZorbManCamera.h"
#include "game/minigames/maze/ZorbManPlayer.h"

#include <string>

zv::Ref<GameManager> GameManager::instance_;

namespace {

using game::SetText;

// The profile's registration state: 2 once the nickname is entered.
std::int32_t Authorization() {
    const auto* profile = game::Profile("GameManager::SetScore");
    return profile != nullptr ? profile->Authorization() : 0;
}

}  // namespace

void GameManager::Awake() {
    if (instance_ && instance_.Get() != this) {
        zv::Log::Warning("[GameManager::Awake] A game manager is running already: this one goes");
        Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void GameManager::Start() {
    NewGame();
    SetText(bestScoreText, "Рекорд: " + std::to_string(zv::Prefs::GetInt(kBestScoreKey)));
    // Done here as well as in NewGame, because SetScore saves the score only in state 2 and leaves
    // the label alone in states other than 1 and 2.
    zv::Prefs::SetInt(kScoreKey, 0);
    SetText(scoreText, "СЧЕТ: 0");
}

void GameManager::NewGame() {
    SetScore(0);
    SetLives(kLives);
    NewRound();
}

void GameManager::NewRound() {
    if (pellets) {
        for (int i = 0; i < pellets->childCount(); ++i) pellets->GetChild(i)->gameObject()->SetActive(true);
    }
    ResetState();
}

// Ghosts destroyed at the end of the play are passed by.
void GameManager::ResetState() {
    for (const zv::Ref<Ghost>& ghost : ghosts)
        if (ghost) ghost->ResetState();
    if (zorbMan) zorbMan->ResetState();
}

// State 2 saves the score and the record, state 1 only counts and shows it, and otherwise, a
// missing profile included, the score stays as it was. For the gem, 39 plus a pellet of 1 lands on
// 40 and earns one, while 35 plus a ghost of 10 gives 45 and earns none.
void GameManager::SetScore(std::int32_t s) {
    switch (Authorization()) {
        case 2: {
            zv::Prefs::SetInt(kScoreKey, s);
            if (s >= zv::Prefs::GetInt(kBestScoreKey)) zv::Prefs::SetInt(kBestScoreKey, s);
            score = s;
            SetText(bestScoreText, "Рекорд: " + std::to_string(zv::Prefs::GetInt(kBestScoreKey)));
            SetText(scoreText, "СЧЕТ: " + std::to_string(s));
            break;
        }
        case 1:
            score = s;
            SetText(scoreText, "СЧЕТ: " + std::to_string(s));
            break;
        default:
            break;
    }
    // Only landing on a multiple counts: a ghost's points may jump over one.
    if (score != 0 && score % kPointsPerGem == 0) AwardGem();
}

void GameManager::AwardGem() {
    const std::int32_t gems = zv::Prefs::GetInt(kGemsKey) + 1;
    zv::Prefs::SetInt(kGemsKey, gems);
    SetText(gemsText, std::to_string(gems));
    if (_deathMenuController) _deathMenuController->AddGems(1);
    Play(_sounds.gem);
}

void GameManager::SetLives(std::int32_t n) {
    lives = n;
    SetText(livesText, std::to_string(n));
}

void GameManager::PelletEaten(Pellet* pellet) {
    // Switched off before the check below, or the last pellet would still count as active and the
    // board would not refill.
    pellet->gameObject()->SetActive(false);
    SetScore(score + pellet->points);
    Play(_sounds.pellet);
    if (!HasActivePellets()) {
        for (int i = 0; i < pellets->childCount(); ++i) pellets->GetChild(i)->gameObject()->SetActive(true);
        Play(_sounds.refill);
    }
}

bool GameManager::HasActivePellets() const {
    // Without a pellet parent the board counts as not empty, which keeps PelletEaten from walking
    // the children of an empty reference.
    if (!pellets) return true;
    for (int i = 0; i < pellets->childCount(); ++i)
        if (pellets->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

void GameManager::PowerPelletEaten(PowerPellet* pellet) {
    for (const zv::Ref<Ghost>& ghost : ghosts)
        if (ghost && ghost->frightened) ghost->frightened->Enable(pellet->duration);
    PelletEaten(pellet);
    Play(_sounds.powerPellet);
    // A second power pellet replaces the pending reset, so the multiplier reached so far carries
    // on until the newer pellet's time is over.
    StopRoutine(_multiplierReset);
    _multiplierReset = Invoke([this] { ResetGhostMultiplier(); }, pellet->duration);
}

void GameManager::GhostEaten(Ghost* ghost) {
    // With the default 10 points, successive ghosts bring 10, 20 and 30 until the multiplier is
    // reset.
    SetScore(score + ghostMultiplier * ghost->points);
    ++ghostMultiplier;
    Play(_sounds.ghostEaten);
}

// Two ghosts touching the player in one step cost one life: the player is dead after the first.
void GameManager::ZorbManEaten() {
    if (lives <= 0 || !zorbMan || zorbMan->IsDead()) return;
    zorbMan->DeathSequence();
    SetLives(lives - 1);
    Play(_sounds.death);
    if (lives > 0) {
        // ResetState and not NewRound: ghosts and player go back, but the pellets already eaten
        // stay eaten.
        _roundReset = Invoke([this] { ResetState(); }, kRoundResetSeconds);
    } else {
        GameOver();
    }
}

void GameManager::GameOver() {
    StopRoutine(_roundReset);  // nothing may start the round again over the game-over panels
    _roundReset = 0;
    // Coming from ZorbManEaten the death sequence has already run; this covers a direct call with
    // the player still alive.
    if (zorbMan && !zorbMan->IsDead()) zorbMan->DeathSequence();
    Play(_sounds.gameOver);
    if (zorbManCamera) zorbManCamera->GameOver(score);
    for (const zv::Ref<Ghost>& ghost : ghosts)
        if (ghost) Destroy(ghost->gameObject());
}

void GameManager::Play(const std::shared_ptr<zv::AudioClip>& clip) const {
    if (_sounds.source && clip) _sounds.source->PlayOneShot(clip);
}

// The death menu's life in the scene: music, the first-play help, pause, the end of a play and
// the panels it opens, and the keyboard.
#include "game/core/SceneRefs.h"
#include "game/minigames/frame/DeathMenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/automation/DebugSwitches.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/minigames/MiniGameInfo.h"

#include <algorithm>
#include <limits>

namespace Assets::Scripts::Games {
namespace {

namespace Events = Services::AnalyticsEvents;
using game::Show;

// An active object under a hidden parent counts as not shown, and so does an empty reference.
bool IsShown(const zv::Ref<zv::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A key press acts like a press of the button it stands for, when that button can be pressed.
bool Press(const zv::Ref<zv::Button>& button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    // Raising onClick runs whatever the scene bound to the button, so a key and a click cannot
    // drift apart.
    button->onClick.Raise();
    return true;
}

void SendEvent(const std::string& name) {
    // Without the service the event is dropped and the play still ends normally.
    if (auto* analytics = game::Analytics("DeathMenuController::EndPlay"))
        analytics->SendEventAnalytics(name);
}

// The "Music" switch of the main menu silences the games too.
bool IsMusicOn() {
    // Only the exact text "False" mutes; a missing key reads as "true".
    return zv::Prefs::GetString("Music", "true") != "False";
}

}  // namespace

// Callers widen to 64 bits before they add or multiply, so the true result arrives here. For
// example, 2147483647 pending gems plus 1 gives 2147483648, which is logged and held at
// 2147483647.
std::int32_t DeathMenuController::Saturate(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (value < kMin || value > kMax)
        zv::Log::Warning("[DeathMenuController] Pending value {} held at the 32-bit limit", value);
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

DeathMenuController::Music DeathMenuController::MusicField(MiniGameType type) {
    switch (type) {
        case MiniGameType::ZorbRun:
            return &DeathMenuController::_zorbRunMusic;
        case MiniGameType::ZorbMan:
            return &DeathMenuController::_zorbManMusic;
        case MiniGameType::ZorbPong:
            return &DeathMenuController::_zorbPongMusic;
        case MiniGameType::VimoBird:
            return &DeathMenuController::_vimoBirdMusic;
        case MiniGameType::ZorbJump:
            // Leaves the switch for the return below, which also serves a value that matches no
            // case.
            break;
    }
    return &DeathMenuController::_zorbJumpMusic;
}

// Runs before any play can end: StartMusic sets the score key that ShowCurrencyInfo reads, and
// ApplyFirstPlayRule decides whether time runs.
void DeathMenuController::Awake() {
    CheckLabelArrays();
    StartMusic();
    ApplyFirstPlayRule();
    RegisterDebugSwitches();
}

void DeathMenuController::StartMusic() {
    // Set ahead of the early return, because the death menu needs the key even in a scene with no
    // music source.
    _miniGameScore = game::minigames::MiniGameOf(_miniGameType).scoreKey;
    if (!_backgroundMusicAudioSource) return;
    _backgroundMusicAudioSource->SetClip(this->*MusicField(_miniGameType));
    _backgroundMusicAudioSource->SetLoop(true);
    _backgroundMusicAudioSource->SetVolume(kMusicVolume);
    // Muted music still plays, so pausing, resuming and volume changes elsewhere need not ask
    // about the switch.
    _backgroundMusicAudioSource->SetMute(!IsMusicOn());
    _backgroundMusicAudioSource->Play();
}

// The same for every game: the first visit shows the help with time stopped; later visits play
// at once.
void DeathMenuController::ApplyFirstPlayRule() {
    const char* key = game::minigames::MiniGameOf(_miniGameType).firstPlayKey;
    // The visit is recorded as soon as the help opens, not when it is closed, so leaving from the
    // help panel still uses up the first visit.
    _isFirstPlay = zv::Prefs::GetInt(key) != 1;
    if (_isFirstPlay) zv::Prefs::SetInt(key, 1);
    // Written in both cases, because RepeatLevel loads the scene again without touching the time
    // scale.
    zv::Time::SetTimeScale(_isFirstPlay ? 0.0f : 1.0f);
    TogglePauseButton(!_isFirstPlay);
    Show(_miniGameCanvasScore, !_isFirstPlay);
    Show(_infoPanel, _isFirstPlay);
}

void DeathMenuController::CheckLabelArrays() const {
    const struct {
        const char* name;
        const std::vector<zv::Ref<zv::Text>>& labels;
    } arrays[] = {{"_scoreDeathMenu", _scoreDeathMenu},
                  {"_gemsDeathMenu", _gemsDeathMenu},
                  {"_coinsDeathMenu", _coinsDeathMenu}};
    for (const auto& a : arrays) {
        if (a.labels.size() < 2)
            zv::Log::Error(
                "[DeathMenuController::Awake] {} holds {} labels, two are needed: it is not written", a.name,
                a.labels.size());
    }
}

void DeathMenuController::Update() {
    // deltaTime is scaled, so the help and pause menus add nothing. The timer is not reset by
    // ContinuePlay: a later pong set reports the time of all sets so far.
    _gameTimer += zv::Time::deltaTime();
    HandleKeys();
}

// Escape (or P) pauses and resumes and backs out of the ticket offer; Enter or Space starts the
// play from the help panel. Each press goes through the button it stands for. In the development
// environment F9 ends the play.
void DeathMenuController::HandleKeys() {
    using zv::Input;
    using zv::KeyCode;
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P)) {
        // One press takes one branch at most. With separate tests, the press that closes the pause
        // menu would find the pause button shown again and reopen the menu.
        if (IsShown(_pauseMenu)) {
            Press(_pauseMenuContinueButton);
        } else if (IsShown(_buyCouponsWindow)) {
            Press(_buyCouponsBackButton);
        } else if (IsShown(_pauseButton)) {
            if (auto* button = _pauseButton->GetComponentInChildren<zv::Button>()) Press(button);
        }
    }
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) && IsShown(_infoPanel))
        Press(_infoPanelStartButton);
    if (Input::GetKeyDown(KeyCode::F9) && zv::Engine::Current().Config().development) ForceGameOver();
}

// Going to the background in the middle of a play opens the pause menu, so the player comes back
// to a stopped game.
void DeathMenuController::OnApplicationPause(bool paused) {
    // The pause button is visible only while a play runs, so its visibility stands for "in the
    // middle of a play" here. Coming back changes nothing: the player resumes from the menu.
    if (paused && IsShown(_pauseButton) && !IsShown(_pauseMenu)) PauseButtonOn();
}

std::int32_t DeathMenuController::AddGems(std::int32_t gems) {
    // Widened before the addition, since a 32-bit sum could overflow before Saturate sees it.
    Gems = Saturate(static_cast<std::int64_t>(Gems) + gems);
    return Gems;
}

std::int32_t DeathMenuController::AddCoins(std::int32_t coins) {
    Coins = Saturate(static_cast<std::int64_t>(Coins) + coins);
    return Coins;
}

// More than looks: HandleKeys and OnApplicationPause take a visible pause button as leave to
// pause, so it must be hidden whenever the play is stopped or over.
void DeathMenuController::TogglePauseButton(bool isOn) {
    Show(_pauseButton, isOn);
}

void DeathMenuController::PlayClick() {
    if (_audioSourceClick) _audioSourceClick->Play();
}

// Brings a first visit to the state in which ApplyFirstPlayRule starts a later one: overlay and
// pause button shown, time running.
void DeathMenuController::CloseInfoMenu() {
    PlayClick();
    Show(_miniGameCanvasScore, true);
    Show(_infoPanel, false);
    zv::Time::SetTimeScale(1.0f);
    TogglePauseButton(true);
}

void DeathMenuController::CloseWindows() {
    Show(_deathMenuReward, false);
    Show(_deathMenuDefault, false);
}

// Each change here is undone by PauseMenuContinueGame; a step added to one needs its counterpart
// in the other.
void DeathMenuController::PauseButtonOn() {
    PlayClick();
    Show(_pauseMenu, true);
    if (_backgroundMusicAudioSource) _backgroundMusicAudioSource->Pause();
    Show(_miniGameCanvasScore, false);
    TogglePauseButton(false);
    zv::Time::SetTimeScale(0.0f);
}

void DeathMenuController::PauseMenuContinueGame() {
    PlayClick();
    if (_backgroundMusicAudioSource) _backgroundMusicAudioSource->UnPause();
    Show(_pauseMenu, false);
    TogglePauseButton(true);
    zv::Time::SetTimeScale(1.0f);
    Show(_miniGameCanvasScore, true);
}

// Pong can come here several times in one scene, once per set, while _isRewardApply stays true
// after a multiplication. Its later sets therefore skip the roulette and open the result panel
// directly.
void DeathMenuController::ToggleDeathMenu() {
    TogglePauseButton(false);
    if (!IsPong()) {
        Show(_deathMenuReward, true);
    } else {
        // The buttons shown after an earlier set may be the wrong ones now, because IsGameOver can
        // have changed since.
        if (_isButtonsToggled) ToggleButtons();
        if (_isRewardApply) {
            Show(_deathMenuDefault, true);
            ToggleButtons();
        } else {
            Show(_deathMenuReward, true);
        }
    }
    ShowCurrencyInfo();
    ShowTickets();
    // Lowered rather than stopped, from 0.35 to 0.02, so ContinuePlay only has to raise the volume
    // again.
    if (_backgroundMusicAudioSource) _backgroundMusicAudioSource->SetVolume(kDeathMenuMusicVolume);
}

void DeathMenuController::ToggleButtons() {
    if (!IsPong()) {
        Show(_mainMenuButtonDeathMenu, true);
        Show(_restartButtonDeathMenu, true);
        return;
    }
    // Stays true for the rest of the scene and tells ToggleDeathMenu to choose the buttons afresh
    // at the next set.
    _isButtonsToggled = true;
    Show(_mainMenuButtonDeathMenu, true);
    // Exactly one pair is shown: restart when the computer has won, continue after a won set.
    Show(_restartButtonDeathMenu, IsGameOver);
    Show(_legacyDeathMenuRestartButton, IsGameOver);
    Show(_deathMenuContinueButton, !IsGameOver);
    Show(_legacyDeathMenuContinueButton, !IsGameOver);
}

void DeathMenuController::ShowCurrencyInfo() {
    // The score comes from the saved preferences, not from this controller, so a game must store
    // it before it calls EndPlay. Gems and coins are the pending values held here.
    const std::string score = "СЧЕТ: " + std::to_string(zv::Prefs::GetInt(_miniGameScore));
    const std::string gems = std::to_string(Gems);
    const std::string coins = std::to_string(Coins);
    const struct {
        const std::vector<zv::Ref<zv::Text>>& labels;
        // Refers to the named strings above, which must outlive this array; a temporary would
        // leave it dangling.
        const std::string& text;
    } arrays[] = {{_scoreDeathMenu, score}, {_gemsDeathMenu, gems}, {_coinsDeathMenu, coins}};
    for (const auto& a : arrays) {
        if (a.labels.size() < 2) continue;  // refused when the frame was made
        for (size_t i = 0; i < 2; ++i)
            if (a.labels[i]) a.labels[i]->SetText(a.text);
    }
}

void DeathMenuController::EndPlay(bool isSetWon) {
    if (_isPlayOver) {
        zv::Log::Warning("[DeathMenuController::EndPlay] The play has ended already: ignored");
        return;
    }
    // Set before the panels open, so a repeated call cannot report the play twice or ask for a
    // second advertisement.
    _isPlayOver = true;
    ToggleDeathMenu();
    const std::string prefix = game::minigames::MiniGameOf(_miniGameType).analyticsPrefix;
    // A won set sends the win alone; the running totals go out with the loss that ends the match.
    if (isSetWon) {
        SendEvent(Events::kZorbpongWin);
    } else {
        SendEvent(Events::MiniGameLose(prefix));
        SendEvent(Events::MiniGameTime(prefix, _gameTimer));
        SendEvent(Events::MiniGameGems(prefix, Gems));
        // The maze pays no coins and reports none.
        if (_miniGameType != MiniGameType::ZorbMan) SendEvent(Events::MiniGameMonet(prefix, Coins));
    }
    Src::Advertising::AdvertisingViewer::Instance().DeathInterstitial();
}

void DeathMenuController::ShowPending(zv::Text* gems, zv::Text* coins) const {
    if (gems != nullptr) gems->SetText(std::to_string(Gems));
    if (coins != nullptr) coins->SetText(std::to_string(Coins));
}

// With a last score of 12 and a best of 9, 12 is stored and returned; with a best of 15 nothing is
// written.
std::int32_t DeathMenuController::BringBestUpToLastScore() const {
    const game::minigames::MiniGameInfo& game = game::minigames::MiniGameOf(_miniGameType);
    const std::int32_t last = zv::Prefs::GetInt(game.scoreKey);
    std::int32_t best = zv::Prefs::GetInt(game.bestScoreKey);
    if (best < last) {
        best = last;
        zv::Prefs::SetInt(game.bestScoreKey, best);
    }
    return best;
}

void DeathMenuController::SetGameOverAction(zv::Component* owner, std::function<void()> gameOver) {
    // Held as a reference beside the action, so ForceGameOver can tell when the component behind
    // it has gone and end the play itself.
    _gameOverOwner = owner;
    _gameOver = std::move(gameOver);
}

void DeathMenuController::ForceGameOver() {
    if (_isPlayOver || _isLeaving) {
        zv::Log::Warning("[DeathMenuController::ForceGameOver] The play is not running: ignored");
        return;
    }
    zv::Log::Info("[DeathMenuController::ForceGameOver] Ending the play");
    Show(_infoPanel, false);
    Show(_pauseMenu, false);
    // The help or pause menu may have stopped music and time. Both resume first, so the game's own
    // ending runs at normal speed.
    if (_backgroundMusicAudioSource) _backgroundMusicAudioSource->UnPause();
    zv::Time::SetTimeScale(1.0f);
    if (_gameOverOwner && _gameOver) {
        // A copy, because the action may call SetGameOverAction and replace the stored function
        // while it is still running.
        const std::function<void()> gameOver = _gameOver;
        gameOver();
        return;
    }
    // Without a game to ask, the play is lost (for pong too: the computer has won).
    if (IsPong()) IsGameOver = true;
    Show(_miniGameCanvasScore, false);
    EndPlay();
}

// Gems, Coins and _isRewardApply are kept: the next set adds to the same pending earnings, and
// earnings once multiplied are not multiplied again.
void DeathMenuController::ContinuePlay() {
    PlayClick();
    CloseWindows();
    Show(_buyCouponsWindow, false);
    // Lets EndPlay and ForceGameOver work again for the next set.
    _isPlayOver = false;
    TogglePauseButton(true);
    Show(_miniGameCanvasScore, true);
    if (_backgroundMusicAudioSource) _backgroundMusicAudioSource->SetVolume(kMusicVolume);
    zv::Time::SetTimeScale(1.0f);
}

// For scripts and developers (--dev): end the play, or earn a pending gem or coin as a game would.
void DeathMenuController::RegisterDebugSwitches() {
    zv::DebugSwitches& switches = zv::DebugSwitches::Get();
    switches.Register(this, "ForceGameOver", [this] { ForceGameOver(); });
    switches.Register(this, "AddPendingGem", [this] { AddGems(1); });
    switches.Register(this, "AddPendingCoin", [this] { AddCoins(1); });
}

void DeathMenuController::ShowTickets() {
    if (!_ticketsCountText) return;
    const auto* data = game::Profile("DeathMenuController::ShowTickets");
    // A missing profile shows as 0 tickets, in line with ApplyTicket, which then opens the ticket
    // offer.
    _ticketsCountText->SetText(std::to_string(data != nullptr ? data->NoAdsTickets() : 0));
}

}  // namespace Assets::Scripts::Games

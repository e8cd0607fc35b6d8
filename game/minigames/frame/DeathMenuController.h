#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "game/minigames/frame/MiniGameType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace zv

namespace Assets::Scripts::Games::Roulette {
class Roulette;
}

namespace Assets::Scripts::Games {

// The shared frame of every mini-game scene, one per scene: the game's music, the first-play help,
// the pause button and menu, the pending gems and coins the game earns, the game-over panels with
// the roulette that multiplies the earnings (for a rewarded advertisement or a ticket), the credit
// to the profile and the ways home and back into the game.
//
// How a game plugs in (its own frame component, made by its scene builder with this controller):
//  - at start, read IsFirstPlay(): the frame has already shown the help panel (time stopped) or
//    started the play (time running);
//  - while playing, AddGems / AddCoins (or Gems / Coins directly) for every pending gem and coin;
//  - at the end, hide its own objects and the score overlay, then call EndPlay() once: it opens
//    the game-over panels, reports the play and asks for the death interstitial. A second call
//    before ContinuePlay() is refused;
//  - SetGameOverAction(owner, action) tells the frame how to end the play through the game's own
//    sequence, for the forced game over of scripts and developers; without it the frame ends the
//    play itself;
//  - subscribe the currency labels to OnCurrencyChangeHandler, and read IsLoadMainMenu to stop
//    scoring once the player leaves;
//  - pong: set IsGameOver when the computer has won, call EndPlay(true) for a won set, and go on
//    after ContinuePlay (its buttons are the scene's to add a round start to);
//  - read the player through MiniGameControls, the same on a phone, a desktop and in scripts.
// The pending earnings reach the profile only through MainMenuButton(true) or RepeatLevel(true),
// once, and are saved at once.
class DeathMenuController final : public zv::Component {
public:
    // ---- scene data, in declaration order ----
    zv::Ref<zv::GameObject> _infoPanel;
    zv::Ref<zv::GameObject> _miniGameCanvasScore;
    MiniGameType _miniGameType = MiniGameType::ZorbJump;
    std::int32_t Gems = 0;   // pending gems
    std::int32_t Coins = 0;  // pending coins
    zv::Ref<zv::GameObject> _pauseButton;
    std::shared_ptr<zv::AudioClip> _zorbPongMusic, _zorbJumpMusic, _vimoBirdMusic, _zorbManMusic,
        _zorbRunMusic;
    // Entry 0 on the reward panel, entry 1 on the result panel; an array of fewer than two is refused.
    std::vector<zv::Ref<zv::Text>> _scoreDeathMenu, _gemsDeathMenu, _coinsDeathMenu;
    zv::Ref<zv::GameObject> _deathMenuReward;   // the roulette and the two ways to multiply
    zv::Ref<zv::GameObject> _deathMenuDefault;  // the totals, home and again
    zv::Ref<zv::AudioSource> _backgroundMusicAudioSource;
    zv::Ref<zv::AudioSource> _audioSourceClick;
    zv::Ref<zv::GameObject> _pauseMenu;
    zv::Ref<zv::GameObject> _buyCouponsWindow;  // shown when a ticket is wanted and there is none
    zv::Ref<zv::GameObject> _loadingScreen;
    zv::Ref<Roulette::Roulette> _roulette;
    zv::Ref<zv::GameObject> _mainMenuButtonDeathMenu, _restartButtonDeathMenu;
    // Pong only: continue after a won set, restart after a lost one.
    zv::Ref<zv::GameObject> _deathMenuContinueButton, _legacyDeathMenuContinueButton,
        _legacyDeathMenuRestartButton;
    // The ticket count beside the ticket offer (may be empty).
    zv::Ref<zv::Text> _ticketsCountText;
    // What Enter and Space press while the help is shown, and Escape in the pause menu and the
    // ticket offer.
    zv::Ref<zv::Button> _infoPanelStartButton, _pauseMenuContinueButton, _buyCouponsBackButton;

    // Pong sets it when the computer has won.
    bool IsGameOver = false;
    // Raised after the pending earnings were multiplied.
    zv::HandlerList<> OnCurrencyChangeHandler;

    bool IsRewardApply() const { return _isRewardApply; }
    bool IsLoadMainMenu() const { return _isLoadMainMenu; }
    bool IsButtonsToggled() const { return _isButtonsToggled; }
    std::int32_t MultiplyReward() const { return _multiplyReward; }
    const std::string& MiniGameScoreKey() const { return _miniGameScore; }
    // Whether this visit opened with the help panel (decided when the frame was created).
    bool IsFirstPlay() const { return _isFirstPlay; }
    // Scaled seconds of play since the scene was created (paused time does not count).
    float GameTimer() const { return _gameTimer; }

    // ---- used by the games ----
    // Add to the pending value and return it; the value stops at the 32-bit limit.
    std::int32_t AddGems(std::int32_t gems);
    std::int32_t AddCoins(std::int32_t coins);
    void TogglePauseButton(bool isOn);
    void ToggleDeathMenu();
    void ToggleButtons();
    // Opens the game-over panels, then reports the play to analytics (lost: time, gems and coins;
    // a won pong set: only the win) and asks for the death interstitial.
    void EndPlay(bool isSetWon = false);
    void SetGameOverAction(zv::Component* owner, std::function<void()> gameOver);
    // Writes the pending gems and coins into a game's own two labels (either may be missing).
    void ShowPending(zv::Text* gems, zv::Text* coins) const;
    // The rule of the games that store a new best only when they are entered again: the best
    // becomes the last play's score when that is higher. Returns the best.
    std::int32_t BringBestUpToLastScore() const;
    // Ends the play now: through the game's action when it set one, else by the frame itself.
    // Closes the help and the pause menu first; refused once the play is over.
    void ForceGameOver();

    // ---- bound to buttons ----
    void CloseInfoMenu();
    void CloseWindows();
    void ShowReward();
    void UseTicketReward();
    void CloseBuyCouponsWindow();
    void PauseButtonOn();
    void PauseMenuContinueGame();
    void MainMenuButton(bool isLevelDone);
    void RepeatLevel(bool isLevelDone);
    // Back into the play after a won pong set: the panels close, the play goes on.
    void ContinuePlay();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The music field of a game.
    using Music = std::shared_ptr<zv::AudioClip> DeathMenuController::*;
    static Music MusicField(MiniGameType type);

    static constexpr const char* kMainScene = "SampleScene";
    static constexpr float kMusicVolume = 0.35f;
    static constexpr float kDeathMenuMusicVolume = 0.02f;
    static constexpr float kRewardDelaySeconds = 0.2f;
    static constexpr std::int32_t kDefaultMultiplyReward = 2;

private:
    void StartMusic();
    void ApplyFirstPlayRule();
    void CheckLabelArrays() const;
    void ShowCurrencyInfo();
    void ShowTickets();
    void PlayClick();
    void HandleKeys();
    void RegisterDebugSwitches();
    bool IsPong() const { return _miniGameType == MiniGameType::ZorbPong; }
    // A pending value held within 32 bits (the products and sums are taken in 64).
    static std::int32_t Saturate(std::int64_t value);

    // Rewards.
    bool CanMultiply(const char* operation) const;
    void BeginMultiplying(const char* operation, void (DeathMenuController::*then)());
    void TakeMultiplier(const char* operation);
    void RequestRewardedAdvertisement();
    void OnRewardEarned();
    void ApplyTicket();
    void MultiplyCurrency();

    // Exits.
    bool BeginLeaving(const char* operation);
    void Credit(const char* operation);
    void Leave(const std::string& sceneName);

    std::int32_t _multiplyReward = kDefaultMultiplyReward;
    bool _isRewardApply = false;
    bool _isLoadMainMenu = false;
    bool _isButtonsToggled = false;
    std::string _miniGameScore;

    bool _isFirstPlay = false;
    bool _isPlayOver = false;       // EndPlay ran and the play has not gone on since
    bool _isRewardPending = false;  // a multiplication is under way
    bool _isLeaving = false;        // home or again was pressed: credited and leaving
    float _gameTimer = 0.0f;
    zv::Ref<zv::Component> _gameOverOwner;
    std::function<void()> _gameOver;
};

}  // namespace Assets::Scripts::Games

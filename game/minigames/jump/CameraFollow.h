#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace zv {
class AudioSource;
class GameObject;
class Text;
}  // namespace zv

namespace Assets::Scripts {
class BrawlersSpritesInfo;
namespace Games {
class DeathMenuController;
}
}  // namespace Assets::Scripts

namespace Assets::Src::Scripts::Zorb_Jump {

// The jump game's view and frame: the view follows the character upwards (never down); every
// platform the death zone takes is a point (a coin on every fifth, a gem on every tenth instead),
// with the score, the best score and the play's gems and coins on the overlay; and the play ends
// once, when the character falls into the death zone.
class CameraFollow final : public zv::Component {
public:
    static constexpr const char* kScoreKey = "MiniGame1Score";
    static constexpr const char* kBestScoreKey = "MiniGame1BestScore";
    static constexpr const char* kGemsKey = "GemsZoorbJump";
    static constexpr const char* kCoinsKey = "CoinsZoorbJump";

    // ---- scene data ----
    zv::Ref<zv::GameObject> canvasScore;
    zv::Ref<zv::Text> scoreTextMenu, bestScoreTextMenu, gemsTextMenu, coinsTextMenu;
    zv::Ref<Assets::Scripts::BrawlersSpritesInfo> _brawlers;
    zv::Ref<Assets::Scripts::Games::DeathMenuController> _deathMenuController;
    zv::Ref<zv::AudioSource> _audioSource;
    std::shared_ptr<zv::AudioClip> _coinSound, _gemSound;

    // One point.
    void StatsRenewal();
    // Ends the play: the game-over panels, the report and the death interstitial. Once.
    void GameOver();
    bool IsGameOver() const { return _isGameOver; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowCurrency();
    void ShowScore(std::int32_t score, std::int32_t best);
    static void Pop(const zv::Ref<zv::Text>& label, float amount);
    void Celebrate(const zv::Ref<zv::Text>& label, const std::shared_ptr<zv::AudioClip>& sound);

    bool _isGameOver = false;
};

}  // namespace Assets::Src::Scripts::Zorb_Jump

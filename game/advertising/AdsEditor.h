#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Services::PlatformSpecific::Editor {

// The development environment's twin of the older advertising component: it only writes what it
// would do to the log. Nothing in the game calls it.
class AdsEditor : public zv::Component {
public:
    std::int32_t deathCount = 0;
    std::int32_t exitCount = 0;
    std::int32_t repeatCount = 0;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowRewardedVideoForGems(std::int32_t id);
    // Every 5th death, every 3rd exit or repeat shows an interstitial.
    void DeathInterstitial();
    void ExitInterstitial();
    void RepeatInterstitial();
};

}  // namespace Services::PlatformSpecific::Editor

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Services::PlatformSpecific::Android {

// What is left of the advertising path that the ad facade replaced: it shows no advertisement,
// and nothing in the game calls it; a control bound in a scene could. Its one operation with an
// effect spends a no-ads ticket from the question window that offers it.
class OldAdsAndroid : public zv::Component {
public:
    // The first OldAdsAndroid that woke; it does not survive scene changes.
    static OldAdsAndroid* Instance() { return instance_.Get(); }

    std::int32_t deathCount = 0;
    std::int32_t exitCount = 0;
    std::int32_t repeatCount = 0;
    std::int32_t gemsId = 0;  // the last quantity asked of ShowRewardedVideoForGems
    zv::Ref<zv::GameObject> _NoadsTicketQuestionWindow;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // With `isNoAdsTicket`, one ticket is spent when the player holds one (and saved at once); in
    // either case the question window closes and the game's time runs again.
    void UsingNoAdsTicketButton(bool isNoAdsTicket);
    void DisplayBanner();
    void TryInterstitial();
    // Every 5th death, every 3rd exit or repeat tries an interstitial.
    void DeathInterstitial();
    void ExitInterstitial();
    void RepeatInterstitial();
    // Remembers the quantity; shows and grants nothing.
    void ShowRewardedVideoForGems(std::int32_t quantity);
    bool IsInterstitialReady() const { return false; }
    void ShowInterstitial() {}
    void ShowRewardedVideo() {}
    void LoadInterstitial() {}
    void LoadRewardedVideo() {}

private:
    static inline zv::Ref<OldAdsAndroid> instance_;
};

}  // namespace Services::PlatformSpecific::Android

/*
 * Writes a log line in place of each advertising action. Three kinds of request, for deaths, exits
 * and repeats, are thinned out first: each has its own counter, passed by reference to the shared
 * CountRequest, and only a due request goes on to ShowInterstitial. The counters are independent,
 * so a run of deaths never brings an exit interstitial closer.
 */
#include "game/advertising/AdsEditor.h"

#include "engine/core/Log.h"
#include "game/advertising/RequestCounter.h"

namespace Services::PlatformSpecific::Editor {

using Src::Advertising::CountRequest;

void AdsEditor::Awake() {
    zv::Log::Info("Ads initialized");
}

void AdsEditor::Start() {
    for (const char* line :
         {"InitReward!", "InitBanner!", "InitInterstitial!", "Load Interstitial!", "Load Rewarded"})
        zv::Log::Info(line);
}

void AdsEditor::OnApplicationPause(bool paused) {
    if (paused) zv::Log::Info("Application is paused (message from AdsEditor)!");
}

void AdsEditor::DisplayBanner() {
    zv::Log::Info("Display Banner");
}

void AdsEditor::HideBanner() {
    zv::Log::Info("Hide Banner");
}

void AdsEditor::DestroyBanner() {
    zv::Log::Info("Destroy Banner!");
}

void AdsEditor::ShowInterstitial() {
    zv::Log::Info("Show Interstitial!");
}

void AdsEditor::ShowRewardedVideo() {
    zv::Log::Info("Show Rewarded");
}

void AdsEditor::ShowRewardedVideoForGems(std::int32_t) {
    zv::Log::Info("Show Rewarded for Gems");
}

void AdsEditor::DeathInterstitial() {
    // With a limit of 5, a counter at 0 goes to 1, 2, 3, 4 without a show; the fifth call resets
    // it to 0 and shows.
    if (CountRequest(deathCount, Src::Advertising::kDeathInterstitialEvery)) ShowInterstitial();
}

void AdsEditor::ExitInterstitial() {
    if (CountRequest(exitCount, Src::Advertising::kExitInterstitialEvery)) ShowInterstitial();
}

void AdsEditor::RepeatInterstitial() {
    if (CountRequest(repeatCount, Src::Advertising::kRepeatInterstitialEvery)) ShowInterstitial();
}

}  // namespace Services::PlatformSpecific::Editor

/*
 * Keeps a small set of advertising entry points whose requests end in log lines or a stored
 * number. Awake settles which instance is the shared one, and the three counted requests go
 * through CountRequest to TryInterstitial. Only the ticket button reaches the player's profile.
 */
#include "game/advertising/OldAdsAndroid.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/advertising/RequestCounter.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

namespace Services::PlatformSpecific::Android {

using Src::Advertising::CountRequest;

void OldAdsAndroid::Awake() {
    if (instance_ && instance_.Get() != this) {
        // Removes the whole game object of a later instance, including any other components on it.
        zv::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void OldAdsAndroid::OnApplicationPause(bool paused) {
    zv::Log::Info("[OldAdsAndroid::OnApplicationPause] Paused: {}", paused);
}

void OldAdsAndroid::UsingNoAdsTicketButton(bool isNoAdsTicket) {
    if (isNoAdsTicket) {
        auto* data = game::Profile("OldAdsAndroid::UsingNoAdsTicketButton");
        // The profile may be null and the count may be 0; in both cases nothing is removed or
        // saved, but the window still closes below.
        if (data != nullptr && data->NoAdsTickets() >= 1) {
            data->RemoveNoAdsTickets(1);
            data->SaveNow();
            zv::Log::Info("Used 1 NoAdsTicket");
        } else if (data != nullptr) {
            zv::Log::Warning("[OldAdsAndroid::UsingNoAdsTicketButton] No ticket to use: nothing is spent");
        }
    }
    if (_NoadsTicketQuestionWindow) _NoadsTicketQuestionWindow->SetActive(false);
    // Sets the normal speed outright; a different time scale in force before the window opened is
    // not restored.
    zv::Time::SetTimeScale(1.0f);
}

void OldAdsAndroid::DisplayBanner() {
    zv::Log::Info("There should be a banner");
}

void OldAdsAndroid::TryInterstitial() {
    zv::Log::Info("Interstitial is not ready yet");
}

void OldAdsAndroid::DeathInterstitial() {
    if (CountRequest(deathCount, Src::Advertising::kDeathInterstitialEvery)) TryInterstitial();
}

void OldAdsAndroid::ExitInterstitial() {
    if (CountRequest(exitCount, Src::Advertising::kExitInterstitialEvery)) TryInterstitial();
}

void OldAdsAndroid::RepeatInterstitial() {
    if (CountRequest(repeatCount, Src::Advertising::kRepeatInterstitialEvery)) TryInterstitial();
}

void OldAdsAndroid::ShowRewardedVideoForGems(std::int32_t quantity) {
    gemsId = quantity;
}

}  // namespace Services::PlatformSpecific::Android

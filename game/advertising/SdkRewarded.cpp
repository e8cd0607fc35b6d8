/*
 * Runs a rewarded advertisement with two separate outcomes: the reward notification triggers the
 * success callback, while a click, hiding or a display failure triggers the close callback. Both
 * are static and stay stored until the next Show replaces them, so the close callback can run more
 * than once for one show. Hiding and failures also request the next advertisement.
 */
#include "game/advertising/SdkRewarded.h"

#include "engine/platform/AdNetwork.h"
#include "game/advertising/AdUnits.h"
#include "game/patterns/SingletonLifetime.h"

namespace Src::Advertising::Adapters::Sdk {

void SdkRewarded::Load() {
    zv::RewardedNotifications& n = zv::AdNetwork::Get().rewarded;
    n.loadFailed.Add(&OnLoadFailed);
    n.clicked.Add(&OnClicked);
    n.hidden.Add(&OnHidden);
    n.displayFailed.Add(&OnDisplayFailed);
    n.rewardReceived.Add(&OnRewardReceived);
    // Both callbacks are static and may capture objects of the running engine, so they are dropped
    // together.
    Ironleaf::DesignPatterns::Singletons::SingletonLifetime::ResetWithEngine([] {
        _successCallback = nullptr;
        _onClose = nullptr;
    });
    LoadAd();
}

void SdkRewarded::LoadAd() {
    zv::AdNetwork::Get().LoadAd(zv::AdFormat::Rewarded, kRewardedAdUnitId);
}

bool SdkRewarded::IsLoaded() {
    return zv::AdNetwork::Get().IsAdReady(zv::AdFormat::Rewarded, kRewardedAdUnitId);
}

void SdkRewarded::Show(AdsCallback successCallback, AdsCallback onClose, const std::string& placement) {
    if (!IsLoaded() && onClose) onClose();
    _successCallback = std::move(successCallback);
    _onClose = std::move(onClose);
    zv::AdNetwork::Get().ShowAd(zv::AdFormat::Rewarded, kRewardedAdUnitId, placement);
}

void SdkRewarded::OnLoadFailed(const std::string&, const std::string&) {
    LoadAd();
}

void SdkRewarded::OnClicked(const std::string&) {
    if (_onClose) _onClose();
}

void SdkRewarded::OnHidden(const std::string&) {
    // Runs whether or not the reward was earned; a caller tells the two apart by whether the
    // success callback ran.
    if (_onClose) _onClose();
    LoadAd();
}

void SdkRewarded::OnDisplayFailed(const std::string&, const std::string&) {
    if (_onClose) _onClose();
    LoadAd();
}

void SdkRewarded::OnRewardReceived(const std::string&) {
    if (_successCallback) _successCallback();
}

}  // namespace Src::Advertising::Adapters::Sdk

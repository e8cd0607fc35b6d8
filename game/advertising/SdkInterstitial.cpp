/*
 * Keeps one interstitial in supply and one static callback for the show in progress. Load
 * subscribes once and requests the first advertisement; after that the hidden and failure
 * notifications request the next one through LoadAd, without subscribing again.
 */
#include "game/advertising/SdkInterstitial.h"

#include "engine/platform/AdNetwork.h"
#include "game/advertising/AdUnits.h"
#include "game/patterns/SingletonLifetime.h"

namespace Src::Advertising::Adapters::Sdk {

void SdkInterstitial::Load() {
    zv::InterstitialNotifications& n = zv::AdNetwork::Get().interstitial;
    n.loadFailed.Add(&OnLoadFailed);
    n.displayed.Add(&OnDisplayed);
    n.clicked.Add(&OnClicked);
    n.hidden.Add(&OnHidden);
    n.displayFailed.Add(&OnDisplayFailed);
    Ironleaf::DesignPatterns::Singletons::SingletonLifetime::ResetWithEngine([] { _onSuccess = nullptr; });
    // Comes after the subscriptions, so a failure reported during the request still reaches
    // OnLoadFailed.
    LoadAd();
}

void SdkInterstitial::LoadAd() {
    zv::AdNetwork::Get().LoadAd(zv::AdFormat::Interstitial, kInterstitialAdUnitId);
}

bool SdkInterstitial::IsLoaded() {
    return zv::AdNetwork::Get().IsAdReady(zv::AdFormat::Interstitial, kInterstitialAdUnitId);
}

void SdkInterstitial::Show(AdsCallback onSuccess) {
    // The callback has to be used before the move below empties it.
    if (!IsLoaded() && onSuccess) onSuccess();
    // Replaces the callback of the previous show, which stays stored until then.
    _onSuccess = std::move(onSuccess);
    zv::AdNetwork::Get().ShowAd(zv::AdFormat::Interstitial, kInterstitialAdUnitId);
}

void SdkInterstitial::OnLoadFailed(const std::string&, const std::string&) {
    LoadAd();
}

void SdkInterstitial::OnDisplayed(const std::string&) {
    if (_onSuccess) _onSuccess();
}

void SdkInterstitial::OnClicked(const std::string&) {
    if (_onSuccess) _onSuccess();
}

void SdkInterstitial::OnHidden(const std::string&) {
    LoadAd();
}

void SdkInterstitial::OnDisplayFailed(const std::string&, const std::string&) {
    LoadAd();
}

}  // namespace Src::Advertising::Adapters::Sdk

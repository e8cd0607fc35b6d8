/*
 * Answers every request as an immediate success: each non-empty callback runs before the call
 * returns, so callers must be ready for that, and the fail callback of a rewarded request is
 * ignored.
 */
#include "game/advertising/EditorAdsAdapter.h"

namespace Src::Advertising::Adapters {

bool EditorAdsAdapter::IsSupportAndReady(AdsType) {
    return true;
}

void EditorAdsAdapter::Init(AdsCallback callback) {
    if (callback) callback();
}

void EditorAdsAdapter::ShowRewarded(AdsCallback successCallback, AdsCallback, const std::string&) {
    if (successCallback) successCallback();
}

void EditorAdsAdapter::ShowInterstitial(AdsCallback callback, const std::string&) {
    if (callback) callback();
}

}  // namespace Src::Advertising::Adapters

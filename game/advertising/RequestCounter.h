#pragma once

namespace Src::Advertising {

// Counts one more interstitial request on `counter`; true (and the counter back to 0) on every
// `every`-th one, which is the one to show.
inline bool CountRequest(int& counter, int every) {
    if (++counter < every) return false;
    counter = 0;
    return true;
}

// How often the rationed interstitials show: every 5th death, every 3rd exit or repeat.
inline constexpr int kDeathInterstitialEvery = 5;
inline constexpr int kExitInterstitialEvery = 3;
inline constexpr int kRepeatInterstitialEvery = 3;

}  // namespace Src::Advertising

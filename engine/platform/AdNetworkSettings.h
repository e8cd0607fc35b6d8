#pragma once

namespace zv {

// Behaviour of the house-ad network. Durations are seconds of real (unscaled) time, rates are
// shares from 0 to 1. Tests and scripts set them to force every branch (always filled, never
// filled, failing to display, quick countdowns).
struct AdNetworkSettings {
    double initializeSeconds = 0.5;
    double loadSeconds = 1.5;         // latency of every load, filled or not
    double fillRate = 0.9;            // share of loads that end with an ad ready
    double displayFailureRate = 0.0;  // share of shows of a ready ad that fail to display
    // Rewarded: until the reward is earned. Interstitial: until the ad can be closed.
    double countdownSeconds = 5.0;
    // After the countdown the ad closes itself this much later; negative: only the close button
    // closes it.
    double autoCloseSeconds = -1.0;

    // The defaults, each overridden by its environment variable when that holds a valid value:
    // ZV_ADS_INITIALIZE_SECONDS, ZV_ADS_LOAD_SECONDS, ZV_ADS_FILL_RATE, ZV_ADS_DISPLAY_FAILURE_RATE,
    // ZV_ADS_COUNTDOWN_SECONDS, ZV_ADS_AUTOCLOSE_SECONDS.
    static AdNetworkSettings FromEnvironment();
    // A copy in which every invalid value (a negative duration, a rate outside 0 to 1) is replaced
    // by its default, with a warning naming it.
    AdNetworkSettings Validated() const;
};

}  // namespace zv

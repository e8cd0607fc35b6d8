#pragma once

namespace Src::Advertising::Adapters::Sdk {

// The banner unit on the ad network: created once, never shown or hidden by the game.
class SdkBanner {
public:
    // Creates the banner at the top centre, 320 wide, refreshing by itself, on a clear background.
    static void Load();
    static bool IsLoaded() { return _isLoaded; }

private:
    static inline bool _isLoaded = false;
};

}  // namespace Src::Advertising::Adapters::Sdk

#pragma once

namespace Src::Advertising::Adapters::Sdk {

// Ad unit identifiers of the game, one per kind: 16 lowercase hexadecimal digits, build constants.
inline constexpr const char* kInterstitialAdUnitId = "5c1e9a7b3d2f4e60";
inline constexpr const char* kRewardedAdUnitId = "a83f0d6e2b9c4715";
inline constexpr const char* kBannerAdUnitId = "e4b7261f9c0d3a58";

}  // namespace Src::Advertising::Adapters::Sdk

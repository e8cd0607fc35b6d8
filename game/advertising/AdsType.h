/*
 * Names the three kinds of advertisement an adapter can be asked for.
 */
#pragma once

#include <cstdint>

namespace Src::Advertising {

enum class AdsType : std::uint8_t { Rewarded = 0, Interstitial = 1, Banner = 2 };

}  // namespace Src::Advertising

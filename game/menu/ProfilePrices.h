#pragma once

#include "game/menu/Payment.h"

#include <cstdint>
#include <string>

// What the profile's looks cost. Menu backgrounds 0 to 3 are free, 4 to 15 cost 520 coins and 16
// to 31 cost 50 gems, each bought once; the custom background and avatar cost their price every
// time they are set; a new nickname costs 150 gems.
namespace game::menu {

inline constexpr std::int32_t kBackgrounds = 32;
inline constexpr std::int32_t kFreeBackgrounds = 4;
inline constexpr std::int32_t kLastCoinBackground = 15;
inline constexpr Price kCustomBackgroundPrice{Currency::Gems, 100};
inline constexpr Price kCustomAvatarPrice{Currency::Gems, 50};
inline constexpr Price kNicknameChangePrice{Currency::Gems, 150};

// The price of background `id` (4 and up; the free ones have none).
constexpr Price BackgroundPrice(std::int32_t id) {
    return id <= kLastCoinBackground ? Price{Currency::Coins, 520} : Price{Currency::Gems, 50};
}

// The preference key that records background `id` (4 and up) as bought (1): "BuyBG" + (id + 1).
inline std::string BackgroundBoughtKey(std::int32_t id) {
    return "BuyBG" + std::to_string(id + 1);
}

}  // namespace game::menu

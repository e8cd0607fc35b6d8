#pragma once

#include <array>
#include <cstdint>

// The pass: a level for every 15 opened cases, up to 20, and twenty prizes, prize n claimed
// through index n − 1. Even indexes pay coins, odd ones gems, and indexes 9 and 19 (prizes 10
// and 20) are brawlers 50 and 51; the whole pass pays 1500 coins, 160 gems and two brawlers.
namespace PassPrizes {

inline constexpr std::int32_t kCount = 20;
inline constexpr std::int32_t kCasesPerLevel = 15;
inline constexpr std::int32_t kMaxLevel = 20;
inline constexpr std::int32_t kCoins = 150;
inline constexpr std::int32_t kGems = 20;

enum class Kind { Coins, Gems, Brawler };

struct Prize {
    Kind kind;
    std::int32_t amount;   // coins or gems
    std::int32_t brawler;  // the brawler's slot id, or -1
};

struct BrawlerPrize {
    std::int32_t index;
    std::int32_t brawler;
};
inline constexpr std::array<BrawlerPrize, 2> kBrawlerPrizes = {{{9, 50}, {19, 51}}};

// Prize index 0 to 19.
constexpr Prize Of(std::int32_t index) {
    for (const BrawlerPrize& b : kBrawlerPrizes)
        if (b.index == index) return {Kind::Brawler, 0, b.brawler};
    return index % 2 == 0 ? Prize{Kind::Coins, kCoins, -1} : Prize{Kind::Gems, kGems, -1};
}

constexpr bool IsPrize(std::int32_t index) {
    return index >= 0 && index < kCount;
}

}  // namespace PassPrizes

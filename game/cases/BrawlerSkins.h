#pragma once

#include <array>
#include <cstdint>

namespace Assets::Scripts {

// The eleven brawlers that have a skin, each with the catalogue id of its skin: the skin is a
// picture, name and description of its own, worn by choosing the skin id as the current brawler.
class BrawlerSkins {
public:
    struct Pair {
        std::int32_t brawler;
        std::int32_t skin;
    };
    static constexpr std::array<Pair, 11> kPairs = {{{0, 52},
                                                     {8, 154},
                                                     {9, 73},
                                                     {27, 150},
                                                     {36, 152},
                                                     {42, 74},
                                                     {44, 77},
                                                     {50, 151},
                                                     {64, 76},
                                                     {65, 75},
                                                     {113, 153}}};

    // The skin of a brawler, or -1 when it has none.
    static constexpr std::int32_t SkinOf(std::int32_t brawler) {
        for (const Pair& p : kPairs)
            if (p.brawler == brawler) return p.skin;
        return -1;
    }
    // The brawler a skin belongs to, or -1 when the id is not a skin.
    static constexpr std::int32_t BrawlerOf(std::int32_t skin) {
        for (const Pair& p : kPairs)
            if (p.skin == skin) return p.brawler;
        return -1;
    }
};

}  // namespace Assets::Scripts

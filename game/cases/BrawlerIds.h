#pragma once

#include <cstdint>

namespace Assets::Scripts {

// The id spaces of brawlers. A slot id (0 and up) indexes the profile's owned flags and the
// collection grid; a catalogue id (0 and up) indexes the names, descriptions and pictures and
// equals the slot id except where an older case maps it; a negative id -1 - k names custom
// brawler k, the player's own drawing.
namespace BrawlerIds {

// Every player starts with this slot owned and chosen.
inline constexpr std::int32_t kStartingBrawler = 9;
// Custom brawlers the custom case holds.
inline constexpr std::int32_t kCustomBrawlerCount = 10;

constexpr bool IsCustom(std::int32_t id) {
    return id < 0;
}
// The custom brawler a negative id names: its bitwise complement (-1 is 0, -10 is 9).
constexpr std::int32_t CustomIndex(std::int32_t id) {
    return ~id;
}

}  // namespace BrawlerIds
}  // namespace Assets::Scripts

/*
 * Constant table of per-game facts, looked up by casting the game's type to an array index, so the
 * order of the rows has to match the enum's values.
 */
#include "game/minigames/frame/MiniGameFacts.h"

#include <array>
#include <cstddef>

namespace Assets::Scripts::Games {
namespace {

// By MiniGameType value.
constexpr std::array<MiniGameFacts, 5> kFacts{{
    {MiniGameType::ZorbJump, "ZorbJump", "Zorbjump_", "infoMiniGame1", "MiniGame1Score", 0},
    {MiniGameType::ZorbRun, "ZorbRun", "Zorberun_", "infoMiniGame2", "MiniGame2Score", 1},
    {MiniGameType::ZorbMan, "ZorbMan", "Vimuman_", "infoMiniGame3", "MiniGame3Score", 2},
    {MiniGameType::ZorbPong, "ZorbPong", "Zorbpong_", "infoMiniGame5", "ZorbPongScore", 4},
    {MiniGameType::VimoBird, "VimoBird", "Vimobird_", "infoMiniGame4", "VimoBirdScore", 3},
}};

}  // namespace

const MiniGameFacts& FactsOf(MiniGameType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative type casts to a huge index, so this one comparison catches both ends: anything
    // outside 0 to 4 gets the ZorbJump row.
    return index < kFacts.size() ? kFacts[index] : kFacts[0];
}

}  // namespace Assets::Scripts::Games

/*
 * Holds the fixed table of mini-games and the lookups into it, by menu index or by type. A row's
 * position is its menu index, so the order of the rows is data too. The lookups hand out pointers
 * and references into the table itself, which stay valid for the whole run.
 */
#include "game/minigames/MiniGameInfo.h"

#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/scenes/MiniGameScenes.h"

#include <iterator>

namespace game::minigames {
namespace {

using art::ArtKit;
using art::Palette;
using Assets::Scripts::Games::MiniGameType;

// Lambdas without captures convert to plain function pointers, so these tables can be constexpr
// and a sprite is asked for only when the badge is drawn up. The rows below hold spans over these
// arrays, which must therefore live as long as the table.
constexpr BadgePicture kJumpBadge[] = {{[](ArtKit& a) { return a.JumpEnemy(); }, {0, 0}, 150}};
constexpr BadgePicture kRunBadge[] = {{[](ArtKit& a) { return a.Car(0); }, {0, 0}, 160}};
constexpr BadgePicture kMazeBadge[] = {
    {[](ArtKit& a) { return a.Ghost(art::GhostColor::Purple, true); }, {0, 0}, 130}};
constexpr BadgePicture kBirdBadge[] = {{[](ArtKit& a) { return a.Bird(true); }, {0, 0}, 150}};
constexpr BadgePicture kPongBadge[] = {{[](ArtKit& a) { return a.Paddle(true); }, {-34, 0}, 130},
                                       {[](ArtKit& a) { return a.PongBall(); }, {36, 10}, 44}};

// The menu index is stored in preferences, so inserting or reordering rows makes a saved choice
// point at another game; a new game belongs at the end.
constexpr MiniGameInfo kMiniGames[] = {
    {"ZorbJump", MiniGameType::ZorbJump, "Zorbjump_", "infoMiniGame1", "MiniGame1Score", "MiniGame1BestScore",
     "Зорб Джамп", "Прыгай с платформы на платформу всё выше", Palette::Purple, kJumpBadge,
     game::BuildZorbJumpScene},
    {"ZorbRun", MiniGameType::ZorbRun, "Zorberun_", "infoMiniGame2", "MiniGame2Score", "MiniGame2BestScore",
     "Зорб Ран", "Беги по дороге и перепрыгивай машины", Palette::Orange, kRunBadge, game::BuildZorbRunScene},
    {"ZorbMan", MiniGameType::ZorbMan, "Vimuman_", "infoMiniGame3", "MiniGame3Score", "MiniGame3BestScore",
     "Зорб Мэн", "Собирай точки в лабиринте и не попадайся призракам", Palette::Navy, kMazeBadge,
     game::BuildZorbManScene},
    {"VimoBird", MiniGameType::VimoBird, "Vimobird_", "infoMiniGame4", "VimoBirdScore", "VimoBirdBestScore",
     "Вимо Бёрд", "Лети между трубами и не задевай их", Palette::Sky, kBirdBadge, game::BuildVimoBirdScene},
    {"ZorbPong", MiniGameType::ZorbPong, "Zorbpong_", "infoMiniGame5", "ZorbPongScore", "ZorbPongBestScore",
     "Зорб Понг", "Отбивай мяч ракеткой и обыграй соперника", Palette::Green, kPongBadge,
     game::BuildZorbPongScene},
};

}  // namespace

std::span<const MiniGameInfo> MiniGames() {
    return kMiniGames;
}

const MiniGameInfo* MiniGameAt(std::int32_t index) {
    // With five rows, 0 to 4 are accepted, while -1 and 5 give nullptr, so a stored index can be
    // passed in unchecked as long as the result is tested.
    if (index < 0 || static_cast<size_t>(index) >= std::size(kMiniGames)) return nullptr;
    return &kMiniGames[index];
}

const MiniGameInfo& MiniGameOf(MiniGameType type) {
    for (const MiniGameInfo& game : kMiniGames)
        if (game.type == type) return game;
    // Reached only by a type without a row, which would then pass for the first game.
    return kMiniGames[0];  // every type has its row (tested)
}

std::int32_t MenuIndexOf(MiniGameType type) {
    // The subtraction works because MiniGameOf returns a reference to the row in the table, not a
    // copy: VimoBird gives 3.
    return static_cast<std::int32_t>(&MiniGameOf(type) - std::begin(kMiniGames));
}

}  // namespace game::minigames

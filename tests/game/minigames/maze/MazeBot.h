#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/minigames/maze/Directions.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/GhostHome.h"
#include "game/minigames/maze/MazeLayout.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/Node.h"
#include "game/minigames/maze/ZorbManPlayer.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

namespace maze_test {

// A player for the tests that steers with the arrow keys, as a person at a desktop would: it
// takes the shortest way to the nearest pellet left on the board, going round tiles near ghosts
// that are not frightened when it can. It turns back at once when the way starts behind it, and
// else asks in time for the way the path leaves the next node it reaches.
class MazeBot {
public:
    explicit MazeBot(const game::maze::MazeLayout& layout) : layout_(layout) {
        for (const auto& n : layout.nodes()) nodes_.insert(Key(n.tile));
    }

    // The arrow to press now, or nothing when the player already wants that way.
    std::optional<zv::KeyCode> Decide(const GameManager& game, const ZorbManPlayer& player) const {
        if (player.IsDead() || !player.movement) return std::nullopt;
        const game::maze::Tile from = layout_.TileAt(player.movement->Position());
        const std::set<TileKey> pellets = Pellets(game);
        if (pellets.empty()) return std::nullopt;
        auto path = Path(from, pellets, Danger(game, from));
        if (path.empty()) path = Path(from, pellets, {});
        if (path.size() < 2) return std::nullopt;
        const zv::Vector2 wish = Wish(path, player.movement->direction);
        if (wish == player.NextDirection) return std::nullopt;
        return KeyOf(wish);
    }

private:
    using TileKey = std::pair<int, int>;
    static TileKey Key(game::maze::Tile t) { return {t.c, t.r}; }
    static zv::Vector2 Step(game::maze::Tile a, game::maze::Tile b) {
        if (b.c == a.c) return b.r < a.r ? game::maze::kUp : game::maze::kDown;
        const int dc = b.c - a.c;
        return (dc == 1 || dc < -1) ? game::maze::kRight : game::maze::kLeft;  // a tunnel wraps round
    }

    // Back at once when the path starts behind; else the way it leaves its first node.
    zv::Vector2 Wish(const std::vector<game::maze::Tile>& path, zv::Vector2 heading) const {
        const zv::Vector2 first = Step(path[0], path[1]);
        if (first == -heading) return first;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            if (nodes_.count(Key(path[i]))) return Step(path[i], path[i + 1]);
        return first;
    }

    std::set<TileKey> Pellets(const GameManager& game) const {
        std::set<TileKey> tiles;
        for (int i = 0; i < game.pellets->childCount(); ++i) {
            const zv::Transform* p = game.pellets->GetChild(i);
            if (p->gameObject()->activeSelf()) tiles.insert(Key(layout_.TileAt(p->position().xy())));
        }
        return tiles;
    }

    // Tiles within two steps of a ghost that can catch the player (but his own).
    std::set<TileKey> Danger(const GameManager& game, game::maze::Tile self) const {
        std::set<TileKey> tiles;
        for (const auto& g : game.ghosts) {
            if (!g || (g->frightened && g->frightened->IsOn()) ||
                (g->home && (g->home->IsOn() || g->home->IsExiting())))
                continue;
            const game::maze::Tile at = layout_.TileAt(g->transform()->position().xy());
            for (int dc = -2; dc <= 2; ++dc)
                for (int dr = -2; dr <= 2; ++dr)
                    if (std::abs(dc) + std::abs(dr) <= 2) tiles.insert({at.c + dc, at.r + dr});
        }
        tiles.erase(Key(self));
        return tiles;
    }

    // The tiles of the shortest way from `from` to a goal, both ends included; empty when none.
    std::vector<game::maze::Tile> Path(game::maze::Tile from, const std::set<TileKey>& goals,
                                       const std::set<TileKey>& avoid) const {
        std::map<TileKey, game::maze::Tile> cameFrom;
        std::queue<game::maze::Tile> open;
        cameFrom[Key(from)] = from;
        open.push(from);
        while (!open.empty()) {
            const game::maze::Tile t = open.front();
            open.pop();
            if (goals.count(Key(t)) && !(t == from)) {
                std::vector<game::maze::Tile> path{t};
                for (game::maze::Tile at = t; !(at == from);)
                    path.insert(path.begin(), at = cameFrom[Key(at)]);
                return path;
            }
            for (auto [dc, dr] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}}) {
                game::maze::Tile n{t.c + dc, t.r + dr};
                if (n.c < 0) n.c = layout_.width() - 1;  // through a tunnel
                if (n.c >= layout_.width()) n.c = 0;
                if (!layout_.IsCorridor(n) || cameFrom.count(Key(n)) || avoid.count(Key(n))) continue;
                cameFrom[Key(n)] = t;
                open.push(n);
            }
        }
        return {};
    }

    static zv::KeyCode KeyOf(zv::Vector2 d) {
        if (d == game::maze::kUp) return zv::KeyCode::UpArrow;
        if (d == game::maze::kDown) return zv::KeyCode::DownArrow;
        if (d == game::maze::kLeft) return zv::KeyCode::LeftArrow;
        return zv::KeyCode::RightArrow;
    }

    const game::maze::MazeLayout& layout_;
    std::set<TileKey> nodes_;
};

// Watches that no ghost stands still for long outside its house unless it has reached its target.
class StallWatch {
public:
    static constexpr double kLongest = 5.0;

    // The ghost standing still too long, or nullptr.
    const Ghost* Check(const GameManager& game, double now) {
        for (const auto& g : game.ghosts) {
            if (!g) continue;
            const zv::Vector2 at = g->transform()->position().xy();
            Seen& s = seen_[g.Get()];
            const bool excused = g->movement->IsTargetReached || g->home->IsOn() || g->home->IsExiting();
            if (excused || zv::Vector2::Distance(at, s.at) > 0.01f) s = {at, now};
            if (now - s.since > kLongest) return g.Get();
        }
        return nullptr;
    }

private:
    struct Seen {
        zv::Vector2 at;
        double since = 0.0;
    };
    std::map<const Ghost*, Seen> seen_;
};

}  // namespace maze_test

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

// A player for the tests that steers with the arrow keys, as a person at a desktop would. From
// the node it will reach next (or the one it stands on) it takes the first step of the shortest
// way to the nearest pellet left on the board, going round tiles near ghosts that are not
// frightened when it can.
class MazeBot {
public:
    explicit MazeBot(const game::maze::MazeLayout& layout) : layout_(layout) {
        for (const auto& n : layout.nodes()) nodes_.insert(Key(n.tile));
    }

    // The arrow to press now, or nothing when the player already wants that way.
    std::optional<zv::KeyCode> Decide(const GameManager& game, const ZorbManPlayer& player) const {
        if (player.IsDead() || !player.movement) return std::nullopt;
        const game::maze::Tile from = DecisionTile(player);
        const std::set<std::pair<int, int>> pellets = Pellets(game);
        if (pellets.empty()) return std::nullopt;
        auto step = FirstStep(from, pellets, Danger(game));
        if (!step) step = FirstStep(from, pellets, {});
        if (!step || *step == player.NextDirection) return std::nullopt;
        return KeyOf(*step);
    }

private:
    using TileKey = std::pair<int, int>;
    static TileKey Key(game::maze::Tile t) { return {t.c, t.r}; }

    // The node the player stands on, else the first one ahead of him.
    game::maze::Tile DecisionTile(const ZorbManPlayer& player) const {
        game::maze::Tile t = layout_.TileAt(player.movement->Position());
        if (player._node) return layout_.TileAt(player._node->Position());
        const zv::Vector2 d = player.movement->direction;
        const int dc = static_cast<int>(d.x), dr = -static_cast<int>(d.y);
        for (int i = 0; i < layout_.width() + layout_.height() && !nodes_.count(Key(t)); ++i) {
            const game::maze::Tile next{t.c + dc, t.r + dr};
            if (!layout_.IsCorridor(next)) break;
            t = next;
        }
        return t;
    }

    std::set<TileKey> Pellets(const GameManager& game) const {
        std::set<TileKey> tiles;
        for (int i = 0; i < game.pellets->childCount(); ++i) {
            const zv::Transform* p = game.pellets->GetChild(i);
            if (p->gameObject()->activeSelf()) tiles.insert(Key(layout_.TileAt(p->position().xy())));
        }
        return tiles;
    }

    // Tiles within two steps of a ghost that can catch the player.
    std::set<TileKey> Danger(const GameManager& game) const {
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
        return tiles;
    }

    std::optional<zv::Vector2> FirstStep(game::maze::Tile from, const std::set<TileKey>& goals,
                                         const std::set<TileKey>& avoid) const {
        static constexpr zv::Vector2 kSteps[] = {game::maze::kUp, game::maze::kDown, game::maze::kLeft,
                                                 game::maze::kRight};
        std::map<TileKey, zv::Vector2> first;  // tile -> the first step of the way there
        std::queue<game::maze::Tile> open;
        first[Key(from)] = game::maze::kNone;
        open.push(from);
        while (!open.empty()) {
            const game::maze::Tile t = open.front();
            open.pop();
            if (goals.count(Key(t)) && !(t == from)) return first[Key(t)];
            for (zv::Vector2 d : kSteps) {
                game::maze::Tile n{t.c + static_cast<int>(d.x), t.r - static_cast<int>(d.y)};
                if (n.c < 0) n.c = layout_.width() - 1;  // through a tunnel
                if (n.c >= layout_.width()) n.c = 0;
                if (!layout_.IsCorridor(n) || first.count(Key(n)) || avoid.count(Key(n))) continue;
                first[Key(n)] = t == from ? d : first[Key(t)];
                open.push(n);
            }
        }
        return std::nullopt;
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

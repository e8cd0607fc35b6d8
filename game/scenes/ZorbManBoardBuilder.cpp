// The maze's board: the tiles of the asset turned into walls, areas and bodies.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "game/art/ArtKit.h"
#include "game/minigames/maze/ChaseTargetGhost.h"
#include "game/minigames/maze/EnemyAnim.h"
#include "game/minigames/maze/GameManager.h"
#include "game/minigames/maze/Ghost.h"
#include "game/minigames/maze/GhostChase.h"
#include "game/minigames/maze/GhostFrightened.h"
#include "game/minigames/maze/GhostHome.h"
#include "game/minigames/maze/GhostLook.h"
#include "game/minigames/maze/GhostScatter.h"
#include "game/minigames/maze/Movement.h"
#include "game/minigames/maze/Node.h"
#include "game/minigames/maze/Passage.h"
#include "game/minigames/maze/PlayerSelectingNodesRay.h"
#include "game/minigames/maze/PowerPellet.h"
#include "game/minigames/maze/RaycastEyes.h"
#include "game/minigames/maze/ZorbManPlayer.h"
#include "game/scenes/MiniGameWorld.h"
#include "game/scenes/ZorbManSceneParts.h"

namespace game::zorbman {
namespace {

using art::ArtKit;
using art::GhostColor;
using art::WallJoins;
using Assets::Scripts::ZorbMan::ChaseTargetGhost;
using Assets::Scripts::ZorbMan::PlayerSelectingNodesRay;
using Assets::Scripts::ZorbMan::RaycastEyes;
using maze::MazeLayout;
using maze::Tile;

// Turns loaded maze settings into live objects under one world transform: still scenery first,
// then the player, then the ghosts. BuildMazeBoard runs the steps, and their order matters,
// because the ghosts need the player's transform, movement and ray marker. Place, Draw, Box and
// Body are the shared bricks: an owner object carries colliders and behaviour at scale one, while
// its pictures hang on scaled children. Layers carry the rules between parts: walls and doors
// share the obstacle layer that movement, nodes and rays test. The finished pieces go back in a
// MazeBoard and are also handed to the game manager.
constexpr float kNodeArea = 0.5f;      // side of a node's square area
constexpr float kPelletRadius = 0.1f;  // eaten once the player's edge reaches it
constexpr float kPowerRadius = 0.2f;
constexpr float kPowerThrobSeconds = 0.4f;
constexpr float kPassageDepth = 0.5f;   // a tunnel end's area, outside the board's edge
constexpr float kGhostPicture = 1.15f;  // a little larger than the body
constexpr float kPlayerPicture = 1.5f;  // the brawler stands in a margin of its picture
// Picture orders handed through Draw, from walls lowest to the player highest; all four pictures
// of a ghost share one value.
enum Order { kWalls = 0, kPellets = 1, kGhosts = 3, kPlayer = 4 };

// Walls and doors alone. Movement, nodes and the player's ray use it as it is; a ghost's eyes add
// the player's layer.
zv::LayerMask Obstacles() {
    return zv::LayerMask::Layer(kObstacleLayer);
}

// The layer has to be set here, before any Draw on the object, because Draw copies the owner's
// layer to the picture's child.
zv::GameObject* Place(const char* name, zv::Transform* parent, zv::Vector2 at, int layer) {
    zv::GameObject* o = zv::GameObject::Create(name, parent);
    o->transform()->SetPosition({at.x, at.y, 0.0f});
    o->SetLayer(layer);
    return o;
}

// A sprite drawn `size` world units wide, whatever its pixels, on a child of its own: the scale
// that sizes it must not size the owner's colliders.
zv::SpriteRenderer* Draw(zv::GameObject* owner, const char* name, std::shared_ptr<zv::Sprite> sprite,
                         float size, int order) {
    // Width in world units at scale one: a sprite 128 pixels wide at 100 pixels per unit is 1.28,
    // so a size of 1.0 gives a scale of about 0.78. The sprite must be non-null with a width above
    // zero, and is read here before it is moved away below.
    const float native = static_cast<float>(sprite->width) / sprite->pixelsPerUnit;
    zv::GameObject* o = playfield::Child(owner->transform(), name, {}, size / native);
    o->SetLayer(owner->layer());
    return playfield::Picture(o, std::move(sprite), order);
}

// Solid when `trigger` is false, as for walls and doors; with true it only reports overlaps, as
// for nodes, passages and blind zones, so bodies pass through.
zv::BoxCollider2D* Box(zv::GameObject* o, zv::Vector2 size, bool trigger) {
    auto* box = o->AddComponent<zv::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// A moving body: dynamic so it meets walls, areas and the other bodies, moved only by its
// Movement, never asleep, sliding along walls without friction.
zv::Rigidbody2D* Body(zv::GameObject* o, float radius) {
    auto* rb = o->AddComponent<zv::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    // Without this, a glancing touch on a wall could spin the circle and tilt the pictures that
    // hang on the body as children.
    rb->SetFreezeRotation(true);
    rb->SetSleepingAllowed(false);
    auto* circle = o->AddComponent<zv::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetFriction(0.0f);
    return rb;
}

// Added after the body's own component (player or ghost): it hears the nodes after that one.
Movement* AddMovement(zv::GameObject* o, zv::Rigidbody2D* rb, float speed, zv::Vector2 direction,
                      Movement::PersonType kind) {
    // Player and ghosts get the same component; speed, first direction and kind are what set them
    // apart here. Ghosts are given one more link afterwards, to the player's movement.
    auto* movement = o->AddComponent<Movement>();
    movement->speed = speed;
    movement->initialDirection = direction;
    movement->obstacleLayer = Obstacles();
    movement->rigidbody = rb;
    movement->_personType = kind;
    return movement;
}

// Packs the eight neighbours into one bit set that picks the wall picture. Each neighbour is
// tested on its own, diagonals included: a wall at {0, 0} with walls only to its right and below
// gives kRight | kDown, and a wall at {1, 1} would add kDownRight.
int JoinsOf(const MazeLayout& layout, Tile t) {
    const auto wall = [&](int dc, int dr) {
        const Tile n{t.c + dc, t.r + dr};
        // Neighbours beyond the board count as open, so the border gets an outer edge. The range
        // test comes first in the `&&` below, which keeps IsWall from being asked about a tile off
        // the board.
        const bool inside = n.c >= 0 && n.r >= 0 && n.c < layout.width() && n.r < layout.height();
        return inside && layout.IsWall(n);
    };
    return (wall(0, -1) ? WallJoins::kUp : 0) | (wall(0, 1) ? WallJoins::kDown : 0) |
           (wall(-1, 0) ? WallJoins::kLeft : 0) | (wall(1, 0) ? WallJoins::kRight : 0) |
           (wall(-1, -1) ? WallJoins::kUpLeft : 0) | (wall(1, -1) ? WallJoins::kUpRight : 0) |
           (wall(-1, 1) ? WallJoins::kDownLeft : 0) | (wall(1, 1) ? WallJoins::kDownRight : 0);
}

// Pictures and colliders are built apart: one picture for each wall tile, since its look depends
// on its neighbours, but one box for each rectangle of WallRects, so a run of wall need not be a
// box per tile.
void BuildWalls(const MazeLayout& layout, zv::Transform* world) {
    ArtKit& art = ArtKit::Shared();
    zv::Transform* tiles = zv::GameObject::Create("wallTiles", world)->transform();
    for (int r = 0; r < layout.height(); ++r)
        for (int c = 0; c < layout.width(); ++c)
            if (layout.IsWall({c, r}))
                Draw(tiles->gameObject(), "WallTile", art.MazeWall(JoinsOf(layout, {c, r})), 1.0f, kWalls)
                    ->transform()
                    ->SetPosition(layout.World({c, r}));
    zv::Transform* walls = zv::GameObject::Create("walls", world)->transform();
    for (const maze::TileRect& rect : layout.WallRects()) {
        const zv::Vector2 a = layout.World(rect.from), b = layout.World(rect.to);
        // World gives tile centres, so the distance between the end tiles lacks half a tile at
        // each end, and the added 1 restores it. A rectangle from column 2 to column 6 in one row
        // has centres 4 apart and becomes 5 by 1. The absolute value keeps the size positive
        // whichever way world y runs against the rows.
        Box(Place("Wall", walls, (a + b) * 0.5f, kObstacleLayer),
            {std::abs(b.x - a.x) + 1.0f, std::abs(b.y - a.y) + 1.0f}, false);
    }
    // A door blocks as a wall does, being solid and on the obstacle layer, so whatever tests
    // Obstacles() meets it too. Its picture is a child of the collider's object, unlike the wall
    // tiles.
    for (Tile door : layout.doors()) {
        zv::GameObject* o = Place("Door", walls, layout.World(door), kObstacleLayer);
        Box(o, {1.0f, 1.0f}, false);
        Draw(o, "DoorBar", art.MazeDoor(), 1.0f, kWalls);
    }
}

void BuildNodes(const MazeLayout& layout, zv::Transform* world) {
    zv::Transform* nodes = zv::GameObject::Create("nodes", world)->transform();
    for (const maze::NodeTile& n : layout.nodes()) {
        zv::GameObject* o = Place("Node", nodes, layout.World(n.tile), kAreaLayer);
        // Half a tile wide and centred on the tile. A body of radius 0.5 coming straight along a
        // corridor first touches it 0.75 from the node's centre, so contact begins before the body
        // is centred.
        Box(o, {kNodeArea, kNodeArea}, true);
        auto* node = o->AddComponent<Node>();
        // The open directions come ready from the layout; nothing is measured against the
        // colliders here.
        node->up = n.up, node->down = n.down, node->left = n.left, node->right = n.right;
        node->obstacleLayer = Obstacles();
    }
}

// Both kinds hang under one parent, which becomes the manager's `pellets`. Keep other objects out
// from under it, or they would sit among the pellets.
zv::Transform* BuildPellets(const maze::MazeSettings& s, zv::Transform* world) {
    ArtKit& art = ArtKit::Shared();
    zv::Transform* pellets = zv::GameObject::Create("pellets", world)->transform();
    for (Tile t : s.layout.pellets()) {
        zv::GameObject* o = Place("Pellet", pellets, s.layout.World(t), kAreaLayer);
        o->AddComponent<zv::CircleCollider2D>()->SetRadius(kPelletRadius);
        o->GetComponent<zv::CircleCollider2D>()->SetIsTrigger(true);
        o->AddComponent<Pellet>();
        Draw(o, "picture", art.MazePellet(false), 0.26f, kPellets);
    }
    for (Tile t : s.layout.powerPellets()) {
        zv::GameObject* o = Place("PowerPellet", pellets, s.layout.World(t), kAreaLayer);
        o->AddComponent<zv::CircleCollider2D>()->SetRadius(kPowerRadius);
        o->GetComponent<zv::CircleCollider2D>()->SetIsTrigger(true);
        // The same setting is the duration of each ghost's GhostFrightened, so pellet and ghosts
        // start from one value.
        o->AddComponent<PowerPellet>()->duration = s.frightenedSeconds;
        // The throb scales this child alone, between 0.8 and about 0.58 wide. The collider stays
        // on the parent, 0.4 across, so the reach of the pellet does not change with the picture.
        // The tween loops without end, hence its link to the picture's object.
        zv::Transform* picture = Draw(o, "picture", art.MazePellet(true), 0.8f, kPellets)->transform();
        // A slow throb tells the power pellets from the rest.
        zv::Tween::Scale(picture, picture->localScale().x * 0.72f, kPowerThrobSeconds)
            .SetEase(zv::Ease::InOutSine)
            .SetLoops(-1, zv::LoopType::Yoyo)
            .SetLink(picture->gameObject());
    }
    return pellets;
}

// Each end's area lies just outside the board; the body comes out just outside the other end's
// area, so it is not sent straight back.
void BuildPassages(const MazeLayout& layout, zv::Transform* world, float bodyRadius) {
    zv::Transform* passages = zv::GameObject::Create("passages", world)->transform();
    const float out = 0.5f;  // the area is centred on the board's edge
    for (const maze::PassagePair& pair : layout.passages()) {
        // World gives the tile's centre, so half a tile outwards lands on the board's edge. The
        // area then spans 0.25 to either side of it.
        const zv::Vector2 left = layout.World(pair.left) + zv::Vector2{-out, 0.0f};
        const zv::Vector2 right = layout.World(pair.right) + zv::Vector2{out, 0.0f};
        // Half the area's depth, the body's radius and a gap of 0.05. With a radius of 0.5 the
        // exit point is 0.8 inside the edge: the body's near side is then 0.3 from the edge, just
        // past the area's 0.25. Dropping the radius would put the body on the area as it arrives.
        const float clear = kPassageDepth * 0.5f + bodyRadius + 0.05f;
        zv::Transform* toRight =
            Place("connection", passages, right - zv::Vector2{clear, 0.0f}, kAreaLayer)->transform();
        zv::Transform* toLeft =
            Place("connection", passages, left + zv::Vector2{clear, 0.0f}, kAreaLayer)->transform();
        // The pairing is crossed: the area on the left sends to the exit point by the right end,
        // and the other way round. Both exit points must exist before either area is made.
        for (auto [at, to] : {std::pair{left, toRight}, std::pair{right, toLeft}}) {
            zv::GameObject* o = Place("Passage", passages, at, kAreaLayer);
            Box(o, {kPassageDepth, 1.0f}, true);
            o->AddComponent<Passage>()->connection = to;
        }
    }
}

void BuildBlindZones(const maze::MazeSettings& s, zv::Transform* world) {
    zv::Transform* zones = zv::GameObject::Create("blindZones", world)->transform();
    // Centre and size are worked out as for the wall boxes, so a zone whose two corners are the
    // same tile is 1 by 1. These boxes are triggers on the area layer and do not stop a body.
    for (const maze::TileRect& z : s.blindZones) {
        const zv::Vector2 a = s.layout.World(z.from), b = s.layout.World(z.to);
        zv::GameObject* o = Place("BlindZone", zones, (a + b) * 0.5f, kAreaLayer);
        // The tag is taken from RaycastEyes itself, so both sides keep using the same word.
        o->SetTag(RaycastEyes::kBlindZoneTag);
        Box(o, {std::abs(b.x - a.x) + 1.0f, std::abs(b.y - a.y) + 1.0f}, true);
    }
}

ZorbManPlayer* BuildPlayer(const maze::MazeSettings& s, zv::Transform* world) {
    zv::GameObject* o = Place("zorbMan", world, s.layout.World(s.layout.start()), kPlayerLayer);
    o->SetTag("ZorbMan");
    zv::Rigidbody2D* rb = Body(o, s.bodyRadius);
    auto* player = o->AddComponent<ZorbManPlayer>();
    Movement* movement = AddMovement(o, rb, s.playerSpeed, s.playerDirection, Movement::PersonType::Player);
    // Body has already added this circle; calling Body later would leave nothing here to find.
    player->collider = o->GetComponent<zv::CircleCollider2D>();
    player->movement = movement;
    player->_image = Draw(o, "player", ArtKit::Shared().Figure(9), kPlayerPicture, kPlayer);
    auto* ray = o->AddComponent<PlayerSelectingNodesRay>();
    ray->_layerMask = Obstacles();
    ray->_movement = movement;
    // Placed under the world and not under the player, so it does not ride along with the player's
    // transform. It begins on the start tile, and ghosts whose target is the marker pursue this
    // same transform.
    ray->_rayPointer = Place("_rayPointer", world, s.layout.World(s.layout.start()), kAreaLayer)->transform();
    return player;
}

// A kind without a case, Player included, falls to green. NameOf has the same default, so a new
// ghost kind needs a case in both or it will be named and coloured as the green one.
GhostColor ColorOf(Movement::PersonType kind) {
    switch (kind) {
        case Movement::PersonType::Blue_Ghost:
            return GhostColor::Blue;
        case Movement::PersonType::Yellow_Ghost:
            return GhostColor::Yellow;
        case Movement::PersonType::Purple_Ghost:
            return GhostColor::Purple;
        default:
            return GhostColor::Green;
    }
}

const char* NameOf(Movement::PersonType kind) {
    switch (kind) {
        case Movement::PersonType::Blue_Ghost:
            return "Blue_Ghost";
        case Movement::PersonType::Yellow_Ghost:
            return "Yellow_Ghost";
        case Movement::PersonType::Purple_Ghost:
            return "Purple_Ghost";
        default:
            return "Green_Ghost";
    }
}

// The ghost's pictures: its colours facing its way, its eyes, and the frightened looks.
void DressGhost(zv::GameObject* o, GhostColor color, GhostFrightened* frightened) {
    ArtKit& art = ArtKit::Shared();
    // All four pictures have the same size, place and order, so they lie exactly on one another
    // and must be shown selectively.
    const auto look = [&](const char* name, std::shared_ptr<zv::Sprite> sprite) {
        return Draw(o, name, std::move(sprite), kGhostPicture, kGhosts);
    };
    frightened->body = look("body", art.Ghost(color, false));
    frightened->eyes = look("eyes", art.GhostEyes(false));
    frightened->blue = look("blue", art.FrightenedGhost(false));
    frightened->white = look("white", art.FrightenedGhost(true));
    // Each facing component sits on the picture it turns, so body and eyes keep their own left and
    // right sprites. The blue and white pictures have a single sprite and get none.
    auto* facing = frightened->body->gameObject()->AddComponent<EnemyAnim>();
    facing->left = art.Ghost(color, false), facing->right = art.Ghost(color, true);
    auto* eyesFacing = frightened->eyes->gameObject()->AddComponent<EnemyAnim>();
    eyesFacing->left = art.GhostEyes(false), eyesFacing->right = art.GhostEyes(true);
    // Only the coloured body is left active for the start; the other three would otherwise be
    // drawn together with it.
    for (auto* hidden : {frightened->eyes.Get(), frightened->blue.Get(), frightened->white.Get()})
        hidden->gameObject()->SetActive(false);
    o->AddComponent<maze::GhostLook>()->frightened = frightened;
}

// Works for any component that has a `duration` and can be disabled. The returned pointer lets the
// caller fill the fields that belong to one behaviour, such as the home's two points.
template <typename Behavior>
Behavior* AddBehavior(zv::GameObject* o, float duration) {
    auto* b = o->AddComponent<Behavior>();
    b->duration = duration;
    b->SetEnabled(false);  // each is switched on by the ghost's reset or by its partner
    return b;
}

// The points the ghosts are sent to.
struct Points {
    // Moves with the player.
    zv::Transform* player;
    // The player's `_rayPointer`, which exists only once the player has been built.
    zv::Transform* marker;
    // A fixed point on the player's first tile; it stays there when the player leaves.
    zv::Transform* start;
    // With `outside`, the two points given to every ghost's GhostHome.
    zv::Transform* inside;
    zv::Transform* outside;
};

// Ghost is added first after the body, then Movement, the four behaviours and the pursuit. That
// order decides who hears a node first, so a new component that reacts to nodes needs its place
// chosen with care.
Ghost* BuildGhost(const maze::MazeSettings& s, const maze::GhostSetup& g, const Points& points,
                  Movement* playerMovement, zv::Transform* world) {
    zv::GameObject* o = Place(NameOf(g.kind), world, s.layout.World(g.tile), kGhostLayer);
    o->SetTag(Ghost::kTag);
    zv::Rigidbody2D* rb = Body(o, s.bodyRadius);
    auto* ghost = o->AddComponent<Ghost>();
    Movement* movement = AddMovement(o, rb, s.ghostSpeed, g.initialDirection, g.kind);
    movement->_zorbManMovement = playerMovement;
    // Time at home is set for each ghost, while the scatter, chase and frightened times are shared
    // by them all.
    auto* home = AddBehavior<GhostHome>(o, g.homeSeconds);
    home->inside = points.inside;
    home->outside = points.outside;
    auto* scatter = AddBehavior<GhostScatter>(o, s.scatterSeconds);
    auto* chase = AddBehavior<GhostChase>(o, s.chaseSeconds);
    auto* frightened = AddBehavior<GhostFrightened>(o, s.frightenedSeconds);
    // All four behaviours exist on every ghost whatever the choice; this only picks the starting
    // one. None leaves the ghost's own default for `initialBehavior` in place.
    switch (g.initialBehavior) {
        case maze::GhostBehaviorKind::Home:
            ghost->initialBehavior = home;
            break;
        case maze::GhostBehaviorKind::Scatter:
            ghost->initialBehavior = scatter;
            break;
        case maze::GhostBehaviorKind::Chase:
            ghost->initialBehavior = chase;
            break;
        case maze::GhostBehaviorKind::Frightened:
            ghost->initialBehavior = frightened;
            break;
        case maze::GhostBehaviorKind::None:
            break;
    }
    // After the movement: at a junction the yellow ghost's own rule runs before the pursuit's.
    auto* chaser = o->AddComponent<ChaseTargetGhost>();
    // Any target other than Player or Marker falls back to the fixed start point.
    chaser->_target = g.target == maze::GhostTarget::Player   ? points.player
                      : g.target == maze::GhostTarget::Marker ? points.marker
                                                              : points.start;
    chaser->_isAggressiveStateForced = g.forced;
    if (g.sight) {
        auto* eyes = o->AddComponent<RaycastEyes>();
        // Walls are in the mask beside the player, so a ray cast with it can meet a wall before it
        // reaches the player.
        eyes->_layerMask = Obstacles() | zv::LayerMask::Layer(kPlayerLayer);
    }
    // Comes after the behaviours, because it stores the pictures in the frightened one.
    DressGhost(o, ColorOf(g.kind), frightened);
    return ghost;
}

}  // namespace

MazeBoard BuildMazeBoard(const maze::MazeSettings& s, zv::Transform* world) {
    // The name comes from GhostHome's own constant, so the house rule and this layer cannot drift
    // apart. Layers are named before any object is put on them.
    zv::Physics2D::SetLayerName(kObstacleLayer, GhostHome::kObstacleLayer);
    zv::Physics2D::SetLayerName(kPlayerLayer, "ZorbMan");
    zv::Physics2D::SetLayerName(kGhostLayer, "Ghost");
    zv::Physics2D::SetLayerName(kAreaLayer, "MazeArea");
    // The board is seen from above, so nothing should fall; Body also sets each body's own gravity
    // scale to zero.
    zv::Physics2D::Get().SetGravityOf(*world->gameObject()->scene(), {0.0f, 0.0f});

    MazeBoard board;
    // First, so it is the instance by the time the ghosts' pursuit looks for it.
    board.manager = zv::GameObject::Create("GameManager", world)->AddComponent<GameManager>();
    BuildWalls(s.layout, world);
    BuildNodes(s.layout, world);
    board.manager->pellets = BuildPellets(s, world);
    BuildPassages(s.layout, world, s.bodyRadius);
    BuildBlindZones(s, world);
    // Must come before the ghosts: their points and their link to the player's movement are read
    // from it below.
    board.player = BuildPlayer(s, world);
    board.manager->zorbMan = board.player;
    auto* ray = board.player->GetComponent<PlayerSelectingNodesRay>();
    const auto point = [&](const char* name, Tile t) {
        return Place(name, world, s.layout.World(t), kAreaLayer)->transform();
    };
    // Filled by position, and all five members are plain transforms, so a swapped pair would still
    // compile and send ghosts to the wrong place. Keep the order of the struct.
    const Points points{board.player->transform(), ray->_rayPointer.Get(),
                        point("PlayerStart", s.layout.start()), point("inside", s.inside),
                        point("outside", s.outside)};
    for (const maze::GhostSetup& g : s.ghosts) {
        // Each ghost is appended to the board's list and to the manager's in the same pass, in the
        // order of the settings.
        board.ghosts.push_back(BuildGhost(s, g, points, board.player->movement.Get(), world));
        board.manager->ghosts.emplace_back(board.ghosts.back());
    }
    return board;
}

}  // namespace game::zorbman

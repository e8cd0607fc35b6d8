// The "ZorbPong" scene: the shared frame around pong. World units: the camera shows 16 in height
// and 9 in width; the field runs between walls at y = ±5.8, the paddles stand at x = ±3.6 and the
// goals lie beyond the screen's sides.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/pong/BallZorbPong.h"
#include "game/minigames/pong/BouncySurfaceZorbPong.h"
#include "game/minigames/pong/ComputerPaddleZorbPong.h"
#include "game/minigames/pong/GameManagerZorbPong.h"
#include "game/minigames/pong/PlayerPaddleZorbPong.h"
#include "game/minigames/pong/ScoringZoneZorbPong.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameHud.h"
#include "game/scenes/MiniGameLinks.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/MiniGameWorld.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game {
namespace {

using art::Palette;

constexpr float kCameraSize = 8.0f;
constexpr float kFieldHalfHeight = 5.8f;  // inner edges of the walls
constexpr float kFieldHalfWidth = 4.5f;   // the screen's sides, where the goals begin
constexpr float kWallThickness = 0.4f;
constexpr float kPaddleX = 3.6f;
constexpr zv::Vector2 kPaddleSize{0.4f, 2.2f};
// A paddle is far heavier than the ball, so that the ball comes off it almost as fast as it came
// (in a swept collision Box2D leaves the paddle's line out). Its push is as much heavier: with
// damping 1 the computer tops out at about 8 units a second.
constexpr float kPaddleMass = 100.0f;
constexpr float kPaddleDrag = 1.0f;
constexpr float kComputerTopSpeed = 8.0f;
constexpr float kBallRadius = 0.4f;
constexpr zv::Color kSurround = zv::Color::Hex(0x23894A);  // around the pitch

enum Order { kPitchOrder = -10, kLinesOrder = -5, kBodiesOrder = 0, kBallOrder = 5 };

zv::BoxCollider2D* Box(zv::GameObject* object, zv::Vector2 size) {
    auto* box = object->AddComponent<zv::BoxCollider2D>();
    box->SetSize(size);
    box->SetFriction(0.0f);
    return box;
}

void Wall(zv::Transform* world, const char* name, float side) {
    zv::GameObject* wall = zv::GameObject::Create(name, world);
    wall->transform()->SetLocalPosition({0.0f, side * (kFieldHalfHeight + kWallThickness / 2), 0.0f});
    const zv::Vector2 size{2 * kFieldHalfWidth + 1.0f, kWallThickness};
    Box(wall, size);
    wall->AddComponent<BouncySurfaceZorbPong>();
    playfield::SlicedPicture(wall, art::ArtKit::Shared().WhiteBox(), kLinesOrder, size)
        ->SetColor(Palette::Cream);
}

void Goal(zv::Transform* world, GameManagerZorbPong* manager, const char* name, float side) {
    zv::GameObject* goal = zv::GameObject::Create(name, world);
    goal->transform()->SetLocalPosition({side * (kFieldHalfWidth + 0.6f), 0.0f, 0.0f});
    Box(goal, {1.2f, 2 * kFieldHalfHeight + 2.0f});
    auto* zone = goal->AddComponent<ScoringZoneZorbPong>();
    zone->gameManager = manager;
    zone->leftOrRight = side < 0.0f;  // behind the player: the computer's point
}

// A paddle on its upright line, kept inside the walls by the line's ends.
template <typename T>
T* Paddle(zv::Transform* world, const char* name, float x, bool player) {
    zv::GameObject* object = zv::GameObject::Create(name, world);
    object->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    body->SetDrag(kPaddleDrag);
    body->SetMass(kPaddleMass);
    auto* joint = object->AddComponent<zv::SliderJoint2D>();
    joint->SetAngle(90.0f);
    const float travel = kFieldHalfHeight - kPaddleSize.y / 2;
    joint->SetLimits(-travel, travel);
    Box(object, kPaddleSize);
    object->AddComponent<BouncySurfaceZorbPong>();
    // The picture's rounded bar is 28 of its 48 pixels wide and 172 of its 192 high.
    playfield::SlicedPicture(object, art::ArtKit::Shared().Paddle(player), kBodiesOrder,
                             {kPaddleSize.x * 48.0f / 28.0f, kPaddleSize.y * 192.0f / 172.0f});
    auto* paddle = object->AddComponent<T>();
    paddle->speed = kComputerTopSpeed * kPaddleMass * kPaddleDrag;
    return paddle;
}

BallZorbPong* Ball(zv::Transform* world, GameManagerZorbPong* manager) {
    zv::GameObject* object = zv::GameObject::Create("ball_obj", world);
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    body->SetCollisionDetectionMode(zv::CollisionDetectionMode2D::Continuous);
    auto* circle = object->AddComponent<zv::CircleCollider2D>();
    circle->SetRadius(kBallRadius);
    circle->SetFriction(0.0f);
    circle->SetBounciness(1.0f);
    // The ball's picture is a disc 48 of its 64 pixels across.
    const float scale = 2 * kBallRadius / 0.48f;
    playfield::Picture(playfield::Child(object->transform(), "Disc", {}, scale),
                       art::ArtKit::Shared().PongBall(), kBallOrder);
    manager->_ballImage = playfield::Picture(playfield::Child(object->transform(), "Picture", {}, 0.5f),
                                             nullptr, kBallOrder + 1);
    return object->AddComponent<BallZorbPong>();
}

void BuildField(const MiniGameScene& scene, GameManagerZorbPong* manager) {
    zv::Transform* world = scene.world;
    playfield::SlicedPicture(playfield::Child(world, "Pitch", {}), art::ArtKit::Shared().WhiteBox(),
                             kPitchOrder, {2 * kFieldHalfWidth + 1.0f, 2 * kFieldHalfHeight})
        ->SetColor(Palette::Green);
    zv::SpriteRenderer* dashes = playfield::Picture(playfield::Child(world, "CentreLine", {}),
                                                    art::ArtKit::Shared().PongCentreLine(), kLinesOrder);
    dashes->SetDrawMode(zv::SpriteDrawMode::Tiled);
    dashes->SetSize({0.16f, 2 * kFieldHalfHeight});
    Wall(world, "wall_top", 1.0f);
    Wall(world, "wall_bottom", -1.0f);
    Goal(world, manager, "goal_left", -1.0f);
    Goal(world, manager, "goal_right", 1.0f);

    manager->ball = Ball(world, manager);
    manager->ball->_effects = scene.effects;
    manager->ball_obj = manager->ball->gameObject();
    auto* player = Paddle<PlayerPaddleZorbPong>(world, "paddle_one", -kPaddleX, true);
    auto* computer = Paddle<ComputerPaddleZorbPong>(world, "paddle_two", kPaddleX, false);
    computer->ball = manager->ball->GetComponent<zv::Rigidbody2D>();
    manager->playerPaddle = player;
    manager->computerPaddle = computer;
    manager->paddle_one = player->gameObject();
    manager->paddle_two = computer->gameObject();
}

// Each side's points big in the strip below the field, with whose they are beside them.
void BuildScores(const MiniGameScene& scene, GameManagerZorbPong* manager) {
    constexpr float kTop = 1730.0f;
    const struct {
        widgets::Name name;
        const char* caption;
        float scoreX, captionX;
        zv::TextAnchor captionAnchor;
        zv::Color color;
    } sides[] = {
        {ZV_FIELD(*manager, playerScoreText), "Вы", 330.0f, 40.0f, zv::TextAnchor::MiddleLeft, Palette::Sky},
        {ZV_FIELD(*manager, computerScoreText), "Соперник", 570.0f, 760.0f, zv::TextAnchor::MiddleRight,
         Palette::Pink}};
    for (const auto& side : sides) {
        zv::Text* score = widgets::Label(scene.screen, scene.hud, side.name, "0", 130,
                                         zv::TextAnchor::MiddleCenter, side.color);
        widgets::TopLeft(score->gameObject(), side.scoreX, kTop, {180.0f, 150.0f});
        zv::Text* caption = widgets::Label(scene.screen, scene.hud, std::string(side.name.text()) + "Caption",
                                           side.caption, 48, side.captionAnchor, Palette::Cream);
        widgets::TopLeft(caption->gameObject(), side.captionX, kTop, {280.0f, 150.0f});
    }
    zv::Text* colon = widgets::Label(scene.screen, scene.hud, "ScoreColon", ":", 110);
    widgets::TopLeft(colon->gameObject(), 510.0f, kTop, {60.0f, 140.0f});
}

}  // namespace

void BuildZorbPongScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbPong);
    scene.camera->SetBackgroundColor(kSurround);
    scene.camera->SetOrthographicSize(kCameraSize);

    auto* manager = zv::GameObject::Create("GameManagerZorbPong")->AddComponent<GameManagerZorbPong>();
    LinkToFrame(*manager, scene);
    BuildField(scene, manager);
    BuildScores(scene, manager);
    BuildBestLabel(scene, ZV_FIELD(*manager, bestScoreTextMenu), widgets::kMargin);
    BuildCurrencyCounters(scene, ZV_FIELD(*manager, gemsTextMenu), ZV_FIELD(*manager, coinsTextMenu));
    // After a won set the play goes on with a new round.
    for (zv::Button* button : scene.continueButtons)
        widgets::Bind(scene.screen, button, manager, &GameManagerZorbPong::StartRound);
}

}  // namespace game

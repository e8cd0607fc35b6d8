// The "ZorbRun" scene: the shared frame around the runner. World units: the camera shows 16 in
// height and 9 in width; the character runs on the road's surface at y = -4.6 at x = -2.5, the
// road pieces are 14 long, and cars come from the spawn points beyond the screen's right edge.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/RunnerArt.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/runner/BorderTriggerPoint.h"
#include "game/minigames/runner/Car.h"
#include "game/minigames/runner/Coin.h"
#include "game/minigames/runner/Gem.h"
#include "game/minigames/runner/Player.h"
#include "game/minigames/runner/Road.h"
#include "game/minigames/runner/RoadCollider.h"
#include "game/minigames/runner/RoadController.h"
#include "game/minigames/runner/RunnerStride.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameHud.h"
#include "game/scenes/MiniGameLinks.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/MiniGameWorld.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game {
namespace {

namespace Run = Assets::Src::Scripts::Zorb_Run;
using art::ArtKit;
using art::Palette;

constexpr float kCameraSize = 8.0f;
constexpr float kSurfaceY = -4.6f;
constexpr float kPlayerX = -2.5f;
constexpr float kRoadLength = 14.0f;
// Pooled pieces wait where the first one covers the screen.
constexpr float kRoadPoolX = -kRoadLength / 2;
constexpr float kRightBorderX = 7.0f;  // ahead of the screen: the next piece is laid
constexpr float kLeftBorderX = -6.0f;  // behind it: what passes goes back to its pool
constexpr float kSpawnX[2] = {7.5f, 11.0f};
constexpr float kPickupHeight = 0.5f;  // above the spawn point, floating over the road
// The road picture repeats twice a piece; its lane line (64 of its 96 pixels down) is the surface.
constexpr float kRoadScale = kRoadLength / 2 / 2.56f;
constexpr float kRoadHeight = 0.96f * kRoadScale;
constexpr float kSurfaceInPicture = 64.0f / 96.0f;

enum Order { kSkyOrder = -20, kHillsOrder = -10, kRoadOrder = 0, kItemsOrder = 5, kPlayerOrder = 10 };

zv::BoxCollider2D* Box(zv::GameObject* object, zv::Vector2 size, zv::Vector2 offset, bool trigger) {
    auto* box = object->AddComponent<zv::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(trigger);
    box->SetFriction(0.0f);
    return box;
}

// A piece of road, its origin at its left end on the surface (where the next piece is laid
// after the one before): the ground to run on, its end markers, and the marker under its right
// end that the border triggers watch.
Run::Road* MakeRoad(zv::Transform* parent) {
    constexpr float kMiddle = kRoadLength / 2;
    zv::GameObject* object = playfield::Child(parent, "Road", {kRoadPoolX, 0.0f});
    Box(object, {kRoadLength, 2.0f}, {kMiddle, -1.0f}, false);
    playfield::TiledStrip(object->transform(), "Surface", ArtKit::Shared().Road(),
                          {kMiddle, kRoadHeight * (kSurfaceInPicture - 0.5f)}, {kRoadLength, kRoadHeight},
                          kRoadOrder);
    // The earth under it, three copies of its picture a piece, down past the screen's bottom.
    constexpr float kEarthHeight = 1.92f * kRoadLength / 3 / 2.56f;
    const float earthTop = -kRoadHeight * (1.0f - kSurfaceInPicture) + 0.05f;
    playfield::TiledStrip(object->transform(), "Earth", ArtKit::Shared().RunnerEarth(),
                          {kMiddle, earthTop - kEarthHeight / 2}, {kRoadLength, kEarthHeight},
                          kRoadOrder - 1);
    auto* road = object->AddComponent<Run::Road>();
    road->LeftBorder = playfield::Child(object->transform(), "LeftBorder", {0.0f, 0.0f})->transform();
    road->RightBorder =
        playfield::Child(object->transform(), "RightBorder", {kRoadLength, 0.0f})->transform();
    zv::GameObject* marker =
        playfield::Child(object->transform(), "RoadCollider", {kRoadLength - 0.25f, -1.2f});
    Box(marker, {0.5f, 0.5f}, {}, true);
    marker->AddComponent<Run::RoadCollider>()->_road = road;
    return road;
}

Run::Car* MakeCar(zv::Transform* parent) {
    zv::GameObject* object = playfield::Child(parent, "Car", {});
    // The picture is 144 pixels high, its wheels' bottom 64 below its centre: 1.1 units high,
    // standing on the road from the spawn point's height.
    constexpr float kScale = 1.1f / 1.44f;
    zv::GameObject* body = playfield::Child(object->transform(), "Body", {0.0f, 0.0f}, kScale);
    auto* car = object->AddComponent<Run::Car>();
    car->_spriteRenderer = playfield::Picture(body, nullptr, kItemsOrder);
    for (int color = 0; color < art::RunnerArt::kCarColors; ++color)
        car->_carSprites.push_back(ArtKit::Shared().Car(color));
    Box(object, {1.7f, 0.85f}, {0.0f, -0.05f}, true);
    return car;
}

template <typename T>
T* MakePickup(zv::Transform* parent, const char* name, std::shared_ptr<zv::Sprite> look) {
    zv::GameObject* object = playfield::Child(parent, name, {});
    playfield::Picture(playfield::Child(object->transform(), "Picture", {0.0f, kPickupHeight}, 0.6f),
                       std::move(look), kItemsOrder);
    auto* circle = object->AddComponent<zv::CircleCollider2D>();
    circle->SetRadius(0.35f);
    circle->SetOffset({0.0f, kPickupHeight});
    circle->SetIsTrigger(true);
    return object->AddComponent<T>();
}

// A border standing still on a body of its own that never sleeps, so that it hears of the road's
// colliders, which have none.
void Border(zv::Transform* world, Run::RoadController* controller, const char* name, float x,
            Run::BorderType type) {
    zv::GameObject* object = playfield::Child(world, name, {x, kSurfaceY});
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    body->SetSleepingAllowed(false);
    Box(object, {0.5f, 6.0f}, {}, true);
    auto* border = object->AddComponent<Run::BorderTriggerPoint>();
    border->_roadController = controller;
    border->_borderType = type;
}

Player* MakePlayer(zv::Transform* world, const MiniGameScene& scene) {
    zv::GameObject* object = playfield::Child(world, "Player", {kPlayerX, kSurfaceY});
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetSleepingAllowed(false);
    object->AddComponent<zv::SliderJoint2D>()->SetAngle(90.0f);  // it runs on the spot
    auto* feet = object->AddComponent<zv::CircleCollider2D>();
    feet->SetRadius(0.4f);
    feet->SetOffset({0.0f, 0.4f});
    feet->SetFriction(0.0f);
    Box(object, {0.7f, 0.9f}, {0.0f, 1.15f}, false);
    auto* player = object->AddComponent<Player>();
    player->_rigidbody = body;
    // The figure's feet are 107 of its pixels below its centre.
    player->_image = playfield::Picture(playfield::Child(object->transform(), "Picture", {0.0f, 0.8f}, 0.75f),
                                        nullptr, kPlayerOrder);
    LinkToFrame(*player, scene);
    return player;
}

void BuildScenery(zv::Transform* world) {
    ArtKit& art = ArtKit::Shared();
    playfield::TiledStrip(world, "Clouds", art.BirdClouds(), {0.5f, 3.5f}, {10.0f, 1.92f * 1.9f}, kSkyOrder);
    playfield::TiledStrip(world, "Hills", art.BirdHills(), {0.0f, kSurfaceY + 2.6f}, {10.0f, 1.6f * 1.9f},
                          kHillsOrder);
}

Player* BuildWorld(const MiniGameScene& scene) {
    zv::Transform* world = scene.world;
    BuildScenery(world);
    Player* player = MakePlayer(world, scene);

    zv::GameObject* object = playfield::Child(world, "RoadController", {});
    auto* controller = object->AddComponent<Run::RoadController>();
    controller->_road = MakeRoad;
    controller->_car = MakeCar;
    controller->_coin = [](zv::Transform* parent) {
        return MakePickup<Run::Coin>(parent, "Coin", ArtKit::Shared().Coin());
    };
    controller->_gem = [](zv::Transform* parent) {
        return MakePickup<Run::Gem>(parent, "Gem", ArtKit::Shared().Gem());
    };
    for (size_t i = 0; i < controller->_placeToSpawn.size(); ++i) {
        const std::string name = "_placeToSpawn[" + std::to_string(i) + "]";
        controller->_placeToSpawn[i] =
            playfield::Child(world, name.c_str(), {kSpawnX[i], kSurfaceY + 0.5f})->transform();
    }
    controller->_player = player;
    player->_roadController = controller;
    Border(world, controller, "BorderRight", kRightBorderX, Run::BorderType::Right_side);
    Border(world, controller, "BorderLeft", kLeftBorderX, Run::BorderType::Left_side);
    return player;
}

}  // namespace

void BuildZorbRunScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbRun);
    scene.camera->SetBackgroundColor(Palette::Sky);
    scene.camera->SetOrthographicSize(kCameraSize);
    Player* player = BuildWorld(scene);
    BuildScoreLabels(scene, ZV_FIELD(*player, scoreTextMenu), ZV_FIELD(*player, bestScoreTextMenu));
    BuildCurrencyCounters(scene, ZV_FIELD(*player, gemsTextMenu), ZV_FIELD(*player, coinsTextMenu));
}

}  // namespace game

// The "VimoBird" scene: the shared frame around the bird game. World units: the camera shows 16
// in height and 9 in width; the flyer stays at x = -1.8 and pairs come from x = 6.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/minigames/bird/FlyerWings.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/bird/ParallaxVimoBird.h"
#include "game/minigames/bird/PipesVimoBird.h"
#include "game/minigames/bird/PlayerVimoBird.h"
#include "game/minigames/bird/SpawnerVimoBird.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameHud.h"
#include "game/scenes/MiniGameLinks.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/MiniGameWorld.h"
#include "game/scenes/widgets/ScreenKit.h"

namespace game {
namespace {

constexpr float kCameraSize = 8.0f;
constexpr float kGroundTop = -6.4f;
constexpr float kFlyerX = -1.8f;
constexpr float kFlyerRadius = 0.5f;
constexpr float kFlyerScale = 0.7f;  // of the brawler's figure: about 1.3 units tall
constexpr float kWingScale = 1.0f;
constexpr float kSpawnerX = 6.0f;
constexpr float kGap = 4.2f;  // between the two obstacles of a pair
constexpr float kPipeWidth = 1.5f;
constexpr float kPipeLength = 12.0f;  // beyond the ceiling and the ground at any height
constexpr float kGroundSpeed = 5.0f;  // as the pairs, so the ground moves with them
// Seconds between pairs: 7 units apart, room to climb or drop from one gap to the next.
constexpr float kSpawnRate = 1.4f;

// Draw order, back to front.
enum Order { kCloudsOrder = -20, kHillsOrder = -10, kPipesOrder = 0, kGroundOrder = 5, kFlyerOrder = 10 };

// A trigger area of `size` at `centre` with a tag, on the static world.
void Area(zv::Transform* parent, const char* name, const char* tag, zv::Vector2 centre, zv::Vector2 size) {
    zv::GameObject* area = zv::GameObject::Create(name, parent);
    area->SetTag(tag);
    area->transform()->SetLocalPosition({centre.x, centre.y, 0.0f});
    auto* box = area->AddComponent<zv::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
}

// One obstacle of a pair: a pipe running away from the gap, its lip at the gap's edge. `side` is
// +1 above the gap, -1 below it.
zv::Transform* Pipe(zv::Transform* pair, const char* name, float side) {
    art::ArtKit& art = art::ArtKit::Shared();
    zv::GameObject* pipe = zv::GameObject::Create(name, pair);
    pipe->SetTag("Obstacle");
    pipe->transform()->SetLocalPosition({0.0f, side * (kGap + kPipeLength) / 2, 0.0f});
    auto* box = pipe->AddComponent<zv::BoxCollider2D>();
    box->SetSize({kPipeWidth, kPipeLength});
    box->SetIsTrigger(true);
    playfield::SlicedPicture(pipe, art.PipeBody(), kPipesOrder, {kPipeWidth + 0.1f, kPipeLength});
    zv::GameObject* lip =
        playfield::Child(pipe->transform(), "Lip", {0.0f, -side * (kPipeLength / 2 - 0.35f)});
    playfield::SlicedPicture(lip, art.PipeCap(), kPipesOrder + 1, {kPipeWidth + 0.35f, 0.75f});
    return pipe->transform();
}

// The template of an obstacle pair: a moving body with the two obstacles and the scoring area
// between them.
PipesVimoBird* MakePair(zv::Transform* parent) {
    zv::GameObject* object = zv::GameObject::Create("PipesVimoBird", parent);
    object->SetActive(false);
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetBodyType(zv::RigidbodyType2D::Kinematic);
    auto* pair = object->AddComponent<PipesVimoBird>();
    pair->top = Pipe(object->transform(), "top", 1.0f);
    pair->bottom = Pipe(object->transform(), "bottom", -1.0f);
    Area(object->transform(), "scoring", "Scoring", {0.0f, 0.0f}, {0.3f, kGap});
    return pair;
}

// A strip of scenery that scrolls at `speed` units a second.
void Parallax(zv::Transform* world, GameManagerVimoBird* manager, const char* name,
              std::shared_ptr<zv::Sprite> sprite, zv::Vector2 centre, zv::Vector2 size, float speed,
              int order) {
    zv::SpriteRenderer* strip = playfield::TiledStrip(world, name, sprite, centre, size, order);
    auto* parallax = strip->gameObject()->AddComponent<ParallaxVimoBird>();
    parallax->_gameManagerVimoBird = manager;
    // Copies a second: a copy is as wide as its picture at the strip's scale.
    const float copyWidth =
        static_cast<float>(sprite->width) / sprite->pixelsPerUnit * strip->transform()->localScale().x;
    parallax->animationSpeed = speed / copyWidth;
}

// A wing at the flyer's side, its joint at `x` from the flyer's centre; the right one is the left
// one mirrored about its joint.
zv::SpriteRenderer* Wing(zv::Transform* flyer, const char* name, float x, bool right) {
    const std::shared_ptr<zv::Sprite> look = art::ArtKit::Shared().BirdWing(false);
    const float width = static_cast<float>(look->width) / look->pixelsPerUnit * kWingScale;
    // Mirrored, the picture stays where its pivot put it: the joint moves to the other end.
    zv::GameObject* wing =
        playfield::Child(flyer, name, {right ? x + width * (2 * look->pivot.x - 1) : x, 0.15f}, kWingScale);
    wing->transform()->SetLocalScale({right ? -kWingScale : kWingScale, kWingScale, 1.0f});
    return playfield::Picture(wing, look, kFlyerOrder - 1);
}

PlayerVimoBird* MakeFlyer(zv::Transform* world, GameManagerVimoBird* manager) {
    zv::GameObject* object = zv::GameObject::Create("bird", world);
    object->transform()->SetLocalPosition({kFlyerX, 0.0f, 0.0f});
    // A dynamic body, so that it hears of the static ground and ceiling too.
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    auto* circle = object->AddComponent<zv::CircleCollider2D>();
    circle->SetRadius(kFlyerRadius);
    circle->SetIsTrigger(true);
    auto* player = object->AddComponent<PlayerVimoBird>();
    player->gameManagerVimoBird = manager;
    player->SetEnabled(false);  // until the play begins

    manager->_flyerImage = playfield::Picture(
        playfield::Child(object->transform(), "Picture", {}, kFlyerScale), nullptr, kFlyerOrder);
    auto* wings = object->AddComponent<FlyerWings>();
    wings->_player = player;
    wings->_wings = {Wing(object->transform(), "LeftWing", -0.3f, false),
                     Wing(object->transform(), "RightWing", 0.3f, true)};
    wings->_up = art::ArtKit::Shared().BirdWing(true);
    wings->_down = art::ArtKit::Shared().BirdWing(false);
    return player;
}

void BuildWorld(MiniGameScene& scene, GameManagerVimoBird* manager) {
    art::ArtKit& art = art::ArtKit::Shared();
    zv::Transform* world = scene.world;
    Parallax(world, manager, "Clouds", art.BirdClouds(), {0.0f, 3.2f}, {10.0f, 3.0f}, 0.4f, kCloudsOrder);
    Parallax(world, manager, "Hills", art.BirdHills(), {0.0f, kGroundTop + 1.2f}, {10.0f, 2.5f}, 1.2f,
             kHillsOrder);
    Parallax(world, manager, "Ground", art.BirdGround(), {0.0f, kGroundTop - 0.8f}, {10.0f, 1.6f},
             kGroundSpeed, kGroundOrder);
    Area(world, "ground", "Obstacle", {0.0f, kGroundTop - 1.0f}, {20.0f, 2.0f});
    Area(world, "ceiling", "Obstacle", {0.0f, kCameraSize + 0.5f}, {20.0f, 1.0f});
    manager->player = MakeFlyer(world, manager);
    manager->bird = manager->player->gameObject();

    zv::GameObject* spawnerObject = zv::GameObject::Create("Spawner", world);
    spawnerObject->transform()->SetLocalPosition({kSpawnerX, 0.0f, 0.0f});
    auto* spawner = spawnerObject->AddComponent<SpawnerVimoBird>();
    spawner->_prefab = MakePair;
    spawner->spawnRate = kSpawnRate;
    spawner->_gameManagerVimoBird = manager;
}

}  // namespace

void BuildVimoBirdScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::VimoBird);
    scene.camera->SetBackgroundColor(art::Palette::Sky);
    scene.camera->SetOrthographicSize(kCameraSize);

    auto* manager = zv::GameObject::Create("GameManagerVimoBird")->AddComponent<GameManagerVimoBird>();
    LinkToFrame(*manager, scene);
    BuildWorld(scene, manager);
    BuildScoreLabels(scene, ZV_FIELD(*manager, scoreTextMenu), ZV_FIELD(*manager, bestScoreTextMenu));
    BuildCurrencyCounters(scene, ZV_FIELD(*manager, gemsTextMenu), ZV_FIELD(*manager, coinsTextMenu));
    // The help's start also starts the play and shows the flyer.
    widgets::Bind(scene.screen, scene.infoStart, manager, &GameManagerVimoBird::Play);
}

}  // namespace game

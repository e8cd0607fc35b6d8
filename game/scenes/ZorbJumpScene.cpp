// The "ZorbJump" scene: the shared frame around the jump game.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/Palette.h"
#include "game/art/SoundKit.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerPictures.h"
#include "game/cases/BrawlersSpritesInfo.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/jump/CameraFollow.h"
#include "game/minigames/jump/DeathZone.h"
#include "game/minigames/jump/JumpAutopilot.h"
#include "game/minigames/jump/JumpBackdrop.h"
#include "game/minigames/jump/JumpLayers.h"
#include "game/minigames/jump/Jumper.h"
#include "game/minigames/jump/PlatformSpawner.h"
#include "game/scenes/MiniGameFrameBuilder.h"
#include "game/scenes/MiniGameHud.h"
#include "game/scenes/MiniGameScenes.h"
#include "game/scenes/MiniGameWorld.h"
#include "game/scenes/ZorbJumpTemplates.h"
#include "game/scenes/widgets/ScreenKit.h"

#include <iterator>

namespace game {
namespace {

using Assets::Scripts::Zorb_Jump::DeathZone;
using Assets::Scripts::Zorb_Jump::JumpLayers;
using Assets::Src::Scripts::Zorb_Jump::CameraFollow;
using Assets::Src::Scripts::Zorb_Jump::JumpAutopilot;
using Assets::Src::Scripts::Zorb_Jump::JumpBackdrop;
using Assets::Src::Scripts::Zorb_Jump::Jumper;
using Assets::Src::Scripts::Zorb_Jump::PlatformSpawner;

// The view shows the whole 14.7-unit field across the portrait screen.
constexpr float kViewHalfHeight = 13.5f;
// The death zone's band, just below the view: the character dies as it leaves the screen, and a
// platform goes back on top once the band has passed it completely.
constexpr float kZoneGap = 1.0f;
// With the gap of 1, the band's centre lies 13.5 + 1 + 1 = 15.5 below the camera's, so it covers
// 14.5 to 16.5 below it.
constexpr float kZoneHeight = 2.0f;
// Far wider than the 14.7-unit field, so nothing passes the band at its sides.
constexpr float kZoneWidth = 40.0f;
constexpr zv::Vector3 kJumperStart{0.0f, -1.0f, 0.0f};  // just above the first platform
// Its body; the head sticks out a little above it.
constexpr zv::Vector2 kJumperSize{0.9f, 1.4f};
constexpr float kJumperPictureScale = 1.0f;
constexpr int kJumperOrder = 10;
constexpr int kBackdropOrder = -10;

// Hands the new source back through `out`, silent until a script plays a clip on it. The callers
// pass a local pointer and then assign it to their component's field.
void AddAudio(zv::GameObject* object, zv::AudioSource*& out) {
    out = object->AddComponent<zv::AudioSource>();
    out->SetPlayOnAwake(false);
}

// Builds the character while its object is inactive and activates it as the last step, so Jumper
// wakes with its body, picture, layers and sounds in place. A field filled after the activation
// could be read too early.
Jumper* BuildJumper(zv::Transform* world) {
    zv::GameObject* object = zv::GameObject::Create("Jumper", world);
    object->SetActive(false);
    object->SetLayer(JumpLayers::Jumper);
    object->transform()->SetPosition(kJumperStart);
    auto* jumper = object->AddComponent<Jumper>();
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetFreezeRotation(true);
    jumper->Rigidbody = body;
    auto* box = object->AddComponent<zv::BoxCollider2D>();
    box->SetSize(kJumperSize);
    box->SetFriction(0.0f);  // slides off a platform's edge instead of catching on it
    // The three layers are joined into one bit mask with |; a layer number put in without Mask
    // would name the wrong layers.
    jumper->_triggerExcludeLayers = JumpLayers::Mask(JumpLayers::Platform) |
                                    JumpLayers::Mask(JumpLayers::Enemy) |
                                    JumpLayers::Mask(JumpLayers::Projectile);

    // The figure's feet are 117 of its 256 pixels below its centre: they stand on the box's floor.
    zv::GameObject* look =
        playfield::Child(object->transform(), "Sprite",
                         {0.0f, 1.17f * kJumperPictureScale - kJumperSize.y / 2}, kJumperPictureScale);
    // Brawler 9 until the current brawler is known.
    jumper->_spriteRenderer = playfield::Picture(look, art::ArtKit::Shared().Figure(9), kJumperOrder);

    zv::AudioSource* audio = nullptr;
    AddAudio(object, audio);
    jumper->_audioSource = audio;
    art::SoundKit& sounds = art::SoundKit::Shared();
    jumper->_jumpSound = sounds.Clip(art::Sound::Jump);
    jumper->_hitSound = sounds.Clip(art::Sound::Hit);
    // Everything the component holds must be set above this line.
    object->SetActive(true);
    return jumper;
}

// Hangs the band under the camera at a fixed local offset, so it rises with the view without code
// of its own.
void BuildDeathZone(zv::Transform* camera) {
    zv::GameObject* zone = zv::GameObject::Create("DeathZone", camera);
    zone->SetLayer(JumpLayers::DeathZone);
    zone->transform()->SetLocalPosition({0.0f, -(kViewHalfHeight + kZoneGap + kZoneHeight / 2), 0.0f});
    auto* body = zone->AddComponent<zv::Rigidbody2D>();
    // No body type is set here, so gravity and rotation are switched off to keep the band from
    // falling or tilting.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    auto* band = zone->AddComponent<zv::BoxCollider2D>();
    band->SetSize({kZoneWidth, kZoneHeight});
    // A trigger reports what enters or leaves it without pushing it, so the character and the
    // platforms pass through the band.
    band->SetIsTrigger(true);
    zone->AddComponent<DeathZone>();
}

// Puts the follow script on the camera's own object and links it to the frame's death menu and
// score display. The result is returned because the score and currency labels are later tied to
// its fields.
CameraFollow* BuildFrame(const MiniGameScene& scene) {
    zv::GameObject* camera = scene.camera->gameObject();
    auto* follow = camera->AddComponent<CameraFollow>();
    follow->_deathMenuController = scene.menu;
    follow->canvasScore = scene.hud->gameObject();
    // The brawlers' pictures sit on the camera too, in their full-figure look, the kind of picture
    // BuildJumper gives the character at first.
    auto* brawlers = camera->AddComponent<Assets::Scripts::BrawlersSpritesInfo>();
    brawlers->_brawlersSpritesCollection =
        Assets::Scripts::BrawlerPictures(Assets::Scripts::BrawlerCatalogue::Get(), art::ArtKit::Shared(),
                                         Assets::Scripts::BrawlerPictures::Look::Figure);
    follow->_brawlers = brawlers;
    zv::AudioSource* audio = nullptr;
    AddAudio(camera, audio);
    follow->_audioSource = audio;
    follow->_coinSound = art::SoundKit::Shared().Clip(art::Sound::CoinPickup);
    follow->_gemSound = art::SoundKit::Shared().Clip(art::Sound::GemSparkle);
    return follow;
}

// Gives the spawner functions rather than finished objects: each one builds a sleeping template
// under the container it is handed. The four must keep to their fields, as each makes a different
// component.
void BuildSpawner(zv::GameObject* camera) {
    auto* spawner = camera->AddComponent<PlatformSpawner>();
    spawner->_platform = jump::MakePlatform;
    spawner->_trampoline = jump::MakeTrampoline;
    spawner->_hqd = jump::MakeEnemy;
    spawner->_brokenPlatform = jump::MakeBrokenPlatform;
    // The autopilot works with this very spawner, so it is added after it.
    camera->AddComponent<JumpAutopilot>()->_spawner = spawner;
}

// Clouds at made-up places across the span the backdrop repeats them over, behind everything.
void BuildBackdrop(const MiniGameScene& scene) {
    // The clouds are children of this object, which stays at its default place under the world;
    // JumpBackdrop gets the camera and the list of clouds to move.
    zv::GameObject* backdrop = zv::GameObject::Create("Backdrop", scene.world);
    auto* sky = backdrop->AddComponent<JumpBackdrop>();
    sky->_camera = scene.camera;
    constexpr zv::Vector2 kClouds[] = {
        {-4.5f, 3.0f}, {3.8f, 10.5f}, {-1.0f, 17.0f}, {5.2f, 24.5f}, {-5.6f, 31.0f}};
    for (size_t i = 0; i < std::size(kClouds); ++i) {
        zv::GameObject* cloud = zv::GameObject::Create("Cloud", backdrop->transform());
        cloud->transform()->SetPosition({kClouds[i].x, kClouds[i].y, 0.0f});
        // Even clouds are drawn at 1.9, odd ones at 1.5, so neighbours in height differ in size.
        const float scale = i % 2 == 0 ? 1.9f : 1.5f;
        cloud->transform()->SetLocalScale({scale, scale, 1.0f});
        auto* picture = cloud->AddComponent<zv::SpriteRenderer>();
        // The index also chooses the picture, so the five places ask for clouds 0 to 4.
        picture->SetSprite(scene.screen.art.JumpCloud(static_cast<int>(i)));
        picture->SetSortingOrder(kBackdropOrder);
        // A cloud missing from this list would still be drawn, but JumpBackdrop would not know of
        // it.
        sky->_clouds.emplace_back(cloud->transform());
    }
}

}  // namespace

// The camera must be sized and carry its follow script before the rest is hung on it. The
// character comes after the spawner, the death zone and the backdrop, since BuildJumper activates
// it at once. The labels come last and need `follow`, whose fields they fill.
void BuildZorbJumpScene() {
    MiniGameScene scene = BuildMiniGameFrame(Assets::Scripts::Games::MiniGameType::ZorbJump);
    scene.camera->SetBackgroundColor(art::Palette::Sky);
    // The size is half the view's height: 13.5 shows 27 units from bottom to top. The death zone's
    // offset uses the same constant, so the band stays below the view if it changes.
    scene.camera->SetOrthographicSize(kViewHalfHeight);
    CameraFollow* follow = BuildFrame(scene);
    BuildSpawner(scene.camera->gameObject());
    BuildDeathZone(scene.camera->transform());
    BuildBackdrop(scene);
    BuildJumper(scene.world);
    BuildScoreLabels(scene, ZV_FIELD(*follow, scoreTextMenu), ZV_FIELD(*follow, bestScoreTextMenu));
    BuildCurrencyCounters(scene, ZV_FIELD(*follow, gemsTextMenu), ZV_FIELD(*follow, coinsTextMenu));
}

}  // namespace game

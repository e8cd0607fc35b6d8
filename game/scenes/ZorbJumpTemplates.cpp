/*
 * Builds the templates of the jump field: the plain and the breaking platform, the trampoline, the
 * flying enemy and its shot. Each maker takes a sleeping object from Dormant, adds colliders,
 * pictures and a script, fills the script's fields and returns the script with its object still
 * inactive, so whoever uses the template must activate it. The enemy carries the shot's maker as a
 * function instead of a finished shot. Pictures and sounds come from the shared ArtKit and
 * SoundKit.
 */
#include "game/scenes/ZorbJumpTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/ArtKit.h"
#include "game/art/SoundKit.h"
#include "game/minigames/jump/BrokenPlatform.h"
#include "game/minigames/jump/HqdEnemy.h"
#include "game/minigames/jump/HqdProjectile.h"
#include "game/minigames/jump/JumpLayers.h"
#include "game/minigames/jump/Platform.h"
#include "game/minigames/jump/Trampoline.h"
#include "game/scenes/MiniGameWorld.h"

#include <memory>
#include <string>

namespace game::jump {
namespace {

using namespace Assets::Scripts::Zorb_Jump;
using art::ArtKit;
using art::PlatformKind;

// Drawing order of the field, back to front.
enum Order : int { kPlatforms = 0, kTrampolines = 1, kEnemies = 2, kShots = 3 };

// The platform picture's slab is 172 of its 192 pixels: drawn as wide as the platform.
constexpr float kPlatformPictureScale = kPlatformWidth / 1.72f;
// Also sets the height of the enemy's landing top in MakeEnemy, so the top moves up with a larger
// body.
constexpr float kEnemyRadius = 0.45f;  // a little inside its round body, the wings do not count
constexpr float kEnemyPictureScale = 1.45f;
constexpr float kShotRadius = 0.2f;
constexpr float kShotPictureScale = 2.6f;
constexpr zv::Vector2 kTrampolineSize{0.9f, 0.6f};

// An object that stays asleep until it is first activated, so its components wake with their
// fields filled.
zv::GameObject* Dormant(const char* name, zv::Transform* parent, int layer) {
    zv::GameObject* object = zv::GameObject::Create(name, parent);
    // Comes before any component is added; on an active object a component could wake while its
    // fields are still empty.
    object->SetActive(false);
    object->SetLayer(layer);
    return object;
}

// Puts the picture on a child of its own, so that `scale` enlarges only the drawing and the
// collider on the parent keeps its size in world units.
zv::SpriteRenderer* Picture(zv::Transform* parent, const std::string& name,
                            std::shared_ptr<zv::Sprite> sprite, float scale, int order) {
    return playfield::Picture(playfield::Child(parent, name, {}, scale), std::move(sprite), order);
}

// Rotation is frozen for each body type, so no template tips over when it is hit.
zv::Rigidbody2D* Body(zv::GameObject* object, zv::RigidbodyType2D type) {
    auto* body = object->AddComponent<zv::Rigidbody2D>();
    body->SetBodyType(type);
    body->SetFreezeRotation(true);
    return body;
}

// Solid unless `trigger` is set: platforms hold the character up, while the trampoline only
// notices it.
zv::BoxCollider2D* Box(zv::GameObject* object, zv::Vector2 size, bool trigger = false) {
    auto* box = object->AddComponent<zv::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

}  // namespace

// Carries both looks, normal and moving, so one template serves both kinds and the script can
// switch the picture. It starts with the normal one, which must be set before the renderer is made
// from it.
Platform* MakePlatform(zv::Transform* container) {
    zv::GameObject* object = Dormant("Platform", container, JumpLayers::Platform);
    Body(object, zv::RigidbodyType2D::Static);
    Box(object, {kPlatformWidth, kPlatformHeight});
    auto* platform = object->AddComponent<Platform>();
    ArtKit& art = ArtKit::Shared();
    platform->_defaultSprite = art.Platform(PlatformKind::Normal);
    platform->_movementSprite = art.Platform(PlatformKind::Moving);
    platform->_spriteRenderer =
        Picture(object->transform(), "Sprite", platform->_defaultSprite, kPlatformPictureScale, kPlatforms);
    return platform;
}

// Its trigger joins the body of the platform it is put on.
Trampoline* MakeTrampoline(zv::Transform* container) {
    // Gets no body here, unlike the platforms, and shares their layer.
    zv::GameObject* object = Dormant("Trampoline", container, JumpLayers::Platform);
    Box(object, kTrampolineSize, true);
    Picture(object->transform(), "Sprite", ArtKit::Shared().Trampoline(), 1.0f, kTrampolines);
    auto* trampoline = object->AddComponent<Trampoline>();
    trampoline->_springSound = art::SoundKit::Shared().Clip(art::Sound::Spring);
    return trampoline;
}

BrokenPlatform* MakeBrokenPlatform(zv::Transform* container) {
    zv::GameObject* object = Dormant("BrokenPlatform", container, JumpLayers::Platform);
    // Can be added ahead of the body and the collider it needs, because the object sleeps until
    // its fields are filled.
    auto* broken = object->AddComponent<BrokenPlatform>();
    broken->_rigidbody = Body(object, zv::RigidbodyType2D::Static);
    // The script keeps its body and collider at hand, apart from the two halves, which are
    // pictures without colliders.
    broken->_collider = Box(object, {kPlatformWidth, kPlatformHeight});
    broken->_crackSound = art::SoundKit::Shared().Clip(art::Sound::Crack);
    ArtKit& art = ArtKit::Shared();
    // Each half turns about the platform's outer end on its side.
    const zv::Sprite& whole = *art.Platform(PlatformKind::Breaking);
    // Half the drawn width in world units. A picture of 192 pixels at 100 a unit gives 1.92 / 1.72
    // / 2, about 0.56 of the platform's width, slightly beyond the collider's end at 0.5.
    const float end = static_cast<float>(whole.width) / whole.pixelsPerUnit * kPlatformPictureScale / 2.0f;
    for (int i = 0; i < 2; ++i) {
        const bool right = i == 1;
        const std::string name = "_slices[" + std::to_string(i) + "]";
        zv::GameObject* slice = zv::GameObject::Create(name, object->transform());
        // The left half's joint goes to -end and the right one's to +end. The picture sits at the
        // joint's origin, so turning the slice swings the half about that outer end.
        slice->transform()->SetLocalPosition({right ? end : -end, 0.0f, 0.0f});
        Picture(slice->transform(), "Sprite", art.BrokenPlatformHalf(right), kPlatformPictureScale,
                kPlatforms);
        // Index 0 is the left half and 1 the right; the object names follow the same order.
        broken->_slices[static_cast<size_t>(i)] = slice->transform();
    }
    return broken;
}

// Hovers over its spot; its top is a platform of its own that defeats it when landed on.
HqdEnemy* MakeEnemy(zv::Transform* container) {
    zv::GameObject* object = Dormant("HqdEnemy", container, JumpLayers::Enemy);
    auto* enemy = object->AddComponent<HqdEnemy>();
    enemy->_rigidbody = Body(object, zv::RigidbodyType2D::Static);
    // The round body is solid and lies on the enemy layer, while the landing top below is a
    // separate object on the platform layer.
    object->AddComponent<zv::CircleCollider2D>()->SetRadius(kEnemyRadius);
    enemy->_triggerExcludeLayers =
        JumpLayers::Mask(JumpLayers::Jumper) | JumpLayers::Mask(JumpLayers::Platform) |
        JumpLayers::Mask(JumpLayers::Enemy) | JumpLayers::Mask(JumpLayers::Projectile);
    // Stores the function, not a shot, so a projectile is built only when the script calls for
    // one.
    enemy->_projectile = MakeProjectile;
    enemy->_spriteRenderer =
        Picture(object->transform(), "Sprite", ArtKit::Shared().JumpEnemy(), kEnemyPictureScale, kEnemies);
    auto* audio = object->AddComponent<zv::AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetVolume(0.6f);
    enemy->_audioSource = audio;
    enemy->_shotSound = art::SoundKit::Shared().Clip(art::Sound::Shot);
    enemy->_defeatSound = art::SoundKit::Shared().Clip(art::Sound::Stomp);

    zv::GameObject* muzzle = zv::GameObject::Create("_projectileCreatorPosition", object->transform());
    // Shots start 0.2 below the centre, still inside the body's radius of 0.45.
    muzzle->transform()->SetLocalPosition({0.0f, -0.2f, 0.0f});
    enemy->_projectileCreatorPosition = muzzle->transform();

    // A layer belongs to a whole object, so the top needs one of its own to count as a platform
    // while the body counts as an enemy.
    zv::GameObject* top = zv::GameObject::Create("HqdTop", object->transform());
    top->SetLayer(JumpLayers::Platform);
    // The centre is at 0.45 + 0.2 = 0.65, so the 0.2-high box covers 0.55 to 0.75, above the round
    // body's highest point at 0.45. It is 1.2 wide against the body's 0.9, so a character coming
    // straight down meets the top first.
    top->transform()->SetLocalPosition({0.0f, kEnemyRadius + 0.2f, 0.0f});
    Box(top, {1.2f, 0.2f});
    // The type tells this platform from an ordinary one; without it a landing would look like one
    // on a plain platform.
    top->AddComponent<Platform>()->SetPlatformType(PlatformType::HQD);
    return enemy;
}

HqdProjectile* MakeProjectile(zv::Transform* container) {
    zv::GameObject* object = Dormant("HqdProjectile", container, JumpLayers::Projectile);
    auto* shot = object->AddComponent<HqdProjectile>();
    // Kinematic, so gravity and collisions do not change its flight; only the velocity or position
    // it is given moves it.
    shot->_rigidbody = Body(object, zv::RigidbodyType2D::Kinematic);
    // The inverted mask excludes each layer but the character's, so a shot passes through
    // platforms, enemies and other shots.
    shot->_rigidbody->SetExcludeLayers(~JumpLayers::Mask(JumpLayers::Jumper));
    auto* circle = object->AddComponent<zv::CircleCollider2D>();
    circle->SetRadius(kShotRadius);
    // Reports the hit without pushing the character.
    circle->SetIsTrigger(true);
    Picture(object->transform(), "Sprite", ArtKit::Shared().JumpShot(), kShotPictureScale, kShots);
    return shot;
}

}  // namespace game::jump

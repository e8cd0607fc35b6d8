#pragma once

namespace zv {
class Transform;
}

namespace Assets::Scripts::Zorb_Jump {
class BrokenPlatform;
class HqdEnemy;
class HqdProjectile;
class Platform;
class Trampoline;
}  // namespace Assets::Scripts::Zorb_Jump

// What the jump game's pools make: each builds one inactive instance under `container` (the
// scene root when null) and returns it, its fields filled, so that it wakes when first activated.
// Sizes in world units.
namespace game::jump {

inline constexpr float kPlatformWidth = 2.6f;
inline constexpr float kPlatformHeight = 0.45f;

Assets::Scripts::Zorb_Jump::Platform* MakePlatform(zv::Transform* container);
Assets::Scripts::Zorb_Jump::Trampoline* MakeTrampoline(zv::Transform* container);
Assets::Scripts::Zorb_Jump::BrokenPlatform* MakeBrokenPlatform(zv::Transform* container);
Assets::Scripts::Zorb_Jump::HqdEnemy* MakeEnemy(zv::Transform* container);
Assets::Scripts::Zorb_Jump::HqdProjectile* MakeProjectile(zv::Transform* container);

}  // namespace game::jump

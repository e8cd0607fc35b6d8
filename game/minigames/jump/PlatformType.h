#pragma once

#include <cstdint>

namespace Assets::Scripts::Zorb_Jump {

// What a platform of the jump game does besides bouncing the character.
enum class PlatformType : std::int32_t {
    Default = 0,
    HQD = 1,  // the top of an enemy: landing on it defeats the enemy
    Trampoline = 2,
    Movement = 3,
};

}  // namespace Assets::Scripts::Zorb_Jump

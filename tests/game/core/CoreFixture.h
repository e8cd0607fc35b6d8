/*
 * Gives the core save tests short names for the service, the test world, the two save files and
 * the UTF-8 mark.
 */
#pragma once

#include "tests/support/GameWorld.h"

namespace core_test {

using Assets::Scripts::Services::DataService;
using game::test::TestWorld;
using CoreFixture = game::test::WorldTest;

inline constexpr const char* kProfileFile = "game_user_data.json";
inline constexpr const char* kSystemFile = "game_system_data.json";
inline constexpr const char* kBom = "\xEF\xBB\xBF";

}  // namespace core_test

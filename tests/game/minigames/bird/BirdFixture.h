#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/bird/PipesVimoBird.h"
#include "game/minigames/bird/PlayerVimoBird.h"
#include "game/minigames/bird/SpawnerVimoBird.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "tests/support/ArcadeBots.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/SceneQueries.h"

#include <algorithm>

namespace bird_test {

using Assets::Scripts::Games::DeathMenuController;
using game::test::Sent;

// The "VimoBird" scene as the game starts it, played through the keyboard and the pointer.
class BirdTest : public game::test::PlayTest {
protected:
    // Opens the scene; a game seen before starts at once, a first visit with its help.
    void Open(bool seenBefore = true) {
        zv::Prefs::SetInt("infoMiniGame4", seenBefore ? 1 : 0);
        Load("VimoBird");
        manager = Component<GameManagerVimoBird>("GameManagerVimoBird");
        menu = Component<DeathMenuController>("DeathMenuController");
        spawner = Component<SpawnerVimoBird>("Spawner");
        flyer = manager->player.Get();
    }
    template <typename T>
    static T* Component(const char* object) {
        zv::GameObject* found = zv::GameObject::Find(object);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }

    float FlyerY() const { return flyer->transform()->position().y; }
    PipesVimoBird* NextPair() const { return game::test::NextPair(*spawner, *flyer); }
    int ActivePairs() const {
        const auto& pool = spawner->Pooler().PoolList();
        return static_cast<int>(std::count_if(
            pool.begin(), pool.end(), [](const auto& pair) { return pair->gameObject()->activeSelf(); }));
    }
    // A player who flaps with Space whenever the flyer sinks below the centre of the next gap,
    // for `seconds` or until the play is over.
    void PlayByBot(double seconds) {
        game::test::TapKeyWhen(
            engine(), zv::KeyCode::Space, static_cast<int>(seconds / engine().Config().frameTime),
            [this] { return game::test::FlyerShouldFlap(*spawner, *flyer); },
            [this] { return manager->IsGameOver; });
    }

    GameManagerVimoBird* manager = nullptr;
    DeathMenuController* menu = nullptr;
    SpawnerVimoBird* spawner = nullptr;
    PlayerVimoBird* flyer = nullptr;
};

}  // namespace bird_test

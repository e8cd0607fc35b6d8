#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsService.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/bird/PipesVimoBird.h"
#include "game/minigames/bird/PlayerVimoBird.h"
#include "game/minigames/bird/SpawnerVimoBird.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "tests/support/PlayFixture.h"

#include <algorithm>
#include <string>

namespace bird_test {

using Assets::Scripts::Games::DeathMenuController;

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
    // The pair the flyer has not got past yet, nearest first; nullptr when none is on its way.
    PipesVimoBird* NextPair() const {
        PipesVimoBird* next = nullptr;
        for (const auto& pair : spawner->Pooler().PoolList()) {
            if (!pair->gameObject()->activeSelf()) continue;
            const float x = pair->transform()->position().x;
            if (x + kPassed < flyer->transform()->position().x) continue;
            if (next == nullptr || x < next->transform()->position().x) next = pair.Get();
        }
        return next;
    }
    int ActivePairs() const {
        const auto& pool = spawner->Pooler().PoolList();
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& pair) {
            return pair->gameObject()->activeSelf();
        }));
    }

    // A player who flaps with Space whenever the flyer sinks below the centre of the next gap
    // (the middle of the screen when no pair is coming), for `seconds` or until the play is over.
    void PlayByBot(double seconds) {
        bool held = false;
        const int frames = static_cast<int>(seconds / engine().Config().frameTime);
        for (int i = 0; i < frames && !manager->IsGameOver; ++i) {
            if (held) {
                zv::Input::Get().FeedKeyUp(zv::KeyCode::Space);
                held = false;
            } else if (WantsToFlap()) {
                zv::Input::Get().FeedKeyDown(zv::KeyCode::Space);
                held = true;
            }
            Frames(1);
        }
    }
    bool WantsToFlap() const {
        const PipesVimoBird* next = NextPair();
        const float target = next != nullptr ? next->transform()->position().y : 0.0f;
        return FlyerY() < target - 0.5f && flyer->direction.y < 1.5f;
    }

    static long Sent(const std::string& name) {
        const auto& sent = Assets::Scripts::Services::AnalyticsService::EventsSentThisRun();
        return std::count(sent.begin(), sent.end(), name);
    }

    // How far right of a pair's centre the flyer is once past it.
    static constexpr float kPassed = 1.3f;
    GameManagerVimoBird* manager = nullptr;
    DeathMenuController* menu = nullptr;
    SpawnerVimoBird* spawner = nullptr;
    PlayerVimoBird* flyer = nullptr;
};

}  // namespace bird_test

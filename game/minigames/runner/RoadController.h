#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/ObjectPooler.h"

#include <array>

class Player;

namespace zv {
class Transform;
}

namespace Assets::Src::Scripts::Zorb_Run {

class Car;
class Coin;
class Gem;
class Road;

// The moving world of the runner: everything on the road is its child and slides left with it at
// a constant speed. It lays road pieces end to end, places a car (often with a coin or a gem)
// every 4 s at the spawn points ahead, and scores a point every 3.5 s of running.
class RoadController final : public zv::Component {
public:
    template <typename T>
    using Pool = Assets::Scripts::Common::ObjectPooler<T>;
    template <typename T>
    using Template = typename Pool<T>::Template;

    // ---- scene data ----
    Template<Road> _road;
    Template<Gem> _gem;
    Template<Coin> _coin;
    Template<Car> _car;
    // Fixed in the world ahead of the screen (not children of this object); the road runs 0.5
    // below entry 0.
    std::array<zv::Ref<zv::Transform>, 2> _placeToSpawn;
    zv::Ref<::Player> _player;

    float _movementSpeed = 6.0f;  // units per second
    static constexpr float kSpawnInterval = 4.0f;
    static constexpr float kScoreInterval = 3.5f;
    static constexpr int kPoolSize = 2;
    static constexpr const char* kScoreKey = "MiniGame2Score";
    static constexpr const char* kBestScoreKey = "MiniGame2BestScore";

    void SpawnRoad();
    // Stops the whole world: movement, spawning and the score clock.
    void DestroyController();

    const Pool<Road>& RoadPooler() const { return _roadPooler; }
    const Pool<Car>& CarPooler() const { return _carPooler; }
    const Pool<Coin>& CoinPooler() const { return _coinPooler; }
    const Pool<Gem>& GemPooler() const { return _gemPooler; }
    Road* CurrentRoad() const { return _currentRoad.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    zv::Routine SpawnEvery();
    zv::Routine ScoreEvery();
    void Spawn();
    // Puts a pooled object at a world position and shows it.
    template <typename T>
    static void Place(T* item, const zv::Ref<zv::Transform>& at);
    float RoadHeight() const;

    Pool<Road> _roadPooler;
    Pool<Gem> _gemPooler;
    Pool<Coin> _coinPooler;
    Pool<Car> _carPooler;
    zv::Ref<Road> _currentRoad;
    bool _isAbleMovement = false;
};

}  // namespace Assets::Src::Scripts::Zorb_Run

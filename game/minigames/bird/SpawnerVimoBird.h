#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/minigames/ObjectPooler.h"

class GameManagerVimoBird;
class PipesVimoBird;

// Sends a pair of obstacles every `spawnRate` seconds from its own position, raised by a random
// height, reusing the pairs that have left the screen.
class SpawnerVimoBird final : public zv::Component {
public:
    using Pool = Assets::Scripts::Common::ObjectPooler<PipesVimoBird>;

    Pool::Template _prefab;  // makes one pair, inactive, under the given parent
    zv::Ref<GameManagerVimoBird> _gameManagerVimoBird;
    float spawnRate = 1.0f;  // seconds between pairs
    float minHeight = -1.0f;
    float maxHeight = 2.0f;
    static constexpr int kPoolSize = 10;

    void Spawn();
    const Pool& Pooler() const { return _pooler; }

    void OnEnable() override;
    void Start() override;

private:
    zv::Routine SpawnEvery();

    Pool _pooler;
    zv::RoutineId _spawning = 0;
};

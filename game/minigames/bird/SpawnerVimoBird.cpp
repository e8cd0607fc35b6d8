/*
 * Sends one pooled pair of obstacles per interval until the game is over. OnEnable starts the
 * routine and Start makes the pool. SpawnEvery waits before its first Spawn, so the pool exists by
 * then.
 */
#include "game/minigames/bird/SpawnerVimoBird.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/minigames/bird/GameManagerVimoBird.h"
#include "game/minigames/bird/PipesVimoBird.h"

void SpawnerVimoBird::Start() {
    _pooler = Pool(_prefab, kPoolSize, transform()->parent());
}

// The repeating call stops by itself when the spawner is deactivated (routines do).
void SpawnerVimoBird::OnEnable() {
    _spawning = StartRoutine(SpawnEvery());
}

zv::Routine SpawnerVimoBird::SpawnEvery() {
    for (;;) {
        co_await zv::WaitForSeconds{spawnRate};
        Spawn();
    }
}

void SpawnerVimoBird::Spawn() {
    if (_gameManagerVimoBird && _gameManagerVimoBird->IsGameOver) {
        StopRoutine(_spawning);
        return;
    }
    PipesVimoBird* pair = _pooler.GetFreeObject(false);
    if (pair == nullptr) return;  // logged by the pool
    pair->Init(_gameManagerVimoBird.Get());
    // Placed before it is activated, so the pair does not show at its last spot. From y 0 the
    // default heights give -1 to 2.
    pair->transform()->SetPosition(transform()->position() +
                                   zv::Vector3{0.0f, zv::Random::Range(minHeight, maxHeight), 0.0f});
    pair->gameObject()->SetActive(true);
}

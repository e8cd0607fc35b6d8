/*
 * Drives the road by moving one transform, the parent of the pooled pieces and items, to the left.
 * Awake fills the pools, then Start lays the first piece and starts two routines, one spawning
 * items and one counting the score. After that, a road marker reaching the right border leads to
 * SpawnRoad, which continues from _currentRoad. Pieces and items retire by being deactivated, and
 * DestroyController stops the movement and both routines.
 */
#include "game/minigames/runner/RoadController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "game/minigames/runner/Car.h"
#include "game/minigames/runner/Coin.h"
#include "game/minigames/runner/Gem.h"
#include "game/minigames/runner/Player.h"
#include "game/minigames/runner/Road.h"

namespace Assets::Src::Scripts::Zorb_Run {

void RoadController::Awake() {
    // Under this object, so that everything pooled moves with it.
    _roadPooler = Pool<Road>(_road, kPoolSize, transform());
    _gemPooler = Pool<Gem>(_gem, kPoolSize, transform());
    _coinPooler = Pool<Coin>(_coin, kPoolSize, transform());
    _carPooler = Pool<Car>(_car, kPoolSize, transform());
}

void RoadController::Start() {
    _isAbleMovement = true;
    Road* road = _roadPooler.GetFreeObject(false);
    if (road == nullptr) return;  // logged by the pool
    // The first piece goes to the x of its own left marker, or keeps its x without one.
    const float x = road->LeftBorder ? road->LeftBorder->position().x : road->transform()->position().x;
    road->transform()->SetPosition({x, RoadHeight(), 0.0f});
    road->gameObject()->SetActive(true);
    _currentRoad = road;
    // SpawnEvery places items before its first wait, while ScoreEvery waits first, so no point is
    // given at the start.
    StartRoutine(SpawnEvery());
    StartRoutine(ScoreEvery());
}

void RoadController::Update() {
    if (_isAbleMovement) transform()->Translate({-_movementSpeed * zv::Time::deltaTime(), 0.0f, 0.0f});
}

float RoadController::RoadHeight() const {
    return _placeToSpawn[0] ? _placeToSpawn[0]->position().y - 0.5f : 0.0f;
}

void RoadController::SpawnRoad() {
    Road* road = _roadPooler.GetFreeObject(false);
    if (road == nullptr || !_currentRoad || !_currentRoad->RightBorder) return;
    // The marker is read at this moment because it moves with the road; an x stored earlier would
    // be out of date.
    road->transform()->SetPosition({_currentRoad->RightBorder->position().x, RoadHeight(), 0.0f});
    road->gameObject()->SetActive(true);
    _currentRoad = road;
}

zv::Routine RoadController::SpawnEvery() {
    for (;;) {
        Spawn();
        co_await zv::WaitForSeconds{kSpawnInterval};
    }
}

// A car alone, with a gem or with a coin, a third of the time each; the car at one spawn point
// and its company at the other, either way round.
void RoadController::Spawn() {
    const int kind = zv::Random::Range(0, 3);
    const int carPoint = zv::Random::Range(0, 2);
    // With carPoint 0 this is entry 1, and with 1 entry 0; kind 2 leaves it unused.
    const zv::Ref<zv::Transform>& pickupPoint = _placeToSpawn[static_cast<size_t>(1 - carPoint)];
    if (kind == 1) Place(_gemPooler.GetFreeObject(false), pickupPoint);
    if (kind == 0) Place(_coinPooler.GetFreeObject(false), pickupPoint);
    Place(_carPooler.GetFreeObject(false), _placeToSpawn[static_cast<size_t>(carPoint)]);
}

template <typename T>
void RoadController::Place(T* item, const zv::Ref<zv::Transform>& at) {
    if (item == nullptr || !at) return;
    // Moved before it is activated, so it does not appear where it was last retired.
    item->transform()->SetPosition(at->position());
    item->gameObject()->SetActive(true);
}

// A point every 3.5 s; the best follows the score as it grows.
zv::Routine RoadController::ScoreEvery() {
    for (;;) {
        co_await zv::WaitForSeconds{kScoreInterval};
        const int score = zv::Prefs::GetInt(kScoreKey) + 1;
        zv::Prefs::SetInt(kScoreKey, score);
        if (score >= zv::Prefs::GetInt(kBestScoreKey)) zv::Prefs::SetInt(kBestScoreKey, score);
        if (_player) _player->RenewalScore();
    }
}

void RoadController::DestroyController() {
    _isAbleMovement = false;
    StopAllRoutines();
    // Takes only this component, so the road's objects stay in the scene, standing still.
    zv::Object::Destroy(this);
}

}  // namespace Assets::Src::Scripts::Zorb_Run

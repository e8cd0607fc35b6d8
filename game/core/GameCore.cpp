#include "game/core/GameCore.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveSystem.h"

void GameCore::Awake() {
    if (instance_) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    LoadGameData().Forget();
    DontDestroyOnLoad(gameObject());
}

void GameCore::OnApplicationPause(bool paused) {
    if (paused) SaveGameData();
}

void GameCore::SaveGameData() {
    SaveSystem::SaveGameDataAsync(SaveData).Forget();
}

zv::Task<> GameCore::LoadGameData() {
    const zv::Ref<GameCore> self(this);
    ::SaveData record = co_await SaveSystem::LoadGameDataAsync();
    if (self) SaveData = std::move(record);
}

/*
 * Loads the system record on waking and hands it to SaveSystem for writing when the application is
 * paused. LoadGameData fills SaveData only when its await completes, so code that reads the record
 * has to test it first, as the debug label does.
 */
#include "game/core/GameCore.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/RussianDate.h"
#include "game/core/SaveSystem.h"
#include "game/patterns/KeepFirstAwake.h"

#include <fmt/format.h>

void GameCore::Awake() {
    if (!Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this)) return;
    zv::StartTask(this, LoadGameData());
}

void GameCore::OnApplicationPause(bool paused) {
    if (paused) SaveGameData();
}

void GameCore::OnApplicationQuit() {
    // Only the kept instance reports, so a duplicate that is still around cannot send the exit
    // event a second time.
    if (instance_.Get() != this) return;
    using Assets::Scripts::Services::AnalyticsService;
    if (AnalyticsService* analytics = AnalyticsService::Instance())
        analytics->SendEventAnalytics(Assets::Scripts::Services::AnalyticsEvents::kGameExit);
}

void GameCore::SaveGameData() {
    SaveSystem::SaveGameDataAsync(SaveData).Forget();
}

void GameCore::TextForDebugDailyRewardButton() {
    zv::GameObject* canvas = zv::GameObject::Find("DebugCanvas");
    zv::Text* label = canvas != nullptr ? canvas->GetComponentInChildren<zv::Text>() : nullptr;
    if (label == nullptr || !SaveData) return;
    const auto& last = SaveData->LastCollectionDate;
    // With no collection recorded, the date is an empty text and the label simply ends after
    // "LastCollectionDate".
    const std::string date = last ? game::RussianDateText(*last) : std::string();
    label->SetText(
        fmt::format(" CurrentDayIndex == {} and LastCollectionDate {}", SaveData->CurrentDayIndex, date));
}

zv::Task<> GameCore::LoadGameData() {
    SaveData = co_await SaveSystem::LoadGameDataAsync();
}

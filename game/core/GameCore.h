#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/cases/BrawlerRarityType.h"
#include "game/core/SaveData.h"

#include <optional>
#include <string>

// The long-lived core of the game: owner of the system record and of the notifications through
// which the case screens, the brawler counters and the daily-reward calendar talk to each other.
// The first instance to wake survives every scene change; later copies destroy themselves.
class GameCore : public zv::Component {
public:
    static GameCore* Instance() { return instance_.Get(); }

    // The system record; empty until the load started on waking has finished.
    std::optional<::SaveData> SaveData;
    // Scene data, a testing aid: when not empty the daily-reward calendar takes it as today.
    std::string CustomDate;

    // Listeners add themselves when they become active and remove themselves when inactive.
    zv::HandlerList<> OnServicesInitializationHandler;
    zv::HandlerList<int, int, Assets::Scripts::BrawlerRarityType> OnRequestCasePaymentHandler;
    zv::HandlerList<> OnRequestBrawlerRewardHandler;
    zv::HandlerList<int> OnUpdateCountOfOpenedBrawlersHandler;

    // Starts writing the system record and does not wait for it.
    void SaveGameData();
    zv::Task<> LoadGameData();
    // Debug control: shows the calendar's state on the first text under "DebugCanvas".
    void TextForDebugDailyRewardButton();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    // Quitting saves nothing; it reports "game_exit" (the event's durable queue carries it to the
    // collector at the next start if the exit cuts the upload off).
    void OnApplicationQuit() override;

private:
    static inline zv::Ref<GameCore> instance_;
};

// The hub's mini-game choice and start.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsEvents.h"

#include <iterator>

namespace Events = Assets::Scripts::Services::AnalyticsEvents;

void AllScript::ChooseMiniGamesFunc(std::int32_t id) {
    zv::Prefs::SetInt(kChooseMiniGameKey, id);
    if (id >= 0 && id < static_cast<std::int32_t>(std::size(Events::kMiniGamePrefixes)))
        SendEvent(Events::MiniGamePlay(Events::kMiniGamePrefixes[id]));
}

void AllScript::Play() {
    const int chosen = zv::Prefs::GetInt(kChooseMiniGameKey);
    if (chosen < 0 || static_cast<size_t>(chosen) >= miniGame.size()) {
        zv::Log::Error("[AllScript::Play] No mini-game {} to start", chosen);
        return;
    }
    zv::SceneManager::LoadScene(miniGame[static_cast<size_t>(chosen)]);
}

// The hub's mini-game choice and start.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/minigames/MiniGameInfo.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using game::minigames::MiniGameAt;
using game::minigames::MiniGameInfo;

// The id is stored before it is looked up, so an unknown id is kept too; it merely sends no event,
// and Play is where it gets refused.
void AllScript::ChooseMiniGamesFunc(std::int32_t id) {
    zv::Prefs::SetInt(kChooseMiniGameKey, id);
    if (const MiniGameInfo* game = MiniGameAt(id)) SendEvent(Events::MiniGamePlay(game->analyticsPrefix));
}

void AllScript::Play() {
    const int chosen = zv::Prefs::GetInt(kChooseMiniGameKey);
    const MiniGameInfo* game = MiniGameAt(chosen);
    // An unknown stored id leaves the player in the hub with a log entry instead of loading a
    // scene.
    if (game == nullptr) {
        zv::Log::Error("[AllScript::Play] No mini-game {} to start", chosen);
        return;
    }
    zv::SceneManager::LoadScene(game->scene);
}

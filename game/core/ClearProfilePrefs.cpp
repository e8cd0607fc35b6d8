/*
 * Hands its clean-up as a step to WhenProfileLoaded, so it runs inside Start when the profile is
 * already loaded and from a routine of this component otherwise.
 */
#include "game/core/ClearProfilePrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameServices.h"

void ClearProfilePrefs::Start() {
    game::WhenProfileLoaded(*this, [](bool loaded) {
        if (!loaded) {
            zv::Log::Error("[ClearProfilePrefs::Start] The profile has not loaded: the older keys stay");
            return;
        }
        for (const char* key : {"email", "password", "Autorization"}) zv::Prefs::DeleteKey(key);
        zv::Prefs::SetInt("Age", 0);
        zv::Prefs::DeleteKey("Nickname");
    });
}

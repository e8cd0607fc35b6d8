/*
 * Creates the running engine's store on the first call that needs it; later calls reuse the same
 * object.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"

namespace zv {

PreferenceStore& Prefs::Store() {
    Prefs& prefs = Engine::Current().System<Prefs>();
    if (!prefs.store_)
        prefs.store_ = std::make_unique<PreferenceStore>(Paths::PersistentDataPath() / kFileName);
    return *prefs.store_;
}

}  // namespace zv

/*
 * Answers a request to stop all routines with an error log alone, so the running ones carry on.
 */
#include "game/patterns/RoutineContainer.h"

#include "engine/core/Log.h"

namespace Ironleaf::DesignPatterns::Routines {

void RoutineContainer::StopAllRoutines() {
    zv::Log::Error("[{}::StopAllRoutines] Волк не тот кто охотится один, а тот кто охотится два",
                   zv::ShortTypeName<RoutineContainer>());
}

}  // namespace Ironleaf::DesignPatterns::Routines

/*
 * Finds the seam among the current engine's systems at each call; the pointer Box returns stays
 * owned by the seam and must be checked for null.
 */
#include "game/cases/CustomDefaultBoxSeam.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Assets::Scripts {

CustomDefaultBoxSeam& CustomDefaultBoxSeam::Get() {
    return zv::Engine::Current().System<CustomDefaultBoxSeam>();
}

ICustomDefaultBox* CustomDefaultBoxSeam::Box(const char* caller) const {
    if (!box_)
        zv::Log::Warning("[{}] Custom pictures come with the custom case editor: not installed", caller);
    return box_.get();
}

}  // namespace Assets::Scripts

/*
 * Hands out the installed source of custom brawlers after checking the index, with a warning that
 * tells a bad index from a missing source.
 */
#include "game/cases/CustomBrawlerSeam.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/cases/BrawlerIds.h"

namespace Assets::Scripts {

CustomBrawlerSeam& CustomBrawlerSeam::Get() {
    return zv::Engine::Current().System<CustomBrawlerSeam>();
}

const ICustomBrawlerSource* CustomBrawlerSeam::SourceFor(std::int32_t index, const char* caller) const {
    if (index < 0 || index >= BrawlerIds::kCustomBrawlerCount) {
        zv::Log::Warning("[{}] No custom brawler {}: custom brawlers are 0 to {}", caller, index,
                         BrawlerIds::kCustomBrawlerCount - 1);
        return nullptr;
    }
    if (!source_)
        zv::Log::Warning("[{}] Custom brawler {} cannot be shown: no custom brawlers yet", caller, index);
    // Borrowed: the seam keeps ownership, and a later Install may destroy the source, so callers
    // should not store this pointer.
    return source_.get();
}

}  // namespace Assets::Scripts

/*
 * Adds up the owned flags across a case's range of slots and puts the total on a label. Start
 * subscribes to the game core and makes the first count, each matching notification repeats it,
 * and OnDestroy unsubscribes from the core that Start remembered.
 */
#include "game/cases/CountOfAvailableBrawlers.h"

#include "engine/core/Log.h"
#include "game/core/CachedStringService.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"

#include <algorithm>

namespace Assets::Scripts {

void CountOfAvailableBrawlers::Start() {
    if (GameCore* core = GameCore::Instance()) {
        core->OnUpdateCountOfOpenedBrawlersHandler.Add(this, &CountOfAvailableBrawlers::UpdateBrawlersCount);
        // OnDestroy must remove the handler from the very core it was added to, so that core is
        // kept here instead of being looked up again.
        _subscribedTo = core;
    } else {
        zv::Log::Warning("[CountOfAvailableBrawlers::Start] No GameCore: the count will not follow openings");
    }
    if (_newCase) UpdateBrawlersCount(_newCase->LowerID);
}

void CountOfAvailableBrawlers::OnDestroy() {
    if (GameCore* core = _subscribedTo.Get())
        core->OnUpdateCountOfOpenedBrawlersHandler.Remove(this,
                                                          &CountOfAvailableBrawlers::UpdateBrawlersCount);
}

void CountOfAvailableBrawlers::UpdateBrawlersCount(int lowerId) {
    if (!_newCase || lowerId != _newCase->LowerID) return;
    const Services::DataService* profile = game::Profile("CountOfAvailableBrawlers::UpdateBrawlersCount");
    if (profile == nullptr) return;
    const std::vector<bool>& owned = profile->BrawlersArray();
    // The size is made signed before 1 is taken off, so an empty list gives -1 and the loop does
    // not run. For slots 40 to 49 with 45 flags, `last` is 44 and 40 to 44 are counted after the
    // error is logged.
    const std::int32_t last =
        std::min<std::int32_t>(_newCase->HigherID, static_cast<std::int32_t>(owned.size()) - 1);
    if (_newCase->LowerID < 0 || last < _newCase->HigherID)
        zv::Log::Error(
            "[CountOfAvailableBrawlers::UpdateBrawlersCount] Case slots {} to {} reach outside the {} slots",
            _newCase->LowerID, _newCase->HigherID, owned.size());
    int count = 0;
    for (std::int32_t id = std::max(_newCase->LowerID, 0); id <= last; ++id)
        count += owned[static_cast<size_t>(id)] ? 1 : 0;
    if (_brawlersCountText) _brawlersCountText->SetText(Services::CachedStringService::GetCached(count));
}

}  // namespace Assets::Scripts

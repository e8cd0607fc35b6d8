/*
 * Grants a brawler when its panel becomes active and hides the panel on request. The owned list is
 * read first, so showing the panel again for an owned brawler neither saves nor plays the fanfare.
 */
#include "game/cases/PassBrawlerDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/art/SoundKit.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/AllScript.h"

using Assets::Scripts::Services::DataService;

void PassBrawlerDrop::OnEnable() {
    if (brawler < 0) return;  // not set up yet
    DataService* data = game::Profile("PassBrawlerDrop::OnEnable");
    if (data == nullptr) return;
    const std::vector<bool>& owned = data->BrawlersArray();
    // An index past the end of the list counts as not owned and goes on to the grant.
    if (static_cast<size_t>(brawler) < owned.size() && owned[static_cast<size_t>(brawler)]) return;
    data->SetBrawlersArray(brawler, true);
    data->SaveNow();
    zv::Log::Info(
        "[PassBrawlerDrop::OnEnable] Brawler {} granted directly: the older case opener that shows the "
        "pass's brawler prizes is not built yet",
        brawler);
    // The grant is saved by now, so a missing hub costs only the refresh and the sound.
    if (AllScript* hub = _allScript.Get()) {
        hub->RenewalBrawlers();
        const auto rarity = static_cast<game::art::Rarity>(hub->brawlerUI.RarityOf(brawler));
        hub->SetSoundOneShot(game::art::SoundKit::Shared().Fanfare(rarity), 1.0f);
    }
}

void PassBrawlerDrop::zorbPassOn() {
    gameObject()->SetActive(false);
}

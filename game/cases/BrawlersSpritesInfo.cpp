/*
 * Picks the picture for the profile's current brawler, from the player's own drawings or from the
 * scene's collection, and falls back on the starting brawler when the chosen one has no picture.
 * The result is null when there is no profile, and can be null when the collection lacks the
 * starting brawler.
 */
#include "game/cases/BrawlersSpritesInfo.h"

#include "engine/core/Log.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

namespace Assets::Scripts {

std::shared_ptr<zv::Sprite> BrawlersSpritesInfo::GetBrawlersSprite() const {
    const Services::DataService* profile = game::Profile("BrawlersSpritesInfo::GetBrawlersSprite");
    if (profile == nullptr) return nullptr;
    const std::int32_t id = profile->CurrentBrawler();
    // Never an invisible player: what cannot be shown shows the starting brawler.
    const std::int32_t starter = BrawlerIds::kStartingBrawler;
    const std::shared_ptr<zv::Sprite> fallback =
        _brawlersSpritesCollection.Contains(starter) ? _brawlersSpritesCollection[starter] : nullptr;
    // Tested before Contains, which refuses negative ids and would send a custom brawler to the
    // fallback. Id -3, for example, asks for custom picture 2.
    if (BrawlerIds::IsCustom(id))
        return Custom::CustomBrawlerData::PictureOr(BrawlerIds::CustomIndex(id), fallback,
                                                    "BrawlersSpritesInfo::GetBrawlersSprite");
    if (!_brawlersSpritesCollection.Contains(id)) {
        zv::Log::Error(
            "[BrawlersSpritesInfo::GetBrawlersSprite] No picture for brawler {}: the starting "
            "brawler's is shown",
            id);
        return fallback;
    }
    return _brawlersSpritesCollection[id];
}

}  // namespace Assets::Scripts

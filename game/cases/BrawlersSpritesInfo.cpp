#include "game/cases/BrawlersSpritesInfo.h"

#include "engine/core/Log.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/CustomBrawlerSeam.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

namespace Assets::Scripts {

std::shared_ptr<zv::Sprite> BrawlersSpritesInfo::GetBrawlersSprite() const {
    const Services::DataService* profile = game::Profile("BrawlersSpritesInfo::GetBrawlersSprite");
    if (profile == nullptr) return nullptr;
    const std::int32_t id = profile->CurrentBrawler();
    if (BrawlerIds::IsCustom(id)) {
        const std::int32_t index = BrawlerIds::CustomIndex(id);
        const ICustomBrawlerSource* custom =
            CustomBrawlerSeam::Get().SourceFor(index, "BrawlersSpritesInfo::GetBrawlersSprite");
        return custom != nullptr ? custom->GetSprite(index) : nullptr;
    }
    if (!_brawlersSpritesCollection.Contains(id)) {
        zv::Log::Error("[BrawlersSpritesInfo::GetBrawlersSprite] No picture for brawler {}", id);
        return nullptr;
    }
    return _brawlersSpritesCollection[id];
}

}  // namespace Assets::Scripts

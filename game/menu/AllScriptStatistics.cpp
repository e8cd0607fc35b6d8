// The hub's statistics: the owned brawlers recounted, the lifetime totals and the ad level.
#include "game/menu/AllScript.h"

#include "game/core/CachedStringService.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

#include <algorithm>

using Assets::Scripts::Services::CachedStringService;
using Assets::Scripts::Services::DataService;

namespace {

// Every 20 advertisements watched are one ad level.
constexpr std::int32_t kAdsPerLevel = 20;

void Write(const zv::Ref<zv::Text>& text, std::int32_t value) {
    if (text) text->SetText(CachedStringService::GetCached(value));
}

}  // namespace

// Recounts the owned brawlers, stores the count, and only then writes the texts, so the fighter
// totals shown come from the fresh number. Call it after a grant or payment has reached the
// profile; without a profile the old texts stay.
void AllScript::RenewalStatistics() {
    DataService* data = game::Profile("AllScript::RenewalStatistics");
    if (data == nullptr) return;
    const std::vector<bool>& owned = data->BrawlersArray();
    data->ChangeTotalNumberOfFighters(
        static_cast<std::int32_t>(std::count(owned.begin(), owned.end(), true)));
    Write(statistics1, data->TotalNumberOfOpenCases());
    Write(statistics2, data->TotalNumberOfCoins());
    Write(statistics3, data->TotalNumberOfGems());
    Write(statistics4, data->NumberOfAdsViewed());
    Write(statistics5, data->TotalNumberOfFighters());
    ShowAdLevel(*data);
    UpdateMainMenuUI();
    Write(textBrawlersCount, data->TotalNumberOfFighters());
}

// The level and the progress within it both come from the one advertisement total: 47 watched give
// 47 / 20 = level 2 and 47 % 20 = 7, shown as "7/20". At 60 the slider drops back to 0 and the
// level becomes 3.
void AllScript::ShowAdLevel(const DataService& data) {
    const std::int32_t progress = data.NumberOfAdsViewed() % kAdsPerLevel;
    if (lvlSlider) lvlSlider->SetValue(static_cast<float>(progress));
    if (textSlider) textSlider->SetText(CachedStringService::GetCached(progress) + "/20");
    Write(textLvl1, data.NumberOfAdsViewed() / kAdsPerLevel);
    Write(textLvl2, data.NumberOfAdsViewed() / kAdsPerLevel);
}

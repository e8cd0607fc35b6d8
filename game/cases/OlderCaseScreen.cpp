/*
 * Gives the older case screens their shared steps: the weighted prize draw, reward amounts, music
 * ducking, amount labels and analytics events. The functions are static and keep no state, so a
 * screen must store what it draws.
 */
#include "game/cases/OlderCaseScreen.h"

#include "engine/core/Random.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/CaseLayout.h"
#include "game/core/CachedStringService.h"
#include "game/core/GameServices.h"
#include "game/menu/AllScript.h"

using Assets::Scripts::Case::CaseChances;
using Assets::Scripts::Case::CaseLayout;
using Assets::Scripts::Case::CaseType;

OlderCaseScreen::View OlderCaseScreen::DrawView(std::int32_t chanceLegendary, std::int32_t chanceEpic) {
    // The classic layout of the older cases: no monochromatic view.
    CaseChances chances;
    chances.legendary = chanceLegendary;
    chances.epic = chanceEpic;
    const CaseLayout layout = CaseLayout::Of(CaseType::Classic_before110, chances);
    const std::int32_t roll = zv::Random::Range(0, CaseLayout::kRolls);
    const Assets::Scripts::Case::RarityBand& band = layout.BandOf(roll);
    // The upper offset is exclusive: a roll of 12 falls in the Epic band, offsets 1 to 4, and a
    // second draw picks view 1, 2 or 3. A one-view band such as Legendary makes no second draw.
    const std::int32_t view = band.highOffset - band.lowOffset > 1
                                  ? zv::Random::Range(band.lowOffset, band.highOffset)
                                  : band.lowOffset;
    return {roll, view, band.rarity};
}

std::int32_t OlderCaseScreen::Reward(std::int32_t min, std::int32_t max) {
    // Reward(10, 20) gives 10 to 19; Reward(5, 5) gives 5.
    return max > min ? zv::Random::Range(min, max) : min;
}

void OlderCaseScreen::Duck(AllScript* hub, bool ducked) {
    if (hub != nullptr) hub->SetMusicVolume(ducked ? kDuckedMusicVolume : AllScript::kMenuMusicVolume);
}

void OlderCaseScreen::ShowAmount(const zv::Ref<zv::Text>& label, std::int32_t amount) {
    if (label) label->SetText("x" + Assets::Scripts::Services::CachedStringService::GetCached(amount));
}

void OlderCaseScreen::SendEvent(const std::string& name) {
    if (auto* analytics = game::Analytics("OlderCaseScreen")) analytics->SendEventAnalytics(name);
}

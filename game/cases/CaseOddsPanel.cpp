/*
 * Finds the tile with a given box code, computes its odds from the case system's current bounds
 * and the player's owned slots, and writes them into the panel's texts. The layout decides which
 * rarity rows appear, while the odds decide the numbers in them. Each scene reference is checked
 * before use, so a panel with an unset text still fills the rest.
 */
#include "game/cases/CaseOddsPanel.h"

#include "engine/core/Log.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::Case {

std::string CaseOddsPanel::Percent(double value) {
    if (value <= 0.0) return "0 %";
    // From 0.05 up, one decimal prints at least 0.1; below that it would print 0.0 and look like
    // no chance at all.
    if (value < 0.05) return "< 0,1 %";
    std::string text = fmt::format("{:.1f}", value);
    // Whole numbers drop the decimal before the point becomes a comma: 12.0 gives "12 %", 12.5
    // gives "12,5 %".
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    for (char& c : text)
        if (c == '.') c = ',';
    return text + " %";
}

void CaseOddsPanel::OpenCaseOdds(std::string boxCode) {
    for (const zv::Ref<NewCase>& tile : _tiles) {
        if (tile && tile->BoxCode == boxCode) {
            Show(*tile);
            return;
        }
    }
    zv::Log::Error("[CaseOddsPanel::OpenCaseOdds] No case '{}'", boxCode);
}

void CaseOddsPanel::Show(const NewCase& newCase) {
    const Services::DataService* data = game::Profile("CaseOddsPanel::OpenCaseOdds");
    if (data == nullptr) return;
    if (!_caseSystem) {
        zv::Log::Error("[CaseOddsPanel::OpenCaseOdds] No case screen: no odds to show");
        return;
    }
    const CaseChances chances = _caseSystem->Chances();
    const CaseOdds odds =
        CaseOdds::Of(newCase.CaseType, newCase.Price, newCase.LowerID, data->BrawlersArray(), chances);
    if (_oddsTitle) _oddsTitle->SetText(newCase.Title);
    const CaseLayout layout = CaseLayout::Of(newCase.CaseType, chances);
    for (size_t slot = 0; slot < _rarityOdds.size(); ++slot) {
        // Display slots run opposite to the rarity values: slot 0 reads value 4 and slot 3 reads
        // value 1, so None (0) is never shown.
        const auto rarity = static_cast<BrawlerRarityType>(4 - slot);
        bool given = false;
        // Rows follow the layout, not the collection: a rarity whose brawlers are all owned keeps
        // its row and reads "0 %", while one with no rolls is hidden.
        for (const RarityBand& band : layout)
            given = given || (band.rarity == rarity && layout.RollsOf(band) > 0);
        if (_rarityRows[slot]) _rarityRows[slot]->SetActive(given);
        if (_rarityOdds[slot]) _rarityOdds[slot]->SetText(Percent(odds.rarity[static_cast<size_t>(rarity)]));
    }
    if (_gemsOdds) _gemsOdds->SetText(Percent(odds.gems));
    if (_oddsNote) {
        const bool full = odds.gems >= 100.0;
        _oddsNote->SetText(full ? "Все бойцы этого кейса уже у тебя: он приносит гемы и монеты."
                                : "Бойцы, которые уже у тебя, не выпадают: шансы учитывают твою коллекцию.");
    }
    if (_oddsPanel) _oddsPanel->SetActive(true);
}

void CaseOddsPanel::CloseCaseOdds() {
    if (_oddsPanel) _oddsPanel->SetActive(false);
}

}  // namespace Assets::Scripts::Case

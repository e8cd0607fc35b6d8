#pragma once

#include "game/art/CaseArt.h"
#include "game/cases/CaseType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Case {

// One case tile of the main menu as the assets describe it (assets/case_tiles.json): what the
// NewCase component of the tile is filled with, and how the tile looks.
struct CaseTile {
    std::string code;   // the BoxCode, also the tile's object name
    std::string title;  // shown on the tile and the case screen
    Case::CaseType type = Case::CaseType::Classic;
    std::int32_t price = 0;
    std::int32_t lowerId = 0;
    std::int32_t higherId = 0;
    std::int32_t minCoin = 0, maxCoin = 0;
    std::int32_t minGem = 0, maxGem = 0;
    game::art::CaseColor color = game::art::CaseColor::Blue;
    // The case the new-case popup announces.
    bool isNew = false;
    // One of the cases the New Year gift opens a free copy of.
    bool isGift = false;
};

// The row of case tiles, read once from the assets.
class CaseTiles {
public:
    static const CaseTiles& Get();
    // Reads a tile file; throws with the reason when it is malformed.
    static CaseTiles Load(const std::string& path);
    explicit CaseTiles(std::vector<CaseTile> tiles = {}) : tiles_(std::move(tiles)) {}

    const std::vector<CaseTile>& Tiles() const { return tiles_; }
    // The tile the new-case popup announces, or nullptr.
    const CaseTile* NewTile() const;
    // The catalogue id each of `slotCount` collection buttons shows. A slot that a case gives
    // shows what the case gives; another slot shows its own brawler unless a case already shows
    // that one, and then it takes, in order, a brawler no button would show otherwise (one whose
    // own slot a case moves elsewhere). So every brawler shows exactly once. Tiles whose range
    // cannot be opened are left out.
    std::vector<std::int32_t> GridCatalogueIds(std::int32_t slotCount, std::int32_t catalogueCount) const;

private:
    std::vector<CaseTile> tiles_;
};

}  // namespace Assets::Scripts::Case

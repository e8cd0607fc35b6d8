/*
 * Reads the menu's case tiles from JSON and works out which brawler each collection button shows.
 * Load parses every tile or throws, and Get keeps one loaded set for the rest of the run.
 * GridCatalogueIds first places what the cases give, then fills the remaining buttons so that
 * brawlers displaced by a case still find a place.
 */
#include "game/cases/CaseTiles.h"

#include "engine/platform/FileSystem.h"
#include "game/cases/CaseLayout.h"
#include "game/core/AssetFile.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Assets::Scripts::Case {
namespace {

using game::art::CaseColor;

// Looks a name up exactly, case included, and turns an unknown one into an error that quotes it,
// so a typing slip in the assets does not become a default value.
template <typename T>
T Named(const std::map<std::string, T>& names, const std::string& text, const char* what) {
    const auto it = names.find(text);
    if (it == names.end()) throw std::runtime_error(std::string("unknown ") + what + " '" + text + "'");
    return it->second;
}

CaseType ParseType(const std::string& text) {
    static const std::map<std::string, CaseType> kTypes = {
        {"Classic", CaseType::Classic},
        {"Monochromatic", CaseType::Monochromatic},
        {"Monochromatic_3x5", CaseType::Monochromatic_3x5},
        {"Monochromatic_3x5_before150", CaseType::Monochromatic_3x5_before150},
        {"Monochromatic_3x5_after150_before160", CaseType::Monochromatic_3x5_after150_before160},
        {"Monochromatic_after70", CaseType::Monochromatic_after70},
        {"Classic_before110", CaseType::Classic_before110},
        {"Mega", CaseType::Mega},
        {"Classic_after70_before110", CaseType::Classic_after70_before110},
        {"Monochromatic_H2O", CaseType::Monochromatic_H2O},
    };
    return Named(kTypes, text, "case type");
}

CaseColor ParseColor(const std::string& text) {
    static const std::map<std::string, CaseColor> kColors = {
        {"Blue", CaseColor::Blue}, {"Green", CaseColor::Green}, {"Purple", CaseColor::Purple},
        {"Gold", CaseColor::Gold}, {"Red", CaseColor::Red},     {"Black", CaseColor::Black},
        {"Aqua", CaseColor::Aqua}, {"Pink", CaseColor::Pink},
    };
    return Named(kColors, text, "case colour");
}

// [min, max) of a reward: two integers.
void ReadBounds(const nlohmann::json& item, const char* name, std::int32_t& min, std::int32_t& max) {
    const nlohmann::json& bounds = item.at(name);
    if (!bounds.is_array() || bounds.size() != 2)
        throw std::runtime_error(std::string(name) + " needs [min, max]");
    min = bounds[0].get<std::int32_t>();
    max = bounds[1].get<std::int32_t>();
}

// Fields read with at() are required and throw when absent or of the wrong type; only "new" and
// "gift" may be left out, and then count as false.
CaseTile ReadTile(const nlohmann::json& item) {
    CaseTile t;
    t.code = item.at("code").get<std::string>();
    t.title = item.at("title").get<std::string>();
    t.type = ParseType(item.at("type").get<std::string>());
    t.price = item.at("price").get<std::int32_t>();
    t.lowerId = item.at("lower").get<std::int32_t>();
    t.higherId = item.at("higher").get<std::int32_t>();
    ReadBounds(item, "coins", t.minCoin, t.maxCoin);
    ReadBounds(item, "gems", t.minGem, t.maxGem);
    t.color = ParseColor(item.at("color").get<std::string>());
    t.isNew = item.value("new", false);
    t.isGift = item.value("gift", false);
    if (t.code.empty()) throw std::runtime_error("a tile has an empty code");
    return t;
}

}  // namespace

// One bad tile aborts the whole load, since the exception leaves before any CaseTiles is built.
CaseTiles CaseTiles::Load(const std::string& path) {
    const nlohmann::json doc = nlohmann::json::parse(zv::FileSystem::ReadAllText(path));
    std::vector<CaseTile> tiles;
    for (const nlohmann::json& item : doc.at("tiles")) tiles.push_back(ReadTile(item));
    return CaseTiles(std::move(tiles));
}

// The function-local static is initialised on the first call only, so later changes to the asset
// are not seen until the next run.
const CaseTiles& CaseTiles::Get() {
    static const CaseTiles tiles = LoadAssetFile("case_tiles.json", &CaseTiles::Load, "CaseTiles::Get");
    return tiles;
}

// When several tiles are marked new, the first in file order wins.
const CaseTile* CaseTiles::NewTile() const {
    for (const CaseTile& t : tiles_)
        if (t.isNew) return &t;
    return nullptr;
}

std::vector<std::int32_t> CaseTiles::GridCatalogueIds(std::int32_t slotCount,
                                                      std::int32_t catalogueCount) const {
    const size_t count = static_cast<size_t>(std::max(slotCount, 0));
    // -1 marks a button that has not been given a brawler yet; the passes below rely on it.
    std::vector<std::int32_t> ids(count, -1);
    std::vector<bool> shown(static_cast<size_t>(std::max(catalogueCount, 0)), false);
    for (const CaseTile& t : tiles_) {
        // This check must come before the loop: it keeps every slot and shown id inside the two
        // arrays, which are indexed without further tests.
        if (CaseLayout::RangeProblem(t.type, t.lowerId, t.higherId, slotCount, catalogueCount)) continue;
        for (std::int32_t slot = t.lowerId; slot <= t.higherId; ++slot) {
            const std::int32_t id = CaseLayout::CatalogueId(t.type, t.higherId, slot);
            if (shown[static_cast<size_t>(id)])
                continue;  // two tiles showing one brawler: the first keeps it
            ids[static_cast<size_t>(slot)] = id;
            shown[static_cast<size_t>(id)] = true;
        }
    }
    // Brawlers whose own slot a case gives something else: nothing shows them yet.
    std::vector<std::int32_t> unshown;
    // Slots still at -1 are left out because they can show their own brawler in the next pass. If
    // a case on slots 20 to 29 shows 30 to 39 and no other case shows 20 to 29, those ten ids are
    // collected here.
    for (size_t slot = 0; slot < count && slot < shown.size(); ++slot)
        if (ids[slot] >= 0 && !shown[slot]) unshown.push_back(static_cast<std::int32_t>(slot));
    size_t next = 0;
    for (size_t slot = 0; slot < count; ++slot) {
        if (ids[slot] >= 0) continue;
        const bool free = slot < shown.size() && !shown[slot];
        // Continuing that example, button 30 finds its own brawler already shown and takes 20,
        // button 31 takes 21, and so on. Once the list is used up, a button falls back to its own
        // number, which also covers slots beyond the catalogue.
        ids[slot] = free || next >= unshown.size() ? static_cast<std::int32_t>(slot) : unshown[next++];
    }
    return ids;
}

}  // namespace Assets::Scripts::Case

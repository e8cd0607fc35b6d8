/*
 * Reads the brawler list from JSON into a vector whose index is the brawler's id, which is what
 * lets Find answer with a bounds check and no search. Load rejects a bad file by throwing, and Get
 * keeps one shared copy for the whole run.
 */
#include "game/cases/BrawlerCatalogue.h"

#include "engine/platform/FileSystem.h"
#include "game/core/AssetFile.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Assets::Scripts {
namespace {

BrawlerRarityType ParseRarity(const std::string& text) {
    static const std::map<std::string, BrawlerRarityType> kRarities = {
        {"Default", BrawlerRarityType::Default},
        {"Epic", BrawlerRarityType::Epic},
        {"Legendary", BrawlerRarityType::Legendary},
        {"Monochromatic", BrawlerRarityType::Monochromatic},
    };
    const auto it = kRarities.find(text);
    // The match is exact, case included, so a misspelt rarity stops the load instead of becoming
    // Default.
    if (it == kRarities.end()) throw std::runtime_error("unknown rarity '" + text + "'");
    return it->second;
}

}  // namespace

BrawlerCatalogue BrawlerCatalogue::Load(const std::string& path) {
    const nlohmann::json doc = nlohmann::json::parse(zv::FileSystem::ReadAllText(path));
    BrawlerCatalogue catalogue;
    for (const auto& item : doc) {
        BrawlerEntry e{item.at("id").get<int>(), item.at("name").get<std::string>(),
                       item.at("description").get<std::string>(),
                       ParseRarity(item.at("rarity").get<std::string>())};
        // Count is the index this entry is about to get: the third entry must have id 2, so
        // duplicates, gaps and wrong order all throw.
        if (e.id != catalogue.Count()) throw std::runtime_error("ids must run from 0 without gaps");
        catalogue.entries_.push_back(std::move(e));
    }
    return catalogue;
}

const BrawlerCatalogue& BrawlerCatalogue::Get() {
    static const BrawlerCatalogue catalogue =
        LoadAssetFile("brawlers.json", &BrawlerCatalogue::Load, "BrawlerCatalogue::Get");
    return catalogue;
}

const BrawlerEntry* BrawlerCatalogue::Find(int id) const {
    return id >= 0 && id < Count() ? &entries_[static_cast<size_t>(id)] : nullptr;
}

}  // namespace Assets::Scripts

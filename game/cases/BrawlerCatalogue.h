#pragma once

#include "game/cases/BrawlerRarityType.h"

#include <string>
#include <vector>

namespace Assets::Scripts {

// One brawler of the catalogue (assets/brawlers.json): its catalogue id, Russian name and
// description, and the rarity its portrait frame shows.
struct BrawlerEntry {
    int id = 0;
    std::string name;
    std::string description;
    BrawlerRarityType rarity = BrawlerRarityType::Default;
};

// The brawler catalogue, read once from the assets. Ids run from 0 without gaps; skins are
// entries of their own.
class BrawlerCatalogue {
public:
    static const BrawlerCatalogue& Get();
    // Reads a catalogue file; entries in id order. Throws with the reason when the file is malformed.
    static BrawlerCatalogue Load(const std::string& path);

    const std::vector<BrawlerEntry>& Entries() const { return entries_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Nullptr for an id outside the catalogue.
    const BrawlerEntry* Find(int id) const;

private:
    std::vector<BrawlerEntry> entries_;
};

}  // namespace Assets::Scripts

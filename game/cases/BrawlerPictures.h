#pragma once

#include "engine/render/Sprite.h"
#include "game/art/ArtKit.h"
#include "game/cases/BrawlerRarityType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts {

class BrawlerCatalogue;

// The catalogue's pictures by catalogue id: each brawler's portrait card framed by its rarity (or
// its figure alone, for the mini-games' players), a skin dressed as its brawler. The art kit paints
// a picture the first time it is drawn (10 to 30 ms) and keeps it; its requests let the kit's
// workers paint them ahead of need.
class BrawlerPictures {
public:
    enum class Look { Portrait, Figure };

    BrawlerPictures() = default;
    BrawlerPictures(const BrawlerCatalogue& catalogue, game::art::ArtKit& kit, Look look = Look::Portrait);

    std::int32_t size() const { return static_cast<std::int32_t>(requests_.size()); }
    bool Contains(std::int32_t id) const { return id >= 0 && id < size(); }
    // The picture of an id inside the catalogue (painted when first drawn).
    std::shared_ptr<zv::Sprite> operator[](std::int32_t id) const;
    // The catalogue rarity of an id inside the catalogue.
    BrawlerRarityType RarityOf(std::int32_t id) const { return rarities_.at(static_cast<size_t>(id)); }
    // The picture if it can be shown without painting it on the main thread, else nullptr.
    std::shared_ptr<zv::Sprite> IfReady(std::int32_t id) const;
    // What to ask the kit for to have every picture made ahead (ArtKit::PreparePortraits).
    const std::vector<game::art::ArtKit::PortraitRequest>& Requests() const { return requests_; }

private:
    std::vector<game::art::ArtKit::PortraitRequest> requests_;
    std::vector<BrawlerRarityType> rarities_;
    game::art::ArtKit* kit_ = nullptr;
};

}  // namespace Assets::Scripts

/*
 * Turns each catalogue entry into a ready request for the art kit, so that looking up a picture is
 * only an index and a call to the kit, which must outlive this object.
 */
#include "game/cases/BrawlerPictures.h"

#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerSkins.h"

namespace Assets::Scripts {

BrawlerPictures::BrawlerPictures(const BrawlerCatalogue& catalogue, game::art::ArtKit& kit, Look look)
    : kit_(&kit) {
    requests_.reserve(catalogue.Entries().size());
    rarities_.reserve(catalogue.Entries().size());
    for (const BrawlerEntry& e : catalogue.Entries()) {
        rarities_.push_back(e.rarity);
        const auto rarity =
            look == Look::Figure ? game::art::Rarity::None : static_cast<game::art::Rarity>(e.rarity);
        // The index equals the id because the catalogue is in id order. BrawlerOf gives 0 for skin
        // 52 and -1 for an id that is no skin.
        requests_.push_back({e.id, rarity, BrawlerSkins::BrawlerOf(e.id)});
    }
}

std::shared_ptr<zv::Sprite> BrawlerPictures::operator[](std::int32_t id) const {
    // An id outside the list throws std::out_of_range; a negative one turns into a huge index and
    // throws too.
    return kit_->Portrait(requests_.at(static_cast<size_t>(id)));
}

std::shared_ptr<zv::Sprite> BrawlerPictures::IfReady(std::int32_t id) const {
    return kit_->PreparedPortrait(requests_.at(static_cast<size_t>(id)));
}

}  // namespace Assets::Scripts

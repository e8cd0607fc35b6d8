#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>

class AllScript;

namespace Assets::Scripts {

// The panel that shows the prize of an opening the player did not see to its end (the game
// stopped between paying and revealing), until the player accepts it. Its arrays hold one view
// per rarity, by display slot: 0 Monochromatic, 1 Legendary, 2 Epic, 3 Default. Scene data.
class BrawlerSavedCaseInformation : public zv::Component {
public:
    static constexpr size_t kSlots = 4;

    zv::Ref<AllScript> _allScript;
    std::array<zv::Ref<zv::GameObject>, kSlots> _brawlerType;
    std::array<zv::Ref<zv::Text>, kSlots> _brawlerName, _brawlerDescription;
    std::array<zv::Ref<zv::Image>, kSlots> _brawlerImage, _background;
    std::array<std::shared_ptr<zv::AudioClip>, kSlots> _audioType;
    zv::Ref<zv::AudioSource> _audioSource;

    // Shows the prize of rarity `brawlerType` (1 to 4; other values show nothing).
    void ShowSavedCaseInfo(std::int32_t brawlerType, std::int32_t brawlerId);
    // Fills display slot `slot` with the catalogue brawler `brawlerId` and shows that view alone.
    void UseSpecificAction(std::int32_t brawlerId, std::int32_t slot);
    // The rarity's sound, once; other values play nothing.
    void UseCaseSound(std::int32_t type);
    // The accept button: the prize is acknowledged and the menu refreshed.
    void AcceptReward();

private:
    void Reveal(std::int32_t slot, std::int32_t type);
};

}  // namespace Assets::Scripts

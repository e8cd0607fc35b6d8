#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/BrawlerRarityType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class AllScript;

namespace Assets::Scripts::Custom {

// The chooser of the custom brawlers on the main menu: the ten tiles of the custom case with
// their pictures and names, which of them the player owns (won from the custom case) in the
// rarity's colours, and the owned flags in the preference store. It sits on the hub's object; its
// tiles (scene data) show once the custom case is complete. An owned tile opens the hub's
// description of that custom brawler, where it can be chosen.
class ChooseCustomBrawler : public zv::Component {
public:
    static constexpr int kSlots = BrawlerIds::kCustomBrawlerCount;
    using Images = std::array<zv::Ref<zv::Image>, kSlots>;
    using Colors = std::array<zv::Color, kSlots>;

    // ---- scene data ----
    Images _fighterImageSlot;
    zv::Color _epicOpenColor, _legendaryOpenColor, _defaultOpenColor;
    std::array<zv::Ref<zv::Text>, kSlots> _fightersName;
    std::array<zv::Ref<zv::Button>, kSlots> _fightersButton;
    Images _background, _middleLayers;
    std::array<zv::Ref<zv::GameObject>, kSlots> _fightersSlots;

    static constexpr const char* SAVE_CUSTOM_BRAWLERS = "SaveCustomBrawlers";

    // ---- state ----
    zv::Ref<AllScript> _allScript;                               // found on the same object when created
    std::vector<std::string> _brawlerName, _brawlerDescription;  // the stored "names", "descriptions"
    std::array<bool, kSlots> _customBrawlers{};
    Colors _fighterButtonUiImageCachedColor, _backgroundCachedColors, _middleLayersCachedColors;

    // The slot's name and description; empty for a slot the stored arrays do not reach.
    std::string GetName(std::int32_t id) const;
    std::string GetDescription(std::int32_t id) const;
    // The owned flag of a slot := not `isDelete`, stored at once, and the tiles refreshed.
    void SaveCustomBrawler(std::int32_t id, bool isDelete);
    // Takes the slot away; when it was the current brawler, slot 9 becomes current.
    void DeleteCustomBrawler(std::int32_t id);
    bool IsOwned(std::int32_t id) const;

    void RefreshFightersSprites();
    void UpdateNames();
    void UpdateDescriptions();
    void UpdateImages();
    void ShowFighters();
    // A picture came: the tiles and the menu's current brawler show it.
    void PicturesChanged();
    // Reads the stored flags, names and descriptions again and refreshes every tile.
    void ReadStored();

    // The rarity of a custom slot: 0 Legendary, 1 to 3 Epic, 4 to 9 Default.
    static BrawlerRarityType RarityOf(std::int32_t slot);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ReadFlags();
    zv::Color OpenColor(std::int32_t slot) const;
    static bool IsSlot(std::int32_t id, const char* caller);
};

}  // namespace Assets::Scripts::Custom

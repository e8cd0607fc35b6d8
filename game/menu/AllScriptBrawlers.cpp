// The hub's brawlers: the collection grid, the current brawler, the look-ups and the description.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/BrawlerSkins.h"
#include "game/cases/CustomBrawlerSeam.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

using Assets::Scripts::BrawlerIds::CustomIndex;
using Assets::Scripts::BrawlerIds::IsCustom;
using Assets::Scripts::Services::DataService;

namespace {

// Brawlers with a skin lie at or below this id; above it the description always shows the
// opened brawler's own picture.
constexpr std::int32_t kLastBrawlerWithSkin = 113;

bool InCatalogue(const std::vector<std::string>& list, std::int32_t id, const char* caller) {
    if (id >= 0 && static_cast<size_t>(id) < list.size()) return true;
    zv::Log::Error("[AllScript::{}] Brawler {} is not in the catalogue", caller, id);
    return false;
}

const Assets::Scripts::ICustomBrawlerSource* CustomSource(std::int32_t index, const char* caller) {
    return Assets::Scripts::CustomBrawlerSeam::Get().SourceFor(index, caller);
}

}  // namespace

void AllScript::RenewalBrawlers() {
    const DataService* data = game::Profile("AllScript::RenewalBrawlers");
    if (data == nullptr) return;
    const std::vector<bool>& owned = data->BrawlersArray();
    for (size_t i = 0; i < brawlerMassSelect.size(); ++i) {
        zv::Button* button = brawlerMassSelect[i].Get();
        if (button == nullptr) continue;
        const bool usable = i < owned.size() && owned[i];
        if (button->interactable() != usable) button->SetInteractable(usable);
    }
    if (textBrawlersCount) textBrawlersCount->SetText(std::to_string(data->TotalNumberOfFighters()));
    RenewalStatistics();
}

void AllScript::choiceBrawler() {
    if (!IsCustom(idBrawler) && !brawlerUI.Contains(idBrawler)) {
        zv::Log::Error("[AllScript::choiceBrawler] Brawler {} is not in the catalogue", idBrawler);
        return;
    }
    DataService* data = game::Profile("AllScript::choiceBrawler");
    if (data == nullptr) return;
    data->SetCurrentBrawler(idBrawler);
    ShowCurrentBrawler(idBrawler);
}

void AllScript::ChoiceDefaultBrawler() {
    idBrawler = Assets::Scripts::BrawlerIds::kStartingBrawler;
    choiceBrawler();
}

void AllScript::ShowCurrentBrawler(std::int32_t id) {
    using Assets::Scripts::BrawlerRarityType;
    BrawlerRarityType rarity = BrawlerRarityType::Default;
    std::shared_ptr<zv::Sprite> picture;
    std::string name;
    if (IsCustom(id)) {
        if (const auto* custom = CustomSource(CustomIndex(id), "AllScript::choiceBrawler")) {
            picture = custom->GetSprite(CustomIndex(id));
            name = custom->GetName(CustomIndex(id));
        }
    } else {
        picture = brawlerUI[id];
        name = GetBrawlerName(id);
        rarity = brawlerUI.RarityOf(id);
    }
    if (brawlerUIMainMenu && picture) brawlerUIMainMenu->SetSprite(picture);
    if (_brawlerNameMainMenu) _brawlerNameMainMenu->SetText(name);
    if (_brawlerGlowMainMenu && static_cast<int>(rarity) < _rarityGlows.size())
        _brawlerGlowMainMenu->SetSprite(_rarityGlows[static_cast<int>(rarity)]);
}

std::string AllScript::GetBrawlerName(std::int32_t id) const {
    return InCatalogue(listBrawler, id, "GetBrawlerName") ? listBrawler[static_cast<size_t>(id)]
                                                          : std::string();
}

std::string AllScript::GetBrawlerDescription(std::int32_t id) const {
    return InCatalogue(listBrawlerText, id, "GetBrawlerDescription")
               ? listBrawlerText[static_cast<size_t>(id)]
               : std::string();
}

std::shared_ptr<zv::Sprite> AllScript::GetBrawlerSprite(std::int32_t id) const {
    if (brawlerUI.Contains(id)) return brawlerUI[id];
    zv::Log::Error("[AllScript::GetBrawlerSprite] Brawler {} is not in the catalogue", id);
    return nullptr;
}

void AllScript::OpenBrawlerDescription(std::int32_t id) {
    idBrawler = id;
    if (IsCustom(id)) {
        CustomBrawler(CustomIndex(id));
        return;
    }
    if (!InCatalogue(listBrawler, id, "OpenBrawlerDescription") ||
        !InCatalogue(listBrawlerText, id, "OpenBrawlerDescription") || !brawlerUI.Contains(id))
        return;
    CheckSkinButtonAvailable(id);
    // A brawler worn as its skin shows the skin's picture, with the brawler's own name and text.
    const DataService* data = game::Profile("AllScript::OpenBrawlerDescription");
    const std::int32_t current = data != nullptr ? data->CurrentBrawler() : -1;
    if (id <= kLastBrawlerWithSkin && current >= 0 && Assets::Scripts::BrawlerSkins::SkinOf(id) == current)
        idBrawler = current;
    if (brawlerUIBrawlerDescription) brawlerUIBrawlerDescription->SetSprite(brawlerUI[idBrawler]);
    if (brawlersDescriptionName) brawlersDescriptionName->SetText(listBrawler[static_cast<size_t>(id)]);
    if (brawlersDescriptionText) brawlersDescriptionText->SetText(listBrawlerText[static_cast<size_t>(id)]);
    OpenPanel(&AllScript::brawlersDescription);
}

void AllScript::CustomBrawler(std::int32_t index) {
    const auto* custom = CustomSource(index, "AllScript::CustomBrawler");
    if (custom == nullptr) return;
    if (brawlerUIBrawlerDescription) brawlerUIBrawlerDescription->SetSprite(custom->GetSprite(index));
    if (brawlersDescriptionName) brawlersDescriptionName->SetText(custom->GetName(index));
    if (brawlersDescriptionText) brawlersDescriptionText->SetText(custom->GetDescription(index));
    OpenPanel(&AllScript::brawlersDescription);
}

void AllScript::ClosedBrawlerDescription() {
    ClosePanel(&AllScript::brawlersDescription);
}

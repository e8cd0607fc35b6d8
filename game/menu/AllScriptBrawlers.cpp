// The hub's brawlers: the collection grid, the current brawler, the look-ups and the description.
#include "game/menu/AllScript.h"

#include "engine/core/Log.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/BrawlerSkins.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"

using Assets::Scripts::BrawlerIds::CustomIndex;
using Assets::Scripts::BrawlerIds::IsCustom;
using Assets::Scripts::Services::DataService;

namespace {

// Brawlers with a skin lie at or below this id; above it the description always shows the
// opened brawler's own picture.
constexpr std::int32_t kLastBrawlerWithSkin = 113;

// Tested before the lists are indexed, because operator[] on a vector makes no range check of its
// own. The id is compared with zero first, so a negative one is refused before the cast to an
// unsigned size. `caller` only labels the log line.
bool InCatalogue(const std::vector<std::string>& list, std::int32_t id, const char* caller) {
    if (id >= 0 && static_cast<size_t>(id) < list.size()) return true;
    zv::Log::Error("[AllScript::{}] Brawler {} is not in the catalogue", caller, id);
    return false;
}

// Takes the index that CustomIndex yields, not the id held in the profile. The count is an upper
// bound that is itself refused: with a count of 5, indexes 0 to 4 would pass and 5 would be
// logged.
bool IsCustomBrawler(std::int32_t index, const char* caller) {
    if (index >= 0 && index < Assets::Scripts::BrawlerIds::kCustomBrawlerCount) return true;
    zv::Log::Error("[AllScript::{}] No custom brawler {}: custom brawlers are 0 to {}", caller, index,
                   Assets::Scripts::BrawlerIds::kCustomBrawlerCount - 1);
    return false;
}

}  // namespace

// A button's place in the grid is the brawler's id, so the order of brawlerMassSelect must match
// the order of the profile's ownership list.
void AllScript::RenewalBrawlers() {
    const DataService* data = game::Profile("AllScript::RenewalBrawlers");
    if (data == nullptr) return;
    const std::vector<bool>& owned = data->BrawlersArray();
    for (size_t i = 0; i < brawlerMassSelect.size(); ++i) {
        zv::Button* button = brawlerMassSelect[i].Get();
        if (button == nullptr) continue;
        // The size test comes first because the grid may be longer than the profile's list. With
        // 120 buttons and 100 entries, buttons 100 to 119 are locked instead of reading past the
        // end.
        const bool usable = i < owned.size() && owned[i];
        if (button->interactable() != usable) button->SetInteractable(usable);
    }
    if (textBrawlersCount) textBrawlersCount->SetText(std::to_string(data->TotalNumberOfFighters()));
    RenewalStatistics();
}

// Makes the brawler in idBrawler the current one. The id is not a parameter:
// OpenBrawlerDescription or ChoiceDefaultBrawler must have set it before.
void AllScript::choiceBrawler() {
    if (IsCustom(idBrawler) && !IsCustomBrawler(CustomIndex(idBrawler), "choiceBrawler")) {
        // Never an empty place on the menu; the profile keeps what it holds.
        ShowCurrentBrawler(Assets::Scripts::BrawlerIds::kStartingBrawler);
        return;
    }
    // ShowCurrentBrawler indexes brawlerUI without a test for ordinary ids, so an unknown one has
    // to stop here, before it is stored or drawn.
    if (!IsCustom(idBrawler) && !brawlerUI.Contains(idBrawler)) {
        zv::Log::Error("[AllScript::choiceBrawler] Brawler {} is not in the catalogue", idBrawler);
        return;
    }
    DataService* data = game::Profile("AllScript::choiceBrawler");
    if (data == nullptr) return;
    data->SetCurrentBrawler(idBrawler);
    ShowCurrentBrawler(idBrawler);
}

// Redraws the menu only when the current brawler is a custom one; an ordinary brawler, or an index
// past the last custom brawler, leaves the menu as it stands.
void AllScript::RenewalCurrentCustomBrawler() {
    const DataService* data = game::Profile("AllScript::RenewalCurrentCustomBrawler");
    if (data == nullptr || !IsCustom(data->CurrentBrawler())) return;
    const std::int32_t index = CustomIndex(data->CurrentBrawler());
    if (index < Assets::Scripts::BrawlerIds::kCustomBrawlerCount) ShowCurrentBrawler(data->CurrentBrawler());
}

void AllScript::ChoiceDefaultBrawler() {
    // Has to be set before the call, since choiceBrawler reads its brawler from this field. A
    // brawler opened earlier in the description is thereby forgotten.
    idBrawler = Assets::Scripts::BrawlerIds::kStartingBrawler;
    choiceBrawler();
}

void AllScript::ShowCurrentBrawler(std::int32_t id) {
    using Assets::Scripts::BrawlerRarityType;
    BrawlerRarityType rarity = BrawlerRarityType::Default;
    std::shared_ptr<zv::Sprite> picture;
    std::string name;
    if (IsCustom(id)) {
        picture = CustomPicture(CustomIndex(id), "AllScript::choiceBrawler");
        name = CustomName(CustomIndex(id));
        rarity = Assets::Scripts::Custom::ChooseCustomBrawler::RarityOf(CustomIndex(id));
    } else {
        picture = brawlerUI[id];
        name = GetBrawlerName(id);
        rarity = brawlerUI.RarityOf(id);
    }
    // Without a picture the previous sprite stays on the menu, while the name below is replaced
    // all the same.
    if (brawlerUIMainMenu && picture) brawlerUIMainMenu->SetSprite(picture);
    if (_brawlerNameMainMenu) _brawlerNameMainMenu->SetText(name);
    // The rarity's numeric value is the position in _rarityGlows, so the two orders must agree. A
    // rarity beyond the end of the list keeps the glow already shown.
    if (_brawlerGlowMainMenu && static_cast<int>(rarity) < _rarityGlows.size())
        _brawlerGlowMainMenu->SetSprite(_rarityGlows[static_cast<int>(rarity)]);
}

// An unknown id gives an empty name and a log entry. Names and pictures are separate lists, so an
// id accepted by brawlerUI can still end up here without a name.
std::string AllScript::GetBrawlerName(std::int32_t id) const {
    return InCatalogue(listBrawler, id, "GetBrawlerName") ? listBrawler[static_cast<size_t>(id)]
                                                          : std::string();
}

std::string AllScript::GetBrawlerDescription(std::int32_t id) const {
    return InCatalogue(listBrawlerText, id, "GetBrawlerDescription")
               ? listBrawlerText[static_cast<size_t>(id)]
               : std::string();
}

// Returns null for an unknown id, so the caller has to test the result before using it.
std::shared_ptr<zv::Sprite> AllScript::GetBrawlerSprite(std::int32_t id) const {
    if (brawlerUI.Contains(id)) return brawlerUI[id];
    zv::Log::Error("[AllScript::GetBrawlerSprite] Brawler {} is not in the catalogue", id);
    return nullptr;
}

// Remembers the brawler for a later choiceBrawler as well as showing it. idBrawler takes the id
// even if the tests below refuse to open the panel; choiceBrawler runs its own test on it.
void AllScript::OpenBrawlerDescription(std::int32_t id) {
    idBrawler = id;
    if (IsCustom(id)) {
        CustomBrawler(CustomIndex(id));
        return;
    }
    // Name, text and picture come from three separate lists, and each is indexed by this id below,
    // so all three must contain it.
    if (!InCatalogue(listBrawler, id, "OpenBrawlerDescription") ||
        !InCatalogue(listBrawlerText, id, "OpenBrawlerDescription") || !brawlerUI.Contains(id))
        return;
    CheckSkinButtonAvailable(id);
    // A brawler worn as its skin shows the skin's picture, with the brawler's own name and text.
    const DataService* data = game::Profile("AllScript::OpenBrawlerDescription");
    // Without a profile -1 stands for no current brawler, and the `current >= 0` test then keeps
    // it from matching a skin. The description still opens with the brawler's own picture.
    const std::int32_t current = data != nullptr ? data->CurrentBrawler() : -1;
    // From here idBrawler and id can differ. If brawler 5 had skin 120 and 120 were current,
    // idBrawler would become 120: the picture comes from 120, the name and text from 5, and
    // choiceBrawler would store 120, keeping the skin on.
    if (id <= kLastBrawlerWithSkin && current >= 0 && Assets::Scripts::BrawlerSkins::SkinOf(id) == current)
        idBrawler = current;
    if (brawlerUIBrawlerDescription) brawlerUIBrawlerDescription->SetSprite(brawlerUI[idBrawler]);
    if (brawlersDescriptionName) brawlersDescriptionName->SetText(listBrawler[static_cast<size_t>(id)]);
    if (brawlersDescriptionText) brawlersDescriptionText->SetText(listBrawlerText[static_cast<size_t>(id)]);
    OpenPanel(&AllScript::brawlersDescription);
}

// Expects the custom index and leaves idBrawler alone; OpenBrawlerDescription has already put the
// full id there, which choiceBrawler needs.
void AllScript::CustomBrawler(std::int32_t index) {
    if (!IsCustomBrawler(index, "CustomBrawler")) return;
    if (brawlerUIBrawlerDescription)
        brawlerUIBrawlerDescription->SetSprite(CustomPicture(index, "AllScript::CustomBrawler"));
    if (brawlersDescriptionName) brawlersDescriptionName->SetText(CustomName(index));
    if (brawlersDescriptionText)
        brawlersDescriptionText->SetText(Chooser() != nullptr ? Chooser()->GetDescription(index)
                                                              : std::string());
    OpenPanel(&AllScript::brawlersDescription);
}

// Looks the component up on first use and keeps it. While none is found the search is repeated on
// each call and null is returned, so callers test the result.
Assets::Scripts::Custom::ChooseCustomBrawler* AllScript::Chooser() {
    if (!_chooseCustomBrawler)
        _chooseCustomBrawler = GetComponent<Assets::Scripts::Custom::ChooseCustomBrawler>();
    return _chooseCustomBrawler.Get();
}

// Hands PictureOr the starting brawler's picture as the substitute, or null when even that one is
// not in the catalogue.
std::shared_ptr<zv::Sprite> AllScript::CustomPicture(std::int32_t index, const char* caller) const {
    return Assets::Scripts::Custom::CustomBrawlerData::PictureOr(
        index,
        brawlerUI.Contains(Assets::Scripts::BrawlerIds::kStartingBrawler)
            ? brawlerUI[Assets::Scripts::BrawlerIds::kStartingBrawler]
            : nullptr,
        caller);
}

std::string AllScript::CustomName(std::int32_t index) {
    return Chooser() != nullptr ? Chooser()->GetName(index) : std::string();
}

void AllScript::ClosedBrawlerDescription() {
    ClosePanel(&AllScript::brawlersDescription);
}

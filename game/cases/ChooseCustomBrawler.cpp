/*
 * Keeps the tiles of the custom brawlers in step with the stored names, descriptions and owned
 * flags and with the pictures in CustomBrawlerData. Awake loads the stored data early, Start
 * records the closed look of the tiles and then refreshes them, and the store's events drive later
 * updates while the component is enabled. Changes of ownership go through SaveCustomBrawler, which
 * writes the whole flag array and redraws. The cached colours are shared state that must be taken
 * before the first refresh.
 */
#include "game/cases/ChooseCustomBrawler.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/menu/AllScript.h"

namespace Assets::Scripts::Custom {
namespace {

constexpr const char* kNamesKey = "names";
constexpr const char* kDescriptionsKey = "descriptions";
constexpr const char* kUnknownName = "???";

// An id below 0 or past the end of the list gives an empty string, so stored arrays shorter than
// the slot count are harmless to callers.
std::string EntryOf(const std::vector<std::string>& list, std::int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : std::string();
}

void Tint(const zv::Ref<zv::Image>& image, zv::Color color) {
    if (image) image->SetColor(color);
}

}  // namespace

BrawlerRarityType ChooseCustomBrawler::RarityOf(std::int32_t slot) {
    if (slot == 0) return BrawlerRarityType::Legendary;
    return slot <= 3 ? BrawlerRarityType::Epic : BrawlerRarityType::Default;
}

bool ChooseCustomBrawler::IsSlot(std::int32_t id, const char* caller) {
    if (id >= 0 && id < kSlots) return true;
    zv::Log::Error("[ChooseCustomBrawler::{}] No custom slot {}: the slots are 0 to {}", caller, id,
                   kSlots - 1);
    return false;
}

void ChooseCustomBrawler::Awake() {
    // A reference already set is kept; otherwise the hub is looked up on the same object.
    if (!_allScript) _allScript = gameObject()->GetComponent<AllScript>();
    // The hub may ask for names before this starts.
    ReadFlags();
    _brawlerName = PreferenceArrays::GetStringArray(kNamesKey);
    _brawlerDescription = PreferenceArrays::GetStringArray(kDescriptionsKey);
}

void ChooseCustomBrawler::OnEnable() {
    CustomBrawlerData* store = CustomBrawlerData::Instance();
    if (store == nullptr) return;
    store->OnImagesLoadedHandler.Add(this, &ChooseCustomBrawler::UpdateImages);
    store->OnDescriptionChangeHandler.Add(this, &ChooseCustomBrawler::UpdateDescriptions);
    store->OnNameChangeHandler.Add(this, &ChooseCustomBrawler::UpdateNames);
    store->OnCustomCaseSetupFullCompleteHandler.Add(this, &ChooseCustomBrawler::ShowFighters);
    store->OnPicturesChangedHandler.Add(this, &ChooseCustomBrawler::PicturesChanged);
}

// Mirrors OnEnable handler by handler; a subscription added there needs its removal here, or the
// store would keep calling a disabled chooser.
void ChooseCustomBrawler::OnDisable() {
    CustomBrawlerData* store = CustomBrawlerData::Instance();
    if (store == nullptr) return;
    store->OnImagesLoadedHandler.Remove(this, &ChooseCustomBrawler::UpdateImages);
    store->OnDescriptionChangeHandler.Remove(this, &ChooseCustomBrawler::UpdateDescriptions);
    store->OnNameChangeHandler.Remove(this, &ChooseCustomBrawler::UpdateNames);
    store->OnCustomCaseSetupFullCompleteHandler.Remove(this, &ChooseCustomBrawler::ShowFighters);
    store->OnPicturesChangedHandler.Remove(this, &ChooseCustomBrawler::PicturesChanged);
}

void ChooseCustomBrawler::Start() {
    // The scene's colours are the look of a brawler not owned. They must be saved before
    // ReadStored tints the owned tiles, or a lost brawler would return to its open colour.
    for (size_t i = 0; i < kSlots; ++i) {
        if (_fighterImageSlot[i]) _fighterButtonUiImageCachedColor[i] = _fighterImageSlot[i]->color();
        if (_background[i]) _backgroundCachedColors[i] = _background[i]->color();
        if (_middleLayers[i]) _middleLayersCachedColors[i] = _middleLayers[i]->color();
    }
    // On the first run the flags set in the scene become the stored ones. Awake has already run
    // ReadFlags, which clears the array when nothing is stored, so this writes what that left.
    if (!zv::Prefs::HasKey(SAVE_CUSTOM_BRAWLERS))
        PreferenceArrays::SetBoolArray(SAVE_CUSTOM_BRAWLERS,
                                       std::vector<bool>(_customBrawlers.begin(), _customBrawlers.end()));
    ReadStored();
}

void ChooseCustomBrawler::ReadStored() {
    ReadFlags();
    _brawlerName = PreferenceArrays::GetStringArray(kNamesKey);
    _brawlerDescription = PreferenceArrays::GetStringArray(kDescriptionsKey);
    RefreshFightersSprites();
    UpdateImages();
}

void ChooseCustomBrawler::ReadFlags() {
    // Stays empty when reading throws, and the loop at the end then clears every flag.
    std::vector<bool> stored;
    try {
        stored = PreferenceArrays::GetBoolArray(SAVE_CUSTOM_BRAWLERS);
    } catch (const std::exception& e) {
        zv::Log::Error("[ChooseCustomBrawler::Start] \"{}\" cannot be read ({}): no custom brawler is owned",
                       SAVE_CUSTOM_BRAWLERS, e.what());
    }
    // A missing key is normal before the first save, so only a stored array that is too short is
    // reported.
    if (stored.size() < kSlots && zv::Prefs::HasKey(SAVE_CUSTOM_BRAWLERS))
        zv::Log::Warning("[ChooseCustomBrawler::Start] \"{}\" holds {} flags of {}: the others are not owned",
                         SAVE_CUSTOM_BRAWLERS, stored.size(), kSlots);
    // Assigns every slot, so flags from an earlier read never linger: with 4 stored entries, slots
    // 4 to 9 become false.
    for (size_t i = 0; i < kSlots; ++i) _customBrawlers[i] = i < stored.size() && stored[i];
}

zv::Color ChooseCustomBrawler::OpenColor(std::int32_t slot) const {
    switch (RarityOf(slot)) {
        case BrawlerRarityType::Legendary:
            return _legendaryOpenColor;
        case BrawlerRarityType::Epic:
            return _epicOpenColor;
        default:
            return _defaultOpenColor;
    }
}

// Owned tiles get a white picture tint, which leaves the sprite's own colours unchanged, and the
// rarity's colour on both layers; the others get back the colours saved in Start. Names of
// brawlers not owned are masked.
void ChooseCustomBrawler::RefreshFightersSprites() {
    for (std::int32_t id = 0; id < kSlots; ++id) {
        const auto i = static_cast<size_t>(id);
        const bool owned = _customBrawlers[i];
        Tint(_fighterImageSlot[i], owned ? zv::Color::White() : _fighterButtonUiImageCachedColor[i]);
        Tint(_middleLayers[i], owned ? OpenColor(id) : _middleLayersCachedColors[i]);
        Tint(_background[i], owned ? OpenColor(id) : _backgroundCachedColors[i]);
        if (_fightersName[i]) _fightersName[i]->SetText(owned ? EntryOf(_brawlerName, id) : kUnknownName);
        // The button is touched only when its state really changes.
        if (_fightersButton[i] && _fightersButton[i]->interactable() != owned)
            _fightersButton[i]->SetInteractable(owned);
    }
}

void ChooseCustomBrawler::UpdateNames() {
    _brawlerName = PreferenceArrays::GetStringArray(kNamesKey);
    for (std::int32_t id = 0; id < kSlots; ++id)
        if (const zv::Ref<zv::Text>& label = _fightersName[static_cast<size_t>(id)])
            label->SetText(EntryOf(_brawlerName, id));
}

// No tile shows a description, so refreshing the list that GetDescription reads is enough.
void ChooseCustomBrawler::UpdateDescriptions() {
    _brawlerDescription = PreferenceArrays::GetStringArray(kDescriptionsKey);
}

// A loaded picture is used for any slot, owned or not. An owned slot without one asks PictureOr,
// handing it the starting brawler's sprite, which is null when there is no hub; a slot not owned
// keeps its current sprite.
void ChooseCustomBrawler::UpdateImages() {
    const std::shared_ptr<zv::Sprite> starter =
        _allScript ? _allScript->GetBrawlerSprite(BrawlerIds::kStartingBrawler) : nullptr;
    const CustomBrawlerData* store = CustomBrawlerData::Instance();
    for (std::int32_t id = 0; id < kSlots; ++id) {
        zv::Image* image = _fighterImageSlot[static_cast<size_t>(id)].Get();
        if (image == nullptr) continue;
        std::shared_ptr<zv::Sprite> picture =
            store != nullptr ? store->_brawlerSprites[static_cast<size_t>(id)] : nullptr;
        // An owned brawler always shows something; an empty tile waits for its picture.
        if (!picture && IsOwned(id))
            picture = CustomBrawlerData::PictureOr(id, starter, "ChooseCustomBrawler::UpdateImages");
        // A null picture never replaces the sprite, and an unchanged one is not set again.
        if (picture && image->sprite() != picture) image->SetSprite(picture);
    }
}

void ChooseCustomBrawler::PicturesChanged() {
    UpdateImages();
    if (_allScript) _allScript->RenewalCurrentCustomBrawler();
}

void ChooseCustomBrawler::ShowFighters() {
    for (const zv::Ref<zv::GameObject>& tile : _fightersSlots)
        if (tile && !tile->activeSelf()) tile->SetActive(true);
}

std::string ChooseCustomBrawler::GetName(std::int32_t id) const {
    return EntryOf(_brawlerName, id);
}

std::string ChooseCustomBrawler::GetDescription(std::int32_t id) const {
    return EntryOf(_brawlerDescription, id);
}

// Accepts any id and answers false outside the slots, so callers need no range check of their own.
bool ChooseCustomBrawler::IsOwned(std::int32_t id) const {
    return id >= 0 && id < kSlots && _customBrawlers[static_cast<size_t>(id)];
}

// The array is updated before it is stored and drawn, so the preferences and the tiles both
// reflect the new flag. The pictures are refreshed too, because a newly owned slot may now need a
// fallback.
void ChooseCustomBrawler::SaveCustomBrawler(std::int32_t id, bool isDelete) {
    if (!IsSlot(id, "SaveCustomBrawler")) return;
    _customBrawlers[static_cast<size_t>(id)] = !isDelete;
    PreferenceArrays::SetBoolArray(SAVE_CUSTOM_BRAWLERS,
                                   std::vector<bool>(_customBrawlers.begin(), _customBrawlers.end()));
    RefreshFightersSprites();
    UpdateImages();
}

void ChooseCustomBrawler::DeleteCustomBrawler(std::int32_t id) {
    if (!IsSlot(id, "DeleteCustomBrawler")) return;
    const Services::DataService* data = game::Profile("ChooseCustomBrawler::DeleteCustomBrawler");
    // The profile holds a custom brawler as -1 - slot: slot 0 is -1 and slot 3 is -4, which keeps
    // them apart from ids of 0 and up. The hub switches away before the flag is cleared, so the
    // current brawler is not one the player has just lost.
    if (data != nullptr && data->CurrentBrawler() == -1 - id && _allScript)
        _allScript->ChoiceDefaultBrawler();
    // Reached even without a profile or a hub: only the switch of the current brawler depends on
    // them.
    SaveCustomBrawler(id, true);
}

}  // namespace Assets::Scripts::Custom

// The custom case editor's slots: the stored slots, the count of complete ones, the slot
// settings with their picture downloads, and the free or paid save.
#include "game/cases/CustomDefaultBox.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomBrawlerData.h"
#include "game/cases/CustomPictureErrors.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include <fmt/format.h>

using Assets::Scripts::Custom::CustomBrawlerData;

namespace {

// These two keys each hold one array for all slots, unlike the addresses, which have a key per
// slot. Changing a key leaves the texts already stored under it unread.
constexpr const char* kNamesKey = "names";
constexpr const char* kDescriptionsKey = "descriptions";
constexpr const char* kEmptySlot = "Пустой слот";

std::string UrlKey(std::int32_t slot) {
    return "url" + std::to_string(slot);
}

using game::SetText;

using game::Show;

using game::SetInteractable;

std::string TextOf(const zv::Ref<zv::InputField>& field) {
    return field ? field->text() : std::string();
}

// Without the spaces a pasted address often brings along.
std::string Trimmed(const std::string& text) {
    // Text made only of blanks finds no first character and becomes empty, which LinkLoader
    // ignores. For " abc\n" the first kept position is 1 and the last is 3, giving the 3
    // characters "abc".
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The longest start of `text` the text-array form can store: it counts UTF-16 code units, two for
// a character beyond U+FFFF, so a field capped in characters can still hold a text too long.
std::string FitForStore(const std::string& text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character tells its length. A Cyrillic letter takes 2 bytes
        // but counts as one unit, while an emoji of 4 bytes counts as two.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        // The cut falls before the character that passes the limit, so no character is split. With
        // one unit left, an emoji needing two is dropped whole.
        if (units > PreferenceArrays::kMaxEntryLength) return text.substr(0, at);
        at += bytes;
    }
    return text;
}

std::shared_ptr<zv::Sprite> SpriteOf(const zv::PictureDownload& download) {
    // The whole picture, its pivot at the lower left corner.
    return zv::Sprite::Create(download.texture, "CustomPicture", {0.0f, 0.0f});
}

bool IsSlot(std::int32_t id, const char* caller) {
    if (id >= 0 && id < CustomDefaultBox::kSlots) return true;
    zv::Log::Error("[CustomDefaultBox::{}] No custom slot {}: the slots are 0 to {}", caller, id,
                   CustomDefaultBox::kSlots - 1);
    return false;
}

}  // namespace

void CustomDefaultBox::Start() {
    for (const zv::Ref<zv::InputField>& field : {name, description})
        if (field) field->SetCharacterLimit(kMaxTextLength);
    LoadStoredSlots();
}

// The stored arrays may be shorter than the number of slots; the slots beyond their end become
// unset instead of being read out of range. Renewal comes last because it judges each slot by its
// name, description and address together.
void CustomDefaultBox::LoadStoredSlots() {
    for (std::int32_t i = 0; i < kSlots; ++i) _url[static_cast<size_t>(i)] = zv::Prefs::GetString(UrlKey(i));
    _namesV2 = PreferenceArrays::GetStringArray(kNamesKey);
    _descriptionsV2 = PreferenceArrays::GetStringArray(kDescriptionsKey);
    for (size_t i = 0; i < kSlots; ++i) {
        _names[i] = i < _namesV2.size() ? std::optional(_namesV2[i]) : std::nullopt;
        _descriptions[i] = i < _descriptionsV2.size() ? std::optional(_descriptionsV2[i]) : std::nullopt;
    }
    Renewal();
}

// Looks at the texts and the address, not at whether the picture has loaded. An unset text and an
// empty one both count as missing.
bool CustomDefaultBox::IsComplete(std::int32_t slot) const {
    const auto i = static_cast<size_t>(slot);
    return _names[i] && !_names[i]->empty() && _descriptions[i] && !_descriptions[i]->empty() &&
           !_url[i].empty();
}

// Recounts from zero and refreshes the labels, so it can be called after any change. An incomplete
// slot changes only its label in the create menu. Each complete slot is counted at once and its
// picture requested; if the download then fails, StartStoredDownload takes it off again, so a
// label at 10/10 can fall to 9/10.
void CustomDefaultBox::Renewal() {
    complete = 0;
    for (std::int32_t id = 0; id < kSlots; ++id) {
        const auto i = static_cast<size_t>(id);
        if (!IsComplete(id)) {
            SetText(namesCreateMenu[i], _names[i] && !_names[i]->empty() ? *_names[i] : kEmptySlot);
            continue;
        }
        ++complete;
        SetText(namesCase[i], *_names[i]);
        SetText(namesCreateMenu[i], *_names[i]);
        SetText(descriptionsCase[i], *_descriptions[i]);
        LoadSlotPicture(id, true);
    }
    if (complete == kSlots) {
        // Set here but not cleared when the count is lower, so a picture that fails to download
        // later does not reopen free editing.
        IsFullComplete = true;
        CustomBrawlerData* store = CustomBrawlerData::Instance();
        if (store != nullptr && !store->OnCustomCaseSetupFullCompleteHandler.Empty())
            store->OnCustomCaseSetupFullCompleteHandler.Raise();
    }
    ShowCount();
}

void CustomDefaultBox::ShowCount() {
    SetText(countCompleteBrawlers, fmt::format("{}/{}", complete, kSlots));
}

// ---- slot pictures ----

void CustomDefaultBox::LoadSlotPicture(std::int32_t id, bool counted) {
    const auto i = static_cast<size_t>(id);
    if (_fetch[i] != Fetch::Idle) return;  // one download per slot: the one in flight lands here
    _fetch[i] = Fetch::Stored;
    // The new generation number marks this load as the slot's current one. Any later load or typed
    // address raises it again, and results carrying an older number are ignored.
    zv::StartTask(this, SlotPictureLoader(id, ++_generation[i], counted));
}

// Tries the picture store first and the network only when the store is missing or has no picture
// for the slot.
zv::Task<> CustomDefaultBox::SlotPictureLoader(std::int32_t id, std::uint64_t generation, bool counted) {
    const auto i = static_cast<size_t>(id);
    CustomBrawlerData* store = CustomBrawlerData::Instance();
    // Not inside a conditional expression: g++ 12 destroys such an awaited temporary twice.
    std::shared_ptr<zv::Sprite> picture;
    if (store != nullptr) picture = co_await store->GetImageData(id);
    if (_generation[i] != generation) co_return;  // a typed address took the slot over
    if (!picture) {
        // The slot stays marked as Stored while the download runs, so further calls to
        // LoadSlotPicture return early. The callback sets it back to Idle.
        StartStoredDownload(id, generation, counted);
        co_return;
    }
    _fetch[i] = Fetch::Idle;
    ShowSlotPicture(id, picture);
}

// The address is never empty when a load begins, since each caller of LoadSlotPicture checks the
// slot's address first.
void CustomDefaultBox::StartStoredDownload(std::int32_t id, std::uint64_t generation, bool counted) {
    const auto i = static_cast<size_t>(id);
    _requests[i].Start(
        _url[i],
        [this, id, generation, counted](const zv::PictureDownload& download) {
            const auto slot = static_cast<size_t>(id);
            // An outdated result leaves `_fetch` alone too, because that mark now belongs to the
            // newer download.
            if (_generation[slot] != generation) return;
            _fetch[slot] = Fetch::Idle;
            if (!download.ok()) {
                _previewWanted[slot] = false;
                // The case cannot be opened until the picture loads again.
                if (counted) {
                    --complete;
                    ShowCount();
                }
                return;
            }
            const std::shared_ptr<zv::Sprite> picture = SpriteOf(download);
            ShowSlotPicture(id, picture);
            // Saved in the store so that the next GetImageData finds the picture without using the
            // network.
            if (CustomBrawlerData* store = CustomBrawlerData::Instance())
                store->SaveImageDataToDirectory(id, picture);
        },
        _downloadLimits);
}

void CustomDefaultBox::ShowSlotPicture(std::int32_t id, const std::shared_ptr<zv::Sprite>& picture) {
    const auto i = static_cast<size_t>(id);
    if (brawlersCase[i]) brawlersCase[i]->SetSprite(picture);
    // The player may have closed the settings or moved to another slot during the load, so the
    // preview changes only if this slot is still being edited. The request is cleared in either
    // case.
    if (_previewWanted[i] && SettingsOpenFor(id)) ShowPreview(picture);
    _previewWanted[i] = false;
}

void CustomDefaultBox::ShowPreview(const std::shared_ptr<zv::Sprite>& picture) {
    if (!brawler) return;
    brawler->SetSprite(picture);
    if (zv::RectTransform* rect = brawler->gameObject()->GetComponent<zv::RectTransform>()) {
        // Every preview takes the same square of `_previewSize`, whatever the picture's own shape,
        // resized about the rectangle's pivot.
        CustomBrawlerData::ChangeWidth(*rect, _previewSize);
        CustomBrawlerData::ChangeHeight(*rect, _previewSize);
    }
}

// A settings panel that is not assigned counts as open, so only the slot number decides then.
bool CustomDefaultBox::SettingsOpenFor(std::int32_t slot) const {
    return _id == slot && (!settingMenu || settingMenu->activeInHierarchy());
}

// ---- slot settings ----

void CustomDefaultBox::BrawlerSetting(std::int32_t id) {
    if (!IsSlot(id, "BrawlerSetting")) return;
    // Must run before `_id` changes: it puts back the preview of the slot being left, which it
    // finds through `_id`.
    DropCachedUrl();
    _id = id;
    const auto i = static_cast<size_t>(id);
    if (name) name->SetText(_names[i].value_or(""));
    if (description) description->SetText(_descriptions[i].value_or(""));
    if (link) link->SetText("");
    SetText(errorText, "");
    // Both checks read the fields, so they follow the new texts. The link was just emptied, which
    // leaves the load button disabled until an address is typed.
    CheakedBrawlerData();
    CheakedBrawlerUrl();
    Show(urlMenu, true);
    Show(settingMenu, true);
    Show(createMenu, false);
    const CustomBrawlerData* store = CustomBrawlerData::Instance();
    const std::shared_ptr<zv::Sprite> kept = store != nullptr ? store->_brawlerSprites[i] : nullptr;
    ShowPreview(kept ? kept : _defaultBrawler);
    if (!kept && !_url[i].empty()) {
        // Shown when the slot's picture arrives, from the store's file or its address.
        _previewWanted[i] = true;
        // If a load is already under way this call returns at once, and that load shows the
        // preview through the flag set just before. The slot may not be in the count, hence false.
        LoadSlotPicture(id, false);
    }
}

void CustomDefaultBox::CheakedBrawlerData() {
    SetInteractable(save, !TextOf(name).empty() && !TextOf(description).empty());
}

void CustomDefaultBox::CheakedBrawlerUrl() {
    SetInteractable(load, !TextOf(link).empty());
}

void CustomDefaultBox::LoadImage() {
    LinkLoader(Trimmed(TextOf(link)), false);
    SetInteractable(load, false);
}

// Has two separate jobs. With `forced` nothing is downloaded: the picture held since an earlier
// download is stored as the current slot's. Otherwise it starts a download of the typed address.
void CustomDefaultBox::LinkLoader(const std::string& address, bool forced) {
    if (forced) {
        // A held picture belongs to the slot it was loaded for, so it is refused for any other
        // slot.
        if (_cachedSlot != _id || !_cachedPicture) {
            zv::Log::Error("[CustomDefaultBox::SaveBrawler] No picture loaded for slot {}: its picture stays",
                           _id);
            return;
        }
        StoreSlotPicture(_id, _cachedPicture, address);
        return;
    }
    if (address.empty()) return;
    const std::int32_t slot = _id;  // the result belongs to this slot, whatever is edited later
    const auto i = static_cast<size_t>(slot);
    _fetch[i] = Fetch::Typed;
    _previewWanted[i] = false;
    // Outdates whatever load the slot had running, stored or typed; when that one finishes, its
    // generation check makes it return without effect.
    const std::uint64_t generation = ++_generation[i];
    _requests[i].Start(
        address,
        [this, slot, generation, address](const zv::PictureDownload& download) {
            if (_generation[static_cast<size_t>(slot)] != generation) return;
            _fetch[static_cast<size_t>(slot)] = Fetch::Idle;
            OnLinkLoaded(slot, address, download);
        },
        _downloadLimits);
}

void CustomDefaultBox::OnLinkLoaded(std::int32_t slot, const std::string& address,
                                    const zv::PictureDownload& download) {
    // Decides only what the settings panel shows. Storing the picture below does not depend on it
    // while the case is incomplete.
    const bool shown = SettingsOpenFor(slot);
    if (!download.ok()) {
        if (shown) {
            SetText(errorText, Assets::Scripts::Custom::PictureErrorText(download));
            if (link) link->SetText("");
        }
        // The download this one replaced may still be owed to the case screen.
        if (IsComplete(slot)) LoadSlotPicture(slot, false);
        return;
    }
    const std::shared_ptr<zv::Sprite> picture = SpriteOf(download);
    if (shown) {
        ShowPreview(picture);
        Show(urlMenu, false);
        SetText(errorText, "");
    }
    // While the case is incomplete a loaded picture is stored free of charge. Once complete, that
    // holds only for the address the slot already has, which simply fetches the same picture
    // address again.
    if (!IsFullComplete || address == _url[static_cast<size_t>(slot)]) {
        // Stored before the recount, so the recount finds the new picture, not the old address.
        StoreSlotPicture(slot, picture, address);
        Renewal();
    } else if (shown) {
        // A complete case changes only through the paid save.
        _isNewUrlCached = true;
        // Held together with its slot until SaveBrawlerInfo is confirmed and paid, or until
        // DropCachedUrl discards it. The stored address and picture stay as they were.
        _cachedUrl = address;
        _cachedSlot = slot;
        _cachedPicture = picture;
    } else {
        zv::Log::Info(
            "[CustomDefaultBox::LoadImage] Slot {} was left before its new picture came: it is not kept",
            slot);
    }
}

// Changes the store, the case screen and the address together, so that the picture shown and the
// address later used to download it again belong to each other.
void CustomDefaultBox::StoreSlotPicture(std::int32_t slot, const std::shared_ptr<zv::Sprite>& picture,
                                        const std::string& address) {
    const auto i = static_cast<size_t>(slot);
    if (CustomBrawlerData* store = CustomBrawlerData::Instance())
        store->SaveImageDataToDirectory(slot, picture);
    if (brawlersCase[i]) brawlersCase[i]->SetSprite(picture);
    _url[i] = address;
    zv::Prefs::SetString(UrlKey(slot), address);
}

// Works in two presses once the case is complete. The first press with a new picture or changed
// text only opens the info panel and sets `_isChangedBrawlerInfo`; the second finds that flag set
// and goes on to payment. With neither change, or while the case is incomplete and no picture is
// held, the save is free and immediate.
void CustomDefaultBox::SaveBrawlerInfo() {
    if (_isNewUrlCached && !_isChangedBrawlerInfo) {
        Show(_infoPanel, true);
        _isChangedBrawlerInfo = true;
        return;
    }
    const auto i = static_cast<size_t>(_id);
    if (!_isNewUrlCached && !_isChangedBrawlerInfo) {
        if (!IsFullComplete) {
            SaveBrawler();
            return;
        }
        // An unset text compares as empty, the same way BrawlerSetting fills the fields. Equal
        // texts mean nothing was changed, so the save below asks for no payment.
        if (TextOf(name) != _names[i].value_or("") || TextOf(description) != _descriptions[i].value_or("")) {
            Show(_infoPanel, true);
            _isChangedBrawlerInfo = true;
            return;
        }
        SaveBrawler();
        return;
    }
    // Reached only with `_isChangedBrawlerInfo` set, which means the player has already seen the
    // info panel. Without a profile nothing is charged or saved.
    Assets::Scripts::Services::DataService* data = game::Profile("CustomDefaultBox::SaveBrawlerInfo");
    if (data == nullptr) return;
    // Holding exactly the price is enough, and leaves 0 gems.
    if (data->Gems() < kChangePrice) {
        _isNewUrlCached = false;
        CloseInfoPanel();
        Show(_notEnoughGemsPanel, true);
        return;
    }
    data->RemoveGems(kChangePrice);
    data->SaveNow();
    if (_allScript) _allScript->RenewalGems();
    // Copied before SaveBrawler, which raises handlers that run other code, so the slot that was
    // paid for is the one passed on.
    const std::int32_t changed = _id;
    SaveBrawler();
    if (_allScript && _allScript->_chooseCustomBrawler)
        _allScript->_chooseCustomBrawler->DeleteCustomBrawler(changed);
    CloseInfoPanel();
}

void CustomDefaultBox::SaveBrawler() {
    if (_isNewUrlCached) {
        // Cleared first, so the later DropCachedUrl sees nothing pending and does not put the old
        // preview back. The held picture itself must be stored before that call, which releases
        // it.
        _isNewUrlCached = false;
        LinkLoader(_cachedUrl, true);
    }
    const auto i = static_cast<size_t>(_id);
    // Cut to what the array can store before being kept, so the text in memory matches the text
    // read back on the next start.
    _names[i] = FitForStore(TextOf(name));
    _descriptions[i] = FitForStore(TextOf(description));
    // Every save is kept: a slot not saved yet is stored as an empty text, which reads as unset.
    std::vector<std::string> names, descriptions;
    for (size_t s = 0; s < kSlots; ++s) {
        names.push_back(_names[s].value_or(""));
        descriptions.push_back(_descriptions[s].value_or(""));
    }
    PreferenceArrays::SetStringArray(kNamesKey, names);
    PreferenceArrays::SetStringArray(kDescriptionsKey, descriptions);
    DropCachedUrl();
    // Runs after the new texts are in place. If this save completes the last slot,
    // `IsFullComplete` becomes true here and the name and description handlers below are raised as
    // well.
    Renewal();
    Show(settingMenu, false);
    Show(createMenu, true);
    if (!IsFullComplete) return;
    CustomBrawlerData* store = CustomBrawlerData::Instance();
    if (store == nullptr) return;
    if (!store->OnNameChangeHandler.Empty()) store->OnNameChangeHandler.Raise();
    if (!store->OnDescriptionChangeHandler.Empty()) store->OnDescriptionChangeHandler.Raise();
}

// Clearing the flag withdraws the confirmation, so the next save of a change asks again. A held
// picture is dropped with it.
void CustomDefaultBox::CloseInfoPanel() {
    _isChangedBrawlerInfo = false;
    Show(_infoPanel, false);
    DropCachedUrl();
}

void CustomDefaultBox::DropCachedUrl() {
    if (!_isNewUrlCached && !_cachedPicture) return;
    // Remembered before the flag is cleared, because only a picture still awaiting payment has a
    // preview that must be undone.
    const bool wasPending = _isNewUrlCached;
    _isNewUrlCached = false;
    _cachedUrl.clear();
    // No slot has the number -1, so LinkLoader's slot check cannot match a dropped picture.
    _cachedSlot = -1;
    _cachedPicture.reset();
    if (!wasPending || !SettingsOpenFor(_id)) return;
    // The preview goes back to what the slot keeps.
    const CustomBrawlerData* store = CustomBrawlerData::Instance();
    const std::shared_ptr<zv::Sprite> kept =
        store != nullptr ? store->_brawlerSprites[static_cast<size_t>(_id)] : nullptr;
    ShowPreview(kept ? kept : _defaultBrawler);
}

void CustomDefaultBox::CloseNotEnoughGems() {
    Show(_notEnoughGemsPanel, false);
}

void CustomDefaultBox::ShowCaseOverview() {
    // Comes before the panels are hidden: the preview is put back only while SettingsOpenFor still
    // finds the settings panel active.
    DropCachedUrl();
    _isChangedBrawlerInfo = false;
    for (const zv::Ref<zv::GameObject>& panel : {settingMenu, createMenu, _infoPanel, _notEnoughGemsPanel})
        Show(panel, false);
}

void CustomDefaultBox::OpenCreateMenu() {
    Show(createMenu, true);
}

void CustomDefaultBox::CloseCreateMenu() {
    Show(createMenu, false);
}

// Leaves without saving: typed texts are not copied anywhere, and BrawlerSetting fills the fields
// from the kept ones next time. A waiting confirmation is withdrawn too.
void CustomDefaultBox::CloseSettingMenu() {
    DropCachedUrl();
    _isChangedBrawlerInfo = false;
    Show(_infoPanel, false);
    Show(settingMenu, false);
    Show(createMenu, true);
}

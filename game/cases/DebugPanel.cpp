/*
 * Carries out debug commands in two steps: the registered callbacks only set flags and slot
 * numbers, and Update later does the work. Regular brawlers are cleared through the player's
 * profile, the custom case through the preference arrays. After a change to the stored data,
 * AllScript and the screens it holds are refreshed, if AllScript was found.
 */
#include "game/cases/DebugPanel.h"

#include "engine/automation/DebugSwitches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cases/ChooseCustomBrawler.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/menu/AllScript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Assets::Scripts::Case {
namespace {

constexpr std::int32_t kBlock = 10;

}  // namespace

void DebugPanel::Awake() {
    // A reference already set is kept; the camera is searched only when there is none.
    if (!_allScript)
        if (zv::GameObject* camera = zv::GameObject::FindWithTag("MainCamera"))
            _allScript = camera->GetComponent<AllScript>();
    RegisterSwitches();
}

void DebugPanel::RegisterSwitches() {
    zv::DebugSwitches& switches = zv::DebugSwitches::Get();
    switches.Register(this, "_clearCasePrefs", [this] { _clearCasePrefs = true; });
    // Registered under the same name as the form without a number. The slot is stored before the
    // flag, so Update finds both.
    switches.Register(this, "_clearCasePrefs", [this](int lowId) {
        _lowId = lowId;
        _clearCasePrefs = true;
    });
    switches.Register(this, "_clearAllBrawlers", [this] { _clearAllBrawlers = true; });
    switches.Register(this, "_clearCustomCase", [this] { _clearCustomCase = true; });
    switches.Register(this, "_clearBrawlerId", [this] { _clearBrawlerId = true; });
    switches.Register(this, "_clearBrawlerId", [this](int id) {
        _id = id;
        _clearBrawlerId = true;
    });
    switches.Register(this, "_isAbleCheatDropChance", [this] { _isAbleCheatDropChance = true; });
}

void DebugPanel::Update() {
    if (_clearCasePrefs) {
        // Lowered before the action, so an action that throws is not repeated every frame.
        _clearCasePrefs = false;
        ClearCasePrefs();
    }
    if (_clearAllBrawlers) {
        _clearAllBrawlers = false;
        ClearAllBrawlers();
    }
    if (_clearCustomCase) {
        _clearCustomCase = false;
        ClearCustomCase();
    }
    if (_clearBrawlerId) {
        _clearBrawlerId = false;
        ClearBrawler(_id);
    }
    if (_isAbleCheatDropChance) {
        _isAbleCheatDropChance = false;
        zv::Log::Error("404-404\t\t\t\tDEBUG DROP CHANCE 99% ACTIVATED\t\t\t\t\t\t\t\t404-404");
        if (_openCaseSystem) _openCaseSystem->SetDebugDropChance();
    }
}

void DebugPanel::ClearCasePrefs() {
    // Zero, the starting value, means that no block was chosen. With _lowId 20 the loop clears
    // slots 20 to 29.
    if (_lowId == 0) return;
    for (std::int32_t id = _lowId; id < _lowId + kBlock; ++id) ClearBrawler(id);
}

void DebugPanel::ClearBrawler(std::int32_t id) {
    Services::DataService* data = game::Profile("DebugPanel::Update");
    if (data == nullptr) return;
    // Saved and refreshed for each slot, so clearing a block does this ten times.
    data->SetBrawlersArray(id, false);
    data->SaveNow();
    if (_allScript) _allScript->RenewalBrawlers();
}

void DebugPanel::ClearAllBrawlers() {
    Services::DataService* data = game::Profile("DebugPanel::Update");
    if (data == nullptr) return;
    const auto slots = static_cast<std::int32_t>(data->BrawlersArray().size());
    // The starting brawler stays owned, so the player is never left without one to fall back to.
    for (std::int32_t id = 0; id < slots; ++id)
        if (id != BrawlerIds::kStartingBrawler) data->SetBrawlersArray(id, false);
    data->MarkDirty();
    if (_allScript) {
        _allScript->ChoiceDefaultBrawler();
        _allScript->RenewalBrawlers();
    }
    // Saving comes after the default brawler is chosen, so whatever that changes in the profile is
    // saved too.
    data->SaveNow();
}

void DebugPanel::ClearCustomCase() {
    const char* key = Custom::ChooseCustomBrawler::SAVE_CUSTOM_BRAWLERS;
    std::vector<bool> owned;
    try {
        // If this throws, the list stays empty and the code below still writes a full cleared one.
        owned = PreferenceArrays::GetBoolArray(key);
    } catch (const std::exception& e) {
        zv::Log::Error("[DebugPanel::Update] \"{}\" cannot be read ({}): it is written cleared", key,
                       e.what());
    }
    // A longer stored array keeps its length; a shorter or unreadable one grows to kSlots.
    owned.assign(std::max<size_t>(owned.size(), Custom::ChooseCustomBrawler::kSlots), false);
    const std::vector<std::string> empty(static_cast<size_t>(Custom::ChooseCustomBrawler::kSlots));
    PreferenceArrays::SetStringArray("names", empty);
    PreferenceArrays::SetStringArray("descriptions", empty);
    PreferenceArrays::SetBoolArray(key, owned);
    // The stored data is already cleared here; without AllScript only the refresh of the screens
    // is skipped.
    if (!_allScript) return;
    // The screens follow what is stored now; a custom brawler worn gives way to the starting one.
    const Services::DataService* data = game::Profile("DebugPanel::Update");
    if (data != nullptr && BrawlerIds::IsCustom(data->CurrentBrawler())) _allScript->ChoiceDefaultBrawler();
    // Both screens read the arrays again, so this must follow the writes above.
    if (_allScript->_chooseCustomBrawler) _allScript->_chooseCustomBrawler->ReadStored();
    if (_allScript->customDefaultBox) _allScript->customDefaultBox->LoadStoredSlots();
}

}  // namespace Assets::Scripts::Case

/*
 * Keeps the live profile in memory and moves it between the older preference keys, the JSON save
 * file and the game. Start loads it from the file, or from the older keys when there is no file,
 * and then sets _isLoaded, which gates both dirty marking and saving. The int operations go
 * through a few shared bodies that mark the profile dirty; autosave, pause, quit and grants all
 * end in RequestSave, which writes a snapshot only when something changed. The watched-ads
 * counters live beside the record in ViewedAds, so ApplySaveData splits them off and
 * CreateSaveData puts them back.
 */
#include "game/core/DataService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "game/core/PreferenceArrays.h"
#include "game/patterns/KeepFirstAwake.h"

#include <algorithm>
#include <utility>

namespace Assets::Scripts::Services {
namespace {

constexpr std::int32_t kMaxZorbPassLevel = 20;

// The older profile: one preference key per value. These are the int ones.
constexpr std::pair<const char*, std::int32_t SaveUserData::*> kLegacyInts[] = {
    {"NoAdsTickets", &SaveUserData::NoAdsTickets},
    {"Gems", &SaveUserData::Gems},
    {"Coin", &SaveUserData::Coins},
    {"NumberOfGems", &SaveUserData::TotalNumberOfGems},
    {"NumberOfCoins", &SaveUserData::TotalNumberOfCoins},
    {"NumberOfOpenCases", &SaveUserData::TotalNumberOfOpenCases},
    {"ChoiceBrawler", &SaveUserData::CurrentBrawler},
    {"NumberOfFighters", &SaveUserData::TotalNumberOfFighters},
    {"NumberOfAdsViewed", &SaveUserData::NumberOfAdsViewed},
    {"SelectedAvatar", &SaveUserData::SelectedAvatar},
    {"HasEverEnteredShop", &SaveUserData::HasEnteredShop},
    {"LvlZorbPass", &SaveUserData::ZorbPassLevel},
    {"Age", &SaveUserData::Age},
    {"Autorization", &SaveUserData::Authorization},
};
// The position in this list is the index into ViewedAds, and LoadFromPreferences loops over the
// size of ViewedAds, so both must keep the same length.
constexpr const char* kLegacyViewedAds[] = {"viewedAds1", "viewedAds2", "viewedAds3"};
constexpr const char* kLegacyNickname = "Nickname";
constexpr const char* kLegacyBrawlers = "SaveBrawlrs";

// Detecting the older profile and deleting it both use this list. A new row in kLegacyInts joins
// it by itself; a key kept in a constant of its own has to be added here.
std::vector<std::string> LegacyKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : kLegacyInts) keys.emplace_back(entry.first);
    keys.insert(keys.end(), std::begin(kLegacyViewedAds), std::end(kLegacyViewedAds));
    keys.emplace_back(kLegacyNickname);
    keys.emplace_back(kLegacyBrawlers);
    return keys;
}

// Balances wrap around like 32-bit counters instead of overflowing (no clamp, by design).
std::int32_t Plus(std::int32_t a, std::int32_t b) {
    // Unsigned addition wraps modulo 2^32, where signed overflow would be undefined: 2147483647
    // plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The first min(from, to) flags of `from` in an all-false array of `count` flags.
std::vector<bool> FittedFlags(const std::vector<bool>& from, std::int32_t count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // Three flags fitted to a count of 5 gain two false ones at the end; fitted to a count of 2
    // they lose the third.
    std::vector<bool> flags(static_cast<size_t>(std::max(count, 0)), false);
    std::copy_n(from.begin(), std::min(from.size(), flags.size()), flags.begin());
    return flags;
}

}  // namespace

// ---- lifecycle ----

void DataService::Awake() {
    if (!Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this)) return;
    _saveFile = SaveFile(zv::Paths::PersistentDataPath() / SaveFileName);
}

void DataService::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    zv::StartTask(this, LoadAllDataAsync());
}

void DataService::Update() {
    // _isLoaded is tested first, so the autosave is not asked about before loading ends. A
    // duplicate never loads, because Start returns early for it, and so never autosaves.
    if (_isLoaded && _saveFile.AutosaveDue(kAutosaveIntervalSeconds)) RequestSave();
}

void DataService::OnApplicationPause(bool paused) {
    if (paused) RequestSave();
}

void DataService::OnApplicationQuit() {
    RequestSave();
}

// ---- loading ----

// Bound to the service (StartTask): if it is destroyed while the file is read, nothing after the
// read runs.
zv::Task<> DataService::LoadAllDataAsync() {
    // Defaults come first, so a first run with neither a file nor older keys still has a flag
    // array of the right length.
    InitializeDefaults();
    bool migrated = false;
    if (!_saveFile.Exists()) {
        if (HasLegacyPreferenceData()) {
            LoadFromPreferences();
            // Deletes only after the values are in memory, because LoadFromPreferences also
            // decides whether the brawler key must survive.
            DeleteLegacyPreferenceData();
            zv::Prefs::Save();
            migrated = true;
        }
        // Goes to the file directly, since the service's own MarkDirty does nothing until
        // _isLoaded is set.
        _saveFile.MarkDirty();  // a fresh profile is written too
    } else {
        co_await LoadFromFileAsync();
    }
    // Must come before the RequestSave below, which writes nothing while this flag is false.
    _isLoaded = true;
    // The older keys are gone: write their values out now rather than at the first pause.
    if (migrated) RequestSave();
}

// Resets the two arrays and the nickname; the int members are left as they are.
void DataService::InitializeDefaults() {
    _profile.BrawlersArray = FittedFlags({}, _brawlersCount);
    ViewedAds.fill(0);
    _profile.Nickname.clear();
}

// A failed read or unusable text ends in defaults rather than an exception, so loading always goes
// on to set _isLoaded. Neither failure marks the profile dirty here, so the file on disk is not
// replaced until something changes the profile.
zv::Task<> DataService::LoadFromFileAsync() {
    try {
        const std::string text = co_await _saveFile.ReadAsync();
        if (!ApplyFileText(text)) InitializeDefaults();
    } catch (const std::exception& e) {
        zv::Log::Error(std::string("Error loading save file: ") + e.what());
        InitializeDefaults();
    }
}

// There are three outcomes. No record and no problems means there was nothing to load. No record
// but a problem means the text was unusable: the first problem is logged and the file is kept
// aside. A record is repaired and applied even when problems were found, each of them logged as a
// warning.
bool DataService::ApplyFileText(const std::string& text) {
    std::vector<std::string> problems;
    std::optional<SaveUserData> record = SaveUserData::FromJson(text, &problems);
    if (!record && problems.empty()) {
        zv::Log::Warning("Save file is empty or invalid. Defaults will be used.");
        return false;
    }
    if (!record) {
        zv::Log::Error("Error loading save file: " + problems.front());
    } else {
        // Takes the same problem list that parsing filled, so whatever it adds there also causes
        // the file to be kept aside below.
        record->Repair(_brawlersCount, problems);
        for (const std::string& problem : problems)
            zv::Log::Warning("[DataService::LoadFromFileAsync] {}", problem);
    }
    if (!problems.empty()) {
        _saveFile.KeepAside("DataService::LoadFromFileAsync", problems.front());
        // What could be read is written back soon, the original having been kept.
        if (record) _saveFile.MarkDirty();
    }
    if (record) ApplySaveData(*record);
    return record.has_value();
}

// Fits the saved arrays to the sizes of this build. Saved counters {4, 7} become {4, 7, 0}, and a
// fourth saved counter would be dropped. The record's own ViewedAds is emptied so that the public
// array is the one copy in use.
void DataService::ApplySaveData(const SaveUserData& data) {
    _profile = data;
    _profile.BrawlersArray = FittedFlags(data.BrawlersArray, _brawlersCount);
    _profile.ViewedAds.clear();
    ViewedAds.fill(0);
    std::copy_n(data.ViewedAds.begin(), std::min(data.ViewedAds.size(), ViewedAds.size()), ViewedAds.begin());
}

// The reverse of ApplySaveData: the counters must be filled in from the public array, because
// operations do not update the list inside _profile.
SaveUserData DataService::CreateSaveData() const {
    SaveUserData data = _profile;
    data.ViewedAds.assign(ViewedAds.begin(), ViewedAds.end());
    return data;
}

// ---- saving ----

void DataService::RequestSave() {
    // Nobody awaits this task, so SaveIfNeededAsync has to catch and log its own failures.
    SaveIfNeededAsync().Forget();
}

// Writes go through the file's lane one at a time, in request order; the task holds no reference
// to the service once the snapshot is taken, so it may end after the service.
zv::Task<> DataService::SaveIfNeededAsync() {
    // Without the _isLoaded test, a pause during loading could write defaults over a file that is
    // still being read.
    if (!_isLoaded || !_saveFile.IsDirty()) co_return;
    try {
        // The JSON text is complete before the write is awaited, so changes made during the write
        // do not alter what it stores.
        co_await _saveFile.SaveDirtyAsync(CreateSaveData().ToJson());
    } catch (const std::exception& e) {
        zv::Log::Error(std::string("Error saving save file: ") + e.what());
    }
}

void DataService::SaveNow() {
    if (_isLoaded) RequestSave();
}

// ---- older profile ----

bool DataService::HasLegacyPreferenceData() {
    // One remaining key is enough to start the take-over.
    const std::vector<std::string> keys = LegacyKeys();
    return std::any_of(keys.begin(), keys.end(),
                       [](const std::string& key) { return zv::Prefs::HasKey(key); });
}

void DataService::LoadFromPreferences() {
    for (const auto& [key, member] : kLegacyInts) _profile.*member = zv::Prefs::GetInt(key);
    for (size_t i = 0; i < ViewedAds.size(); ++i) ViewedAds[i] = zv::Prefs::GetInt(kLegacyViewedAds[i]);
    _profile.Nickname = zv::Prefs::GetString(kLegacyNickname);
    LoadLegacyBrawlers();
}

void DataService::LoadLegacyBrawlers() {
    const std::optional<std::vector<bool>> stored = PreferenceArrays::ReadBoolArray(kLegacyBrawlers);
    // A damaged value must not stop the rest of the profile from being taken over, and it stays
    // where it is, so the collection can still be recovered from it.
    _legacyBrawlersDamaged = !stored.has_value();
    if (_legacyBrawlersDamaged)
        zv::Log::Error(
            "[DataService::LoadFromPreferences] \"{}\" is damaged, no brawlers taken over; the value "
            "stays under its key",
            kLegacyBrawlers);
    _profile.BrawlersArray = FittedFlags(stored.value_or(std::vector<bool>{}), _brawlersCount);
}

// A damaged brawler value left behind does not start a second take-over while the save file
// exists, because LoadAllDataAsync checks for the file first.
void DataService::DeleteLegacyPreferenceData() const {
    for (const std::string& key : LegacyKeys()) {
        if (key != kLegacyBrawlers || !_legacyBrawlersDamaged) zv::Prefs::DeleteKey(key);
    }
}

// ---- operations ----

bool DataService::IsValidIndex(const char* operation, std::int32_t index, size_t size) {
    // The sign is tested before the cast to size_t. With three counters, indexes 0 to 2 pass and 3
    // is refused.
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    // The signed cast makes an empty array log as 0..-1 instead of a huge upper bound.
    zv::Log::Error("[DataService::{}] Index {} is outside 0..{}", operation, index,
                   static_cast<long long>(size) - 1);
    return false;
}

// Changes made before loading ends stay in memory unmarked, and a record loaded afterwards
// replaces them.
void DataService::MarkDirty() {
    if (_isLoaded) _saveFile.MarkDirty();
}

void DataService::Increase(std::int32_t SaveUserData::*member, std::int32_t by) {
    _profile.*member = Plus(_profile.*member, by);
    MarkDirty();
}

// Increase must run first, since it sets the dirty mark without which SaveNow writes nothing. A
// zero or negative amount is applied too, but waits for the next ordinary save.
void DataService::Grant(std::int32_t SaveUserData::*member, std::int32_t by) {
    Increase(member, by);
    if (by > 0) SaveNow();
}

// Nothing stops at zero: removing 5 from a balance of 3 leaves -2.
void DataService::Decrease(std::int32_t SaveUserData::*member, std::int32_t by) {
    _profile.*member = Minus(_profile.*member, by);
    MarkDirty();
}

void DataService::Assign(std::int32_t SaveUserData::*member, std::int32_t value) {
    _profile.*member = value;
    MarkDirty();
}

// An equal value leaves the profile clean, so setting the same choice again causes no write.
// Assign marks it dirty regardless.
void DataService::AssignIfChanged(std::int32_t SaveUserData::*member, std::int32_t value) {
    if (_profile.*member != value) Assign(member, value);
}

void DataService::AddGems(std::int32_t value) {
    Grant(&SaveUserData::Gems, value);
}
void DataService::RemoveGems(std::int32_t value) {
    Decrease(&SaveUserData::Gems, value);
}
void DataService::AddCoins(std::int32_t value) {
    Grant(&SaveUserData::Coins, value);
}
void DataService::RemoveCoins(std::int32_t value) {
    Decrease(&SaveUserData::Coins, value);
}
void DataService::AddNoAdsTickets(std::int32_t value) {
    Grant(&SaveUserData::NoAdsTickets, value);
}
void DataService::RemoveNoAdsTickets(std::int32_t value) {
    Decrease(&SaveUserData::NoAdsTickets, value);
}
// Totals use Increase, not Grant, so they wait for the autosave, a pause or quitting, or go out
// with the next grant's save.
void DataService::AddTotalNumberOfGems(std::int32_t value) {
    Increase(&SaveUserData::TotalNumberOfGems, value);
}
void DataService::AddTotalNumberOfCoins(std::int32_t value) {
    Increase(&SaveUserData::TotalNumberOfCoins, value);
}
void DataService::AddTotalNumberOfOpenCases(std::int32_t value) {
    Increase(&SaveUserData::TotalNumberOfOpenCases, value);
}
void DataService::AddNumberOfAdsViewed(std::int32_t value) {
    Increase(&SaveUserData::NumberOfAdsViewed, value);
}
void DataService::SetCurrentBrawler(std::int32_t value) {
    AssignIfChanged(&SaveUserData::CurrentBrawler, value);
}
void DataService::ChangeTotalNumberOfFighters(std::int32_t value) {
    AssignIfChanged(&SaveUserData::TotalNumberOfFighters, value);
}
void DataService::SetAge(std::int32_t age) {
    AssignIfChanged(&SaveUserData::Age, age);
}
void DataService::SetEnteredShop(std::int32_t id) {
    Assign(&SaveUserData::HasEnteredShop, id);
}
void DataService::SelectAvatar(std::int32_t id) {
    Assign(&SaveUserData::SelectedAvatar, id);
}
void DataService::SetAuthorization(std::int32_t id) {
    Assign(&SaveUserData::Authorization, id);
}

// The stored level is tested, not the new one: going from 19 to 20 is accepted, and a later call
// with 1 is ignored.
void DataService::ChangeZorbPassLevel(std::int32_t level) {
    if (_profile.ZorbPassLevel != kMaxZorbPassLevel) Assign(&SaveUserData::ZorbPassLevel, level);
}

// A refused index changes nothing and leaves the profile clean. The sum wraps through Plus like
// the balances do.
void DataService::AddViewedAds(std::int32_t adsId, std::int32_t value) {
    if (!IsValidIndex("AddViewedAds", adsId, ViewedAds.size())) return;
    ViewedAds[static_cast<size_t>(adsId)] = Plus(ViewedAds[static_cast<size_t>(adsId)], value);
    MarkDirty();
}

void DataService::RefreshViewedAds(std::int32_t adsId) {
    if (!IsValidIndex("RefreshViewedAds", adsId, ViewedAds.size())) return;
    ViewedAds[static_cast<size_t>(adsId)] = 0;
    MarkDirty();
}

// Gaining a brawler is saved at once, while taking one away waits for the next ordinary save.
void DataService::SetBrawlersArray(std::int32_t id, bool isAble) {
    if (!IsValidIndex("SetBrawlersArray", id, _profile.BrawlersArray.size())) return;
    _profile.BrawlersArray[static_cast<size_t>(id)] = isAble;
    MarkDirty();
    if (isAble) SaveNow();
}

void DataService::SetNickname(std::string nickname) {
    _profile.Nickname = std::move(nickname);
    MarkDirty();
}

}  // namespace Assets::Scripts::Services

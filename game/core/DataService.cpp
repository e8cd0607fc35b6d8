#include "game/core/DataService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "game/core/PreferenceArrays.h"
#include "game/core/Utf8BomFile.h"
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
constexpr const char* kLegacyViewedAds[] = {"viewedAds1", "viewedAds2", "viewedAds3"};
constexpr const char* kLegacyNickname = "Nickname";
constexpr const char* kLegacyBrawlers = "SaveBrawlrs";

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
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The first min(from, to) flags of `from` in an all-false array of `count` flags.
std::vector<bool> FittedFlags(const std::vector<bool>& from, std::int32_t count) {
    std::vector<bool> flags(static_cast<size_t>(std::max(count, 0)), false);
    std::copy_n(from.begin(), std::min(from.size(), flags.size()), flags.begin());
    return flags;
}

}  // namespace

// ---- lifecycle ----

void DataService::Awake() {
    if (!Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this)) return;
    SaveFilePath = zv::Paths::PersistentDataPath() / SaveFileName;
}

void DataService::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    LoadAllDataAsync().Forget();
}

void DataService::Update() {
    if (_isLoaded && _isDirty && !_isSaving &&
        zv::Time::unscaledTime() - _lastSaveRequest >= kAutosaveIntervalSeconds)
        RequestSave();
}

void DataService::OnApplicationPause(bool paused) {
    if (paused) RequestSave();
}

void DataService::OnApplicationQuit() {
    RequestSave();
}

// ---- loading ----

zv::Task<> DataService::LoadAllDataAsync() {
    const zv::Ref<DataService> self(this);
    InitializeDefaults();
    bool migrated = false;
    if (!zv::FileSystem::Exists(SaveFilePath)) {
        if (HasLegacyPreferenceData()) {
            LoadFromPreferences();
            DeleteLegacyPreferenceData();
            zv::Prefs::Save();
            migrated = true;
        }
        _isDirty = true;  // a fresh profile is written too
    } else {
        co_await LoadFromFileAsync();
        if (!self) co_return;
    }
    _isLoaded = true;
    // The older keys are gone: write their values out now rather than at the first pause.
    if (migrated) RequestSave();
}

void DataService::InitializeDefaults() {
    _profile.BrawlersArray = FittedFlags({}, _brawlersCount);
    ViewedAds.fill(0);
    _profile.Nickname.clear();
}

zv::Task<> DataService::LoadFromFileAsync() {
    const zv::Ref<DataService> self(this);
    try {
        // Lambdas are named before co_await: g++ 12 destroys a lambda temporary there twice.
        auto read = [path = SaveFilePath] { return Utf8BomFile::Read(path); };
        const std::string text = co_await zv::RunOnWorker(std::move(read));
        if (!self) co_return;
        if (const std::optional<SaveUserData> record = SaveUserData::FromJson(text)) {
            ApplySaveData(*record);
        } else {
            zv::Log::Warning("Save file is empty or invalid. Defaults will be used.");
            InitializeDefaults();
        }
    } catch (const std::exception& e) {
        zv::Log::Error(std::string("Error loading save file: ") + e.what());
        if (self) InitializeDefaults();
    }
}

void DataService::ApplySaveData(const SaveUserData& data) {
    _profile = data;
    _profile.BrawlersArray = FittedFlags(data.BrawlersArray, _brawlersCount);
    _profile.ViewedAds.clear();
    ViewedAds.fill(0);
    std::copy_n(data.ViewedAds.begin(), std::min(data.ViewedAds.size(), ViewedAds.size()), ViewedAds.begin());
}

SaveUserData DataService::CreateSaveData() const {
    SaveUserData data = _profile;
    data.ViewedAds.assign(ViewedAds.begin(), ViewedAds.end());
    return data;
}

// ---- saving ----

void DataService::RequestSave() {
    _lastSaveRequest = zv::Time::unscaledTime();
    SaveIfNeededAsync().Forget();
}

zv::Task<> DataService::SaveIfNeededAsync() {
    if (!_isLoaded || !_isDirty) co_return;
    if (_isSaving) {
        // One write at a time; this request runs as soon as the current write ends, so a pause or
        // a quit that comes during an earlier save still reaches the file.
        _saveAgain = true;
        co_return;
    }
    _isSaving = true;
    const zv::Ref<DataService> self(this);
    try {
        auto write = [path = SaveFilePath, text = CreateSaveData().ToJson()] {
            Utf8BomFile::Write(path, text);
        };
        _isDirty = false;
        co_await zv::RunOnWorker(std::move(write));
    } catch (const std::exception& e) {
        zv::Log::Error(std::string("Error saving save file: ") + e.what());
        if (self) _isDirty = true;
    }
    if (!self) co_return;
    _isSaving = false;
    if (std::exchange(_saveAgain, false)) SaveIfNeededAsync().Forget();
}

// ---- older profile ----

bool DataService::HasLegacyPreferenceData() {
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
    std::vector<bool> stored;
    try {
        stored = PreferenceArrays::GetBoolArray(kLegacyBrawlers);
    } catch (const std::exception& e) {
        // A damaged value must not stop the rest of the profile from being taken over.
        zv::Log::Error("[DataService::LoadFromPreferences] \"{}\" is damaged, no brawlers taken over: {}",
                       kLegacyBrawlers, e.what());
    }
    _profile.BrawlersArray = FittedFlags(stored, _brawlersCount);
}

void DataService::DeleteLegacyPreferenceData() {
    for (const std::string& key : LegacyKeys()) zv::Prefs::DeleteKey(key);
}

// ---- operations ----

bool DataService::IsValidIndex(const char* operation, std::int32_t index, size_t size) {
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    zv::Log::Error("[DataService::{}] Index {} is outside 0..{}", operation, index,
                   static_cast<long long>(size) - 1);
    return false;
}

void DataService::MarkDirty() {
    if (_isLoaded) _isDirty = true;
}

void DataService::Increase(std::int32_t SaveUserData::*member, std::int32_t by) {
    _profile.*member = Plus(_profile.*member, by);
    MarkDirty();
}

void DataService::Decrease(std::int32_t SaveUserData::*member, std::int32_t by) {
    _profile.*member = Minus(_profile.*member, by);
    MarkDirty();
}

void DataService::Assign(std::int32_t SaveUserData::*member, std::int32_t value) {
    _profile.*member = value;
    MarkDirty();
}

void DataService::AssignIfChanged(std::int32_t SaveUserData::*member, std::int32_t value) {
    if (_profile.*member != value) Assign(member, value);
}

void DataService::AddGems(std::int32_t value) {
    Increase(&SaveUserData::Gems, value);
}
void DataService::RemoveGems(std::int32_t value) {
    Decrease(&SaveUserData::Gems, value);
}
void DataService::AddCoins(std::int32_t value) {
    Increase(&SaveUserData::Coins, value);
}
void DataService::RemoveCoins(std::int32_t value) {
    Decrease(&SaveUserData::Coins, value);
}
void DataService::AddNoAdsTickets(std::int32_t value) {
    Increase(&SaveUserData::NoAdsTickets, value);
}
void DataService::RemoveNoAdsTickets(std::int32_t value) {
    Decrease(&SaveUserData::NoAdsTickets, value);
}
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

void DataService::ChangeZorbPassLevel(std::int32_t level) {
    if (_profile.ZorbPassLevel != kMaxZorbPassLevel) Assign(&SaveUserData::ZorbPassLevel, level);
}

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

void DataService::SetBrawlersArray(std::int32_t id, bool isAble) {
    if (!IsValidIndex("SetBrawlersArray", id, _profile.BrawlersArray.size())) return;
    _profile.BrawlersArray[static_cast<size_t>(id)] = isAble;
    MarkDirty();
}

void DataService::SetNickname(std::string nickname) {
    _profile.Nickname = std::move(nickname);
    MarkDirty();
}

}  // namespace Assets::Scripts::Services

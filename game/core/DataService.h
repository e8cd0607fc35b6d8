#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/SaveFile.h"
#include "game/core/SaveUserData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Assets::Scripts::Services {

// The player profile: balances, totals, owned brawlers, chosen brawler, nickname and counters.
// A long-lived service reached through Instance(); screens read its properties and change them
// only through its operations, which mark the profile dirty once it is loaded. A dirty profile is
// written to "game_user_data.json" when the application is paused or quits, and every few seconds
// of real time while it runs; a grant (gems, coins or tickets added, a brawler owned) is written at
// once. A file that cannot be read whole loads member by member and is kept aside before the
// repaired profile replaces it. On the first run of this version it takes over the older profile
// kept under separate preference keys.
class DataService : public zv::Component {
public:
    static DataService* Instance() { return instance_.Get(); }

    // Scene data: the number of brawler slots of the catalogue (the length of BrawlersArray).
    std::int32_t _brawlersCount = 0;
    // Watched-advertisement counters of the three ads-for-gems offers.
    std::array<std::int32_t, 3> ViewedAds{};

    std::int32_t TotalNumberOfOpenCases() const { return _profile.TotalNumberOfOpenCases; }
    std::int32_t Gems() const { return _profile.Gems; }
    std::int32_t TotalNumberOfGems() const { return _profile.TotalNumberOfGems; }
    std::int32_t Coins() const { return _profile.Coins; }
    std::int32_t TotalNumberOfCoins() const { return _profile.TotalNumberOfCoins; }
    std::int32_t NumberOfAdsViewed() const { return _profile.NumberOfAdsViewed; }
    std::int32_t NoAdsTickets() const { return _profile.NoAdsTickets; }
    const std::vector<bool>& BrawlersArray() const { return _profile.BrawlersArray; }
    std::int32_t TotalNumberOfFighters() const { return _profile.TotalNumberOfFighters; }
    std::int32_t CurrentBrawler() const { return _profile.CurrentBrawler; }
    const std::string& Nickname() const { return _profile.Nickname; }
    std::int32_t SelectedAvatar() const { return _profile.SelectedAvatar; }
    std::int32_t HasEnteredShop() const { return _profile.HasEnteredShop; }
    std::int32_t ZorbPassLevel() const { return _profile.ZorbPassLevel; }
    std::int32_t Authorization() const { return _profile.Authorization; }
    std::int32_t Age() const { return _profile.Age; }
    bool IsLoaded() const { return _isLoaded; }

    // None of these clamps: callers check balances first.
    void AddGems(std::int32_t value);
    void RemoveGems(std::int32_t value);
    void AddCoins(std::int32_t value);
    void RemoveCoins(std::int32_t value);
    void AddNoAdsTickets(std::int32_t value);
    void RemoveNoAdsTickets(std::int32_t value);
    void AddTotalNumberOfGems(std::int32_t value);
    void AddTotalNumberOfCoins(std::int32_t value);
    void AddTotalNumberOfOpenCases(std::int32_t value);
    void AddNumberOfAdsViewed(std::int32_t value);
    void AddViewedAds(std::int32_t adsId, std::int32_t value);
    void RefreshViewedAds(std::int32_t adsId);
    void SetBrawlersArray(std::int32_t id, bool isAble);
    void SetCurrentBrawler(std::int32_t value);
    void ChangeTotalNumberOfFighters(std::int32_t value);
    void SetAge(std::int32_t age);
    // A finished pass (level 20) never changes again.
    void ChangeZorbPassLevel(std::int32_t level);
    void SetEnteredShop(std::int32_t id);
    void SelectAvatar(std::int32_t id);
    void SetNickname(std::string nickname);
    void SetAuthorization(std::int32_t id);
    void MarkDirty();
    // Starts writing a changed profile to its file now (once loaded): a grant is saved at once.
    void SaveNow();

    // A copy of the profile as the save file holds it (taken on the main thread before a write).
    SaveUserData CreateSaveData() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static constexpr const char* SaveFileName = "game_user_data.json";
    // Real seconds between saves of a dirty profile while the game runs, so a crash loses little.
    static constexpr double kAutosaveIntervalSeconds = 5.0;

private:
    zv::Task<> LoadAllDataAsync();
    void InitializeDefaults();
    zv::Task<> LoadFromFileAsync();
    // Loads what the file's text holds; false when nothing of it could be used.
    bool ApplyFileText(const std::string& text);
    void RequestSave();
    zv::Task<> SaveIfNeededAsync();
    void ApplySaveData(const SaveUserData& data);
    static bool HasLegacyPreferenceData();
    void LoadFromPreferences();
    void LoadLegacyBrawlers();
    void DeleteLegacyPreferenceData() const;
    // The shared bodies of the int operations; each marks the profile dirty once it is loaded.
    void Increase(std::int32_t SaveUserData::*member, std::int32_t by);
    void Decrease(std::int32_t SaveUserData::*member, std::int32_t by);
    void Grant(std::int32_t SaveUserData::*member, std::int32_t by);
    void Assign(std::int32_t SaveUserData::*member, std::int32_t value);
    void AssignIfChanged(std::int32_t SaveUserData::*member, std::int32_t value);
    // Checks an index from a caller; logs and refuses one outside [0, size).
    static bool IsValidIndex(const char* operation, std::int32_t index, size_t size);

    static inline zv::Ref<DataService> instance_;

    SaveUserData _profile;  // everything but ViewedAds, which is the public field above
    bool _isLoaded = false;
    bool _legacyBrawlersDamaged = false;  // "SaveBrawlrs" could not be read: it is not deleted
    // The file, its one-write-at-a-time lane, the dirty flag and the autosave.
    SaveFile _saveFile{{}};
};

}  // namespace Assets::Scripts::Services

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/WorkerLane.h"
#include "engine/platform/PictureRequester.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cases/BrawlerIds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AllScript;

// The custom case editor on the main menu: the ten slots of the custom case, each with a name, a
// description and the address of a picture the player typed, downloaded once and then kept by
// the custom picture store. Once all ten are complete the case can be opened; changing a slot of a
// complete case costs gems and takes that brawler away. It also downloads the player's custom
// avatar and background (bought on the profile screens), keeping the last good picture of each in
// the download cache for when the network is down.
//
// Every address is untrusted: downloads go through the engine's picture downloader. Each slot has
// at most one download in flight; a result lands in the slot it was started for and a superseded
// one is dropped. Fields are scene data unless they say otherwise.
class CustomDefaultBox : public zv::Component {
public:
    static constexpr int kSlots = Assets::Scripts::BrawlerIds::kCustomBrawlerCount;
    // What changing a slot of a complete case costs, in gems.
    static constexpr std::int32_t kChangePrice = 15;
    // The longest name or description the store keeps, in characters; the fields stop there.
    static constexpr int kMaxTextLength = 255;

    // ---- the slots ----
    std::array<std::optional<std::string>, kSlots> _names, _descriptions;
    std::array<std::string, kSlots> _url;
    std::vector<std::string> _namesV2, _descriptionsV2;  // the stored arrays as read
    std::int32_t complete = 0;
    bool IsFullComplete = false;  // set once ten slots were counted complete
    std::int32_t _id = 0;         // the slot being edited
    bool _isChangedBrawlerInfo = false;
    bool _isNewUrlCached = false;
    std::string _cachedUrl;
    std::string urlAvatar, urlBg;

    // ---- scene data ----
    zv::Ref<zv::InputField> name, description, link, linkAvatar, linkBg;
    zv::Ref<zv::Image> brawler;
    std::array<zv::Ref<zv::Image>, kSlots> brawlersCase;
    zv::Ref<zv::Image> avatarMenu, avatarProfile, avatarEditeCustomAvatar, bg, bgSetting;
    zv::Ref<zv::Button> save, load, loadCustomAvatar, buyCustomAvatar, loadCustomBg, buyCustomBg;
    zv::Ref<zv::GameObject> urlMenu, settingMenu, createMenu, settingAvatar, chooseAvatar, profile, settingBg,
        bgShader, _infoPanel, _notEnoughGemsPanel;
    zv::Ref<zv::Text> errorText, errorTextAvatar, errorTextBg, countCompleteBrawlers;
    std::array<zv::Ref<zv::Text>, kSlots> namesCase, descriptionsCase, namesCreateMenu;
    std::shared_ptr<zv::Sprite> _defaultBrawler;  // the slot picture placeholder
    zv::Ref<AllScript> _allScript;
    // Pictures shown in the slot preview are fitted to this square, in reference pixels.
    float _previewSize = 250.0f;
    // The limits of every download (the game's own unless a test needs a shorter wait).
    zv::PictureLimits _downloadLimits;

    void Start() override;
    // Reads the stored slots (addresses, names, descriptions) and recounts the case.
    void LoadStoredSlots();
    // Recounts the complete slots, fills the case's labels and pictures, loads missing pictures.
    void Renewal();
    bool IsComplete(std::int32_t slot) const;

    // ---- the slot settings ----
    void BrawlerSetting(std::int32_t id);
    void CheakedBrawlerData();
    void CheakedBrawlerUrl();
    void LoadImage();
    // Free for a case that is not complete or a slot left as it was; otherwise asks, then pays.
    void SaveBrawlerInfo();
    // Also the cancellation of the paid change: a picture loaded for it is dropped.
    void CloseInfoPanel();
    void CloseNotEnoughGems();
    // The case's overview: the slot list and settings closed, unsaved changes dropped.
    void ShowCaseOverview();
    void OpenCreateMenu();
    void CloseCreateMenu();
    // Back from a slot's settings to the slot list, dropping what was not saved.
    void CloseSettingMenu();

    // ---- the custom avatar and background (CustomDefaultBoxLooks.cpp) ----
    void CheakedAvatarUrl();
    void LoadAvatar();
    // The custom avatar was bought: its address is stored and it is shown. False (nothing stored)
    // without a picture previewed from that address.
    bool RenewalCustomAvatar();
    void RenewalStartCustomAvatar();
    void CheakedBgUrl();
    void LoadBG();
    bool RenewalCustomBG();
    void RenewalStartCustomBG();
    void OpenSettingAvatar();
    void CloseSettingAvatar();
    void OpenSettingBg();
    void CloseSettingBg();

private:
    enum class Fetch { Idle, Stored, Typed };
    struct Look;
    struct LookState {
        zv::PictureRequester preview, loader;
        std::shared_ptr<zv::Sprite> previewed;  // the last picture its preview showed
        std::string previewedUrl;
        std::uint64_t generation = 0;  // of the loader's latest run
        bool showingCached = false;    // the loader's run shows the last good picture
    };

    // The slot's stored picture from the store, or else from its stored address.
    void LoadSlotPicture(std::int32_t id, bool counted);
    zv::Task<> SlotPictureLoader(std::int32_t id, std::uint64_t generation, bool counted);
    void StartStoredDownload(std::int32_t id, std::uint64_t generation, bool counted);
    void ShowSlotPicture(std::int32_t id, const std::shared_ptr<zv::Sprite>& picture);
    void ShowPreview(const std::shared_ptr<zv::Sprite>& picture);
    void LinkLoader(const std::string& address, bool forced);
    void OnLinkLoaded(std::int32_t slot, const std::string& address, const zv::PictureDownload& download);
    void StoreSlotPicture(std::int32_t slot, const std::shared_ptr<zv::Sprite>& picture,
                          const std::string& address);
    void SaveBrawler();
    void DropCachedUrl();
    void ShowCount();
    bool SettingsOpenFor(std::int32_t slot) const;

    static const Look& AvatarLook();
    static const Look& BackgroundLook();
    void CheakedLookUrl(const Look& look);
    void PreviewLook(const Look& look);
    bool RenewalLook(const Look& look);
    void LookLoader(const Look& look);
    zv::Task<> ShowCachedLook(const Look& look, std::string url, std::uint64_t generation);
    zv::Task<> WriteCachedLook(const Look& look, std::shared_ptr<zv::Sprite> picture, std::string url);
    void ShowAvatar(const std::shared_ptr<zv::Sprite>& picture);
    void ShowBackground(const std::shared_ptr<zv::Sprite>& picture);
    void ShowStandardAvatar();
    void ShowStandardBackground();

    std::array<zv::PictureRequester, kSlots> _requests;
    std::array<Fetch, kSlots> _fetch{};
    std::array<std::uint64_t, kSlots> _generation{};
    std::array<bool, kSlots> _previewWanted{};
    std::int32_t _cachedSlot = -1;
    std::shared_ptr<zv::Sprite> _cachedPicture;  // the picture loaded for a paid change
    LookState _avatar, _background;
    zv::WorkerLane _cacheFiles;  // the last good custom pictures, written one at a time
};

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cases/BrawlerPictures.h"
#include "game/menu/SpriteArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Services {
class DataService;
}
class DailyRewardManager;

// The main-menu hub: holds every panel, text, picture and button of the main menu, fills them
// from the player profile, opens and closes the panels, owns the menu music and two sound sources,
// starts the chosen mini-game and answers brawler look-ups for the case screens. Its features are
// split over several sources by topic (panels, brawlers, sound, links, mini-games). Fields are
// scene data unless they say otherwise; a field the builder leaves empty is skipped.
class AllScript : public zv::Component {
public:
    // ---- brawlers ----
    // One button per slot id in the collection grid; usable only while the slot is owned.
    std::vector<zv::Ref<zv::Button>> brawlerMassSelect;
    // Names, descriptions and pictures by catalogue id (skins included).
    std::vector<std::string> listBrawler;
    std::vector<std::string> listBrawlerText;
    Assets::Scripts::BrawlerPictures brawlerUI;

    // ---- texts ----
    zv::Ref<zv::Text> menuNickname;
    zv::Ref<zv::Text> profileName;
    zv::Ref<zv::Text> noAdsTicketsShop;
    zv::Ref<zv::Text> _noAdsTicketsMainMenu;  // the same count in the main menu's top bar
    zv::Ref<zv::Text> gemsMainMenu, gemsMenuShop, gemsMenuSkins;
    zv::Ref<zv::Text> coinsMainMenu, coinsMenuShop, coinsMenuSkins;
    // Owned-brawler count, and the catalogue size line "из N бойцов".
    zv::Ref<zv::Text> textBrawlersCount;
    zv::Ref<zv::Text> _fightersCount;
    // The nickname samples of the colour selector; each shows the nickname.
    std::vector<zv::Ref<zv::Text>> selectorNicknameColorArray;
    // Progress of the three multi-advertisement gem offers, as "watched/needed".
    std::array<zv::Ref<zv::Text>, 3> viewedAds;
    // Advertisements each of those offers needs; fixed.
    std::array<std::int32_t, 3> viewedAdsNumbers = {2, 3, 4};

    // ---- statistics ----
    // Cases opened, coins and gems earned, advertisements watched, brawlers owned.
    zv::Ref<zv::Text> statistics1, statistics2, statistics3, statistics4, statistics5;
    // The ad level: progress towards the next level (0 to 19), as a slider and "N/20"; the level.
    zv::Ref<zv::Slider> lvlSlider;
    zv::Ref<zv::Text> textSlider, textLvl1, textLvl2;

    // ---- pass prizes ----
    // Progress: opened cases on the panel's slider, the level on the menu's, "N/20".
    zv::Ref<zv::Slider> zorbPassSlider, zorbPassSliderMenu;
    zv::Ref<zv::Text> textSliderZorbPassMenu;
    std::vector<zv::Ref<zv::Button>> zorbPassPriseMass;
    // The prize buttons' images, gathered by InitializeStart.
    std::vector<zv::Ref<zv::Image>> zorbPassPriseMassImg;
    // Claimed prizes, read from the preference store by InitializeStart.
    std::array<bool, 20> zorbPassPriseMassTake{};

    // ---- pictures ----
    SpriteArray avatars;
    SpriteArray backGroundArray;
    SpriteArray newsImgArr;
    zv::Ref<zv::Image> brawlerUIMainMenu;
    zv::Ref<zv::Image> brawlerUIBrawlerDescription;
    zv::Ref<zv::Image> avatarMainMenu, avatarMenuProfile;
    zv::Ref<zv::Image> backGroundImage;
    zv::Ref<zv::Image> newsImg;
    // The animated decoration shown over the free backgrounds.
    zv::Ref<zv::GameObject> bgIconAnim;

    // ---- sound ----
    zv::Ref<zv::AudioSource> myFx;     // the voice clip
    zv::Ref<zv::AudioSource> musicFx;  // the menu music
    zv::Ref<zv::AudioSource> _extraAudioSource;
    zv::Ref<zv::Toggle> music;

    // ---- panels ----
    zv::Ref<zv::GameObject> mainMenu, profile, selectorColor, selectorIcon, shop, skins, brawlersMenu,
        brawlersDescription, brawlPass, eventBS, friends, errorMenu, informationMenu, backGround, bread;
    // The notice shown when the player cannot pay.
    zv::Ref<zv::GameObject> shopNotice;
    // The chat panel, which carries the chat itself once it is built.
    zv::Ref<zv::GameObject> _inappChat;
    zv::Ref<zv::Text> brawlersDescriptionName, brawlersDescriptionText;
    zv::Ref<zv::Button> buttonSkin;
    // The current brawler's name and rarity glow beside its picture on the main menu.
    zv::Ref<zv::Text> _brawlerNameMainMenu;
    zv::Ref<zv::Image> _brawlerGlowMainMenu;
    SpriteArray _rarityGlows;  // by rarity value

    // ==== daily rewards ====
    // The calendar; InitializeStart hands it the hub, which starts the day's check.
    zv::Ref<DailyRewardManager> _dailyRewardManager;

    // ---- state ----
    bool onOffAdidas = false;  // side menu open
    // The brawler the menu works on: the chosen one, or the one whose description is open.
    std::int32_t idBrawler = 0;

    // Runs InitializeStart once the profile has loaded (at once when it has).
    void Start() override;
    // Esc closes the open panel back to its parent, as its back button does.
    void Update() override;

    // Fills the whole menu from the profile; again from the first-start flow once a nickname exists.
    void InitializeStart();
    void UpdateMainMenuUI();
    void RenewalGems();
    void RenewalCoins();
    void RenewalNoAdsTickets();
    void RenewalName();

    // ---- brawlers (AllScriptBrawlers.cpp) ----
    void RenewalBrawlers();
    void choiceBrawler();
    void ChoiceDefaultBrawler();
    // Catalogue look-ups for the case screens; an id outside the catalogue logs and gives nothing.
    std::string GetBrawlerName(std::int32_t id) const;
    std::string GetBrawlerDescription(std::int32_t id) const;
    std::shared_ptr<zv::Sprite> GetBrawlerSprite(std::int32_t id) const;
    void OpenBrawlerDescription(std::int32_t id);
    // The description of custom brawler `index` (0 to 9).
    void CustomBrawler(std::int32_t index);
    void ClosedBrawlerDescription();

    // ---- panels (AllScriptPanels.cpp) ----
    void OpenShop();
    void ClosedShop();
    void OpenEvents();
    void ClosedEvents();
    void OpenProfileMenu();
    void ClosedProfileMenu();
    void OpenZorbPass();
    void ClosedZorbPass();
    void OpenSelectorColor();
    void ClosedSelectorColor();
    void OpenSelectorIcon();
    void ClosedSelectorIcon();
    void OpenBrawlers();
    void ClosedBrawlers();
    void OpenBackGround();
    void ClosedBackGround();
    void OpenFriendMenu();
    void ClosedFriendMenu();
    void OpenErrorMenu();
    void CloseErrorMenu();
    void OpenInappChatMenu();
    void CloseInappChatMenu();
    void OpenInformation();
    void CloseInformation();
    void BackToMainMenu();
    // The skin chooser, over a brawler's description (its skin button); its way back is home.
    void OpenSkins();
    // The close operation of the topmost open panel, as its back button runs it; false when only
    // the main menu is open.
    bool CloseTopPanel();

    // ---- pass (AllScriptPass.cpp) ----
    // Recomputes the pass level from the opened cases (every 15 a level, up to 20) and shows it;
    // the prizes up to the level can be claimed.
    void ZorbPass();

    // ---- economy (AllScriptEconomy.cpp) ----
    // The not-enough-funds notice.
    void ShopNotice();
    // Currency from other screens (the daily rewards): paid, refreshed and saved at once.
    void AddGems(std::int32_t quantity);
    void AddCoins(std::int32_t quantity);
    void AddSkipAdsTickets(std::int32_t quantity);

    // ---- statistics (AllScriptStatistics.cpp) ----
    // Recounts the owned brawlers and writes the lifetime totals, the ad level and the balances.
    void RenewalStatistics();

    // ---- sound (AllScriptSound.cpp) ----
    void MusicOff();
    // Volume 0 to 1.
    void SetMusicVolume(float value);
    void SetSoundOneShot(const std::shared_ptr<zv::AudioClip>& sound, float volume);
    void audioStupidMarrow();

    // ---- links, news, sign-out (AllScriptLinks.cpp) ----
    void OpenMusicVideo();
    void PrivacyPolicy();
    void OpenGooglePlay();
    void OpenYouTube();
    void OpenVk();
    void OpenTelegram();
    void OpenZorbVimo3d();
    void OpenNews();
    void Signout();

    // ---- mini-games (AllScriptMiniGames.cpp), by their menu index in the mini-game table ----
    void ChooseMiniGamesFunc(std::int32_t id);
    void Play();

    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* ZORB_PASS_MAX_LEVEL = "20/20";
    // The menu music's volume; screens that play over the menu lower it and come back to this.
    static constexpr float kMenuMusicVolume = 0.35f;
    static constexpr const char* kChooseMiniGameKey = "ChooseMiniGame";

    // Real seconds the start waits for a profile still being read before filling the menu anyway.
    static constexpr float kProfileWaitSeconds = 5.0f;

private:
    zv::Routine InitializeWhenProfileLoaded();
    std::shared_ptr<void> firstFrameHold_;  // the window draws no frame before the menu is filled
    void ApplyMusicSetting();
    void ApplyNicknameColor();
    void ShowViewedAds(const Assets::Scripts::Services::DataService& data);
    void ReadClaimedPassPrizes();
    void RepairPassBrawlers(Assets::Scripts::Services::DataService& data);
    void ShowCurrentBrawler(std::int32_t id);
    static void SendEvent(const std::string& eventName);
    // Hides one panel and shows another.
    static void Switch(const zv::Ref<zv::GameObject>& hide, const zv::Ref<zv::GameObject>& show);
    // Along the panel's route: from its parent to it, and back.
    void OpenPanel(zv::Ref<zv::GameObject> AllScript::*panel);
    void ClosePanel(zv::Ref<zv::GameObject> AllScript::*panel);
};

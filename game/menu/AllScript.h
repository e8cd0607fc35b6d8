#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cases/BrawlerPictures.h"
#include "game/menu/GemOffers.h"
#include "game/menu/PromocodeCollection.h"
#include "game/menu/SpriteArray.h"
#include "game/menu/side/SideMenuAnimator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Services {
class DataService;
}
class DailyRewardManager;
namespace Assets::Scripts::Custom {
class ChooseCustomBrawler;
}
class CustomDefaultBox;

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
    std::array<std::int32_t, 3> viewedAdsNumbers = GemOffers::kViewedAdsNumbers;

    // ---- pass prizes ----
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

    // ==== custom brawlers and the custom case (AllScriptCustom.cpp) ====
    // The chooser of the custom brawlers, found on this object when the hub is created.
    zv::Ref<Assets::Scripts::Custom::ChooseCustomBrawler> _chooseCustomBrawler;
    // The custom case's editor, which also loads the custom avatar and background.
    zv::Ref<CustomDefaultBox> customDefaultBox;
    // The custom case's panel and the notice that it needs ten complete slots to open.
    zv::Ref<zv::GameObject> customCaseMenu, completeNotice;
    void OpenCustomCase();
    // The menu shows the current brawler again when it is a custom one: its picture may have come.
    void RenewalCurrentCustomBrawler();
    void ClosedCustomCase();
    void CompleteNotice();

    // ==== profile customisation: nickname colour, avatar, background, skins, age, nickname change ====
    // The colour buttons' images, one per sample of selectorNicknameColorArray; the selected one
    // wears orangeButtonTex, the others standartButtonTex.
    std::vector<zv::Ref<zv::Image>> selectorNicknameColorButtonArray;
    std::shared_ptr<zv::Sprite> orangeButtonTex, standartButtonTex;
    // The chosen nickname colour.
    zv::Color color = zv::Color::White();
    // Price marks of the backgrounds by id (empty for the free ones), and the marks on the
    // selected avatar and background tiles.
    std::vector<zv::Ref<zv::GameObject>> priceBG;
    std::vector<zv::Ref<zv::GameObject>> _avatarSelectedMarks, _bgSelectedMarks;
    // Price and sold marks of the skins by skinsName index, and those of the skin of brawler 0.
    std::vector<zv::Ref<zv::GameObject>> priceSkins, soldSkins;
    zv::Ref<zv::GameObject> priceSkin, soldSkin;
    zv::Ref<zv::GameObject> skinNotice, shopNoticeSkins, haventBrawler;
    // The skin chooser over a brawler's description: the other look's picture and name and the
    // button that puts it on.
    zv::Ref<zv::GameObject> _chooseSkinMenu;
    zv::Ref<zv::Button> buttonSkinMenu;
    zv::Ref<zv::Text> nameChooseSkin;
    zv::Ref<zv::Image> textureSkinChoose;
    // The age question, the case it locks for younger players, the profile's age toggle.
    zv::Ref<zv::GameObject> AgeRestriction;
    zv::Ref<zv::Button> gachiBox;
    zv::Ref<zv::Toggle> age;
    // The paid nickname change: the offer, the name input, the not-enough-gems notice.
    zv::Ref<zv::GameObject> menuChangeNickname1, menuChangeNickname2, menuChangeNickname3;
    zv::Ref<zv::InputField> inputEditName;
    zv::Ref<zv::Button> editNameButton;
    // The brawler whose skin the next BuySkins buys.
    std::int32_t numberBrawler = 0;

    // ==== side features ====
    // The slide-out side menu and its slide.
    zv::Ref<zv::GameObject> adidasMenu;
    zv::Ref<SideMenuAnimator> adidasMenuAnim;
    // ==== economy: the pass, the shop, promo codes and statistics ====
    // ---- pass ----
    // Opened cases on the panel's slider, the level on the level bar, and the level as "N/20".
    zv::Ref<zv::Slider> zorbPassSlider, zorbPassSliderMenu;
    zv::Ref<zv::Text> textSliderZorbPassMenu;
    // How many cases the next level still needs (empty once the pass is complete).
    zv::Ref<zv::Text> _zorbPassNextLevel;
    // Pictures of claimed prizes: coins, gems and the two brawlers.
    std::shared_ptr<zv::Sprite> zorbPassButtonUsedCoins, zorbPassButtonUsedGems,
        zorbPassButtonUsedOrvel_tanis, zorbPassButtonUsedKotolit;
    // The panels that show the brawler prizes: 51 (prize 20) and 50 (prize 10).
    zv::Ref<zv::GameObject> menuDropOrvel_tanis, menuDropKotolit;
    // Per prize: the lock over a prize above the level, the glow of one ready to be claimed.
    std::vector<zv::Ref<zv::GameObject>> _zorbPassPriseLocks, _zorbPassPriseReady;

    // ---- shop ----
    // The notice shown when the player cannot pay.
    zv::Ref<zv::GameObject> shopNotice;
    // The ad offer being paid.
    std::int32_t idGemsMass = 0;
    // Gems each ad offer pays; fixed.
    std::array<std::int32_t, 4> quantityGems = GemOffers::kQuantityGems;
    // The bars under the three viewedAds texts.
    std::array<zv::Ref<zv::Slider>, 3> _viewedAdsBars;

    // ---- promo codes ----
    zv::Ref<zv::InputField> inputCode;
    zv::Ref<zv::Button> codeButton;
    // The code panel; the notices of an unknown code, a used code, and a paid one (its text gemsCode).
    zv::Ref<zv::GameObject> codeMenu, codeNoticeError, codeEntered, gemsCodeNotice;
    zv::Ref<zv::Text> gemsCode;
    zv::Ref<PromocodeCollection> _promocodeCollection;

    // ---- statistics ----
    // Cases opened, coins and gems earned, advertisements watched, brawlers owned.
    zv::Ref<zv::Text> statistics1, statistics2, statistics3, statistics4, statistics5;
    // The ad level: progress to the next level (0 to 19) as a bar and as "N/20"; the level, twice.
    zv::Ref<zv::Slider> lvlSlider;
    zv::Ref<zv::Text> textSlider, textLvl1, textLvl2;

    // The popups over the panels (notices, the code panel, the brawler prizes), topmost first:
    // Esc closes the first one shown before any panel.
    std::vector<zv::Ref<zv::GameObject>> _popups;

    // ---- state ----
    bool onOffAdidas = false;  // side menu open
    // The brawler the menu works on: the chosen one, or the one whose description is open.
    std::int32_t idBrawler = 0;

    void Awake() override;
    // Runs InitializeStart once the profile has loaded (at once when it has; anyway when it does
    // not load in time).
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
    // The skin shop, from the profile.
    void OpenSkins();
    void ClosedSkins();
    // The skin chooser over a brawler's description (its skin button), and back.
    void OpenChooseSkin();
    void CloseChooseSkin();
    // The close operation of the topmost open panel, as its back button runs it; false when only
    // the main menu is open.
    bool CloseTopPanel();
    // Hides the topmost popup shown (the popups' Esc); false when none is.
    bool CloseTopPopup();

    // ---- pass (AllScriptPass.cpp) ----
    // Recomputes the level from the opened cases (a level every 15, up to 20) and shows it; the
    // prizes up to the level can be claimed. Every case opener calls it after an opening.
    void ZorbPass();
    // Shows the claimed picture on every claimed prize.
    void ZorbPassPriseCheaked();
    // Claims prize index `i` (prize i + 1) once; outside 0 to 19 it does nothing.
    void ZorbPassPrise(std::int32_t i);

    // ==== profile customisation ====
    // ---- nickname colour, avatar, background (AllScriptCustomisation.cpp) ----
    void NicknameChangeColor(std::int32_t id);
    void RenewalSelectColorNickname();
    void SelectedAvatar(std::int32_t id);
    void RenewalSelectedAvatar();
    void BuyCustomAvatar();
    void ChangeBG(std::int32_t id);
    // A free background (below 4) is chosen as ChangeBG does: it never costs coins.
    void BuyBG(std::int32_t id);
    void RenewalBG();
    void BuyCustomBg();
    // ---- skins (AllScriptSkins.cpp) ----
    void CheckSkinButtonAvailable(std::int32_t idPressBrawler);
    void changeTextureChooseSkin();
    void chooseSkin();
    void LearnNumberBrawler(std::int32_t id);
    // `id` is the skinsName index: the index in kIndexedSkinOffers (SkinOffers.h).
    void BuySkins(std::int32_t id);
    void BuyRedMoscow();
    void RenewalSkin();
    void ShopNoticeSkins();
    // ---- age and nickname change (AllScriptProfileSettings.cpp) ----
    void Age(std::int32_t id);
    void EditAge();
    void RenewalAge();
    // The offer of a new nickname, and closing every step of it.
    void OpenChangeNickname();
    void CloseChangeNickname();
    void MenuChangeNickname();
    void CheakedFillEditName();
    // Pays for the change only once a name that is not blank is confirmed.
    void ChangeNickname();

    // The stored avatar or background id of the custom picture.
    static constexpr std::int32_t kCustomPicture = -5;

    // ==== side features (AllScriptSideFeatures.cpp) ====
    void ActivateBread();
    // Slides the side menu in, or out (hidden at the end of the slide).
    void OpenCloseAdidas();

    // ---- shop (AllScriptEconomy.cpp); an offer id outside 0 to 3 logs and does nothing ----
    // 200 coins for 30 gems; 200 coins for 30 no-ads tickets.
    void BuyGems();
    void BuyNoAdsTickets();
    // The not-enough-funds notice; also for the case openers and the profile's purchases.
    void ShopNotice();
    // One advertisement watched to the end towards offer `id`.
    void ApplyAdReward(std::int32_t id);
    // Offer `id` paid with tickets instead of advertisements, as many as it still needs.
    void ApplyNoadsTickets(std::int32_t id);
    // As ApplyAdReward, but only the offer's own progress text is rewritten.
    void Ads(std::int32_t id);
    // Offer 0 paid; offer `offer` (1 to 3) paid and its counter reset.
    void GiveAdReward();
    void GiveAdReward(std::int32_t offer);
    // One advertisement more towards offer `offer` (1 to 3).
    void IncreaseWatchedAdsAmountByOne(std::int32_t offer);
    // Rewrites the progress of offers 1 to 3.
    void RefreshGemAdsCount();
    // Whether the player holds a ticket.
    bool CheckHasCheckTicketNoAds() const;
    // Currency from other screens (the daily rewards): paid, refreshed and saved at once.
    void AddGems(std::int32_t quantity);
    void AddCoins(std::int32_t quantity);
    void AddSkipAdsTickets(std::int32_t quantity);
    void RemoveAdsTickets(std::int32_t quantity);

    // ---- promo codes (AllScriptPromo.cpp) ----
    // Checks the typed code and pays it once per device.
    void CheakedCode();
    // The code button is usable while the field is not empty.
    void CheakedFillCode();
    // The code panel over the shop, with the field cleared.
    void OpenCodeMenu();
    void ClosedCodeMenu();

    // ---- statistics (AllScriptStatistics.cpp) ----
    // Recounts the owned brawlers, writes the lifetime totals, the ad level and the balances.
    void RenewalStatistics();

    static constexpr const char* ZORB_PASS_MAX_LEVEL = "20/20";
    static constexpr const char* kClaimedPassPrizesKey = "zorbPassPriseMassTake";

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
    // The menu music's volume; screens that play over the menu lower it and come back to this.
    static constexpr float kMenuMusicVolume = 0.35f;
    static constexpr const char* kChooseMiniGameKey = "ChooseMiniGame";

private:
    std::shared_ptr<void> firstFrameHold_;  // the window draws no frame before the menu is filled
    void ApplyMusicSetting();
    void ApplyNicknameColor();
    void ReadClaimedPassPrizes();
    void StoreClaimedPassPrizes() const;
    void ShowClaimedPicture(std::int32_t i);
    // The locks and ready glows of the prizes, from the level and the claimed flags.
    void ShowPassPrizeStates(std::int32_t level);
    void ShowAdLevel(const Assets::Scripts::Services::DataService& data);
    void ShowOfferProgress(size_t counter, std::int32_t watched);
    // One advertisement watched towards offer `id`, paid when due and saved: what ApplyAdReward and
    // Ads share. The profile, or nullptr when nothing was credited.
    Assets::Scripts::Services::DataService* CreditWatchedAd(std::int32_t id, const char* caller);

    void RepairPassBrawlers(Assets::Scripts::Services::DataService& data);
    void ShowCurrentBrawler(std::int32_t id);
    Assets::Scripts::Custom::ChooseCustomBrawler* Chooser();
    // Custom brawler `index`'s picture, or the starting brawler's when it has none (logged).
    std::shared_ptr<zv::Sprite> CustomPicture(std::int32_t index, const char* caller) const;
    std::string CustomName(std::int32_t index);
    static void SendEvent(const std::string& eventName);
    // Hides one panel and shows another.
    static void Switch(const zv::Ref<zv::GameObject>& hide, const zv::Ref<zv::GameObject>& show);
    // Along the panel's route: from its parent to it, and back.
    void OpenPanel(zv::Ref<zv::GameObject> AllScript::*panel);
    void ClosePanel(zv::Ref<zv::GameObject> AllScript::*panel);
};

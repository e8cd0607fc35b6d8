/*
 * Chooses between nickname entry and the main menu when the scene starts, and writes the values a
 * new player begins with. Start waits for the profile, and Decide then branches on its
 * Authorization value. On the entry path SetName stores the nickname, runs LocalData and only then
 * marks the player as registered, which is what tells later starts to go to the menu. The defaults
 * go to two stores: keyed settings to Prefs, and progress and currency to the profile through
 * DataService.
 */
#include "game/core/AddNickname.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/BrawlerIds.h"
#include "game/cases/FirstCaseOpen.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"
#include "game/menu/ProfilePrices.h"
#include "game/menu/PromoCodeList.h"
#include "game/menu/SkinOffers.h"
#include "game/minigames/MiniGameInfo.h"

#include <algorithm>
#include <string>

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;

namespace {

constexpr std::int32_t kStartingGems = 50;
constexpr size_t kPassPrizes = 20;
// The first start's nickname colour, white; stored components above 1 show at full intensity.
constexpr float kWhiteComponent = 255.0f;

using game::Show;

void SendEvent(const char* name) {
    if (auto* analytics = game::Analytics("AddNickname")) analytics->SendEventAnalytics(name);
}

void SetZero(const std::string& key) {
    zv::Prefs::SetInt(key, 0);
}

// The custom case's addresses: the custom avatar, the custom background and the ten brawlers.
void ClearCustomAddresses() {
    zv::Prefs::SetString("urlAvatar", "");
    zv::Prefs::SetString("urlBg", "");
    for (int slot = 0; slot < 10; ++slot) zv::Prefs::SetString("url" + std::to_string(slot), "");
}

// The keys of the looks bought and chosen, and two counters.
void ClearLooks() {
    for (const char* key : {"DeathCount", "VimoMan", "NicknameColorButtonID", "IdAvatar", "IdBG"})
        SetZero(key);
    // Starts after the free backgrounds, so only the ids from kFreeBackgrounds up get a bought
    // flag of 0.
    for (std::int32_t id = game::menu::kFreeBackgrounds; id < game::menu::kBackgrounds; ++id)
        SetZero(game::menu::BackgroundBoughtKey(id));
    for (const SkinOffer& offer : kSkinOffers) SetZero(offer.key);
    for (const char* key : {"QuantityViewAds", "LVL"}) SetZero(key);
}

void ClearMiniGameScores() {
    for (const game::minigames::MiniGameInfo& game : game::minigames::MiniGames()) {
        SetZero(game.bestScoreKey);
        SetZero(game.scoreKey);
    }
}

// The mini-games' help panels show again at their first play.
void ClearMiniGameHelp() {
    for (const game::minigames::MiniGameInfo& game : game::minigames::MiniGames()) SetZero(game.firstPlayKey);
}

}  // namespace

void AddNickname::Start() {
    // The panels are left as the scene has them until this callback runs.
    game::WhenProfileLoaded(*this, [this](bool loaded) {
        if (loaded) {
            Decide();
        } else {
            // Deciding on a profile that never loaded could reset a returning player.
            zv::Log::Error(
                "[AddNickname::Start] The profile has not loaded: the menu stays and nothing is reset");
        }
    });
}

void AddNickname::Decide() {
    DataService* data = game::Profile("AddNickname::Start");
    if (data == nullptr) return;
    switch (data->Authorization()) {
        case kNewPlayer:
            Show(mainMenu, false);
            Show(addNickname, true);
            SendEvent(Events::kFirstStart);
            break;
        // Moved to the current value and then treated as a new player, except that no first-start
        // event is sent.
        case kOlderNewPlayer:
            data->SetAuthorization(kNewPlayer);
            Show(mainMenu, false);
            Show(addNickname, true);
            break;
        case kRegistered:
            Show(mainMenu, true);
            Show(addNickname, false);
            if (auto* first = firstCase ? firstCase->GetComponent<FirstCaseOpen>() : nullptr)
                first->SaveOpenCaseVariable();
            break;
        // An unknown value leaves both panels alone, but the button state and the announcement
        // below still follow.
        default:
            break;
    }
    // Gives the confirm button its first state, which would otherwise stay as the scene set it
    // until the next call.
    CheakFill();
    // Raised on each path through the switch, so listeners hear it whether or not the player is
    // registered. It is skipped when the profile is missing, because Decide has returned by then.
    if (GameCore* core = game::Core("AddNickname::Start");
        core != nullptr && !core->OnServicesInitializationHandler.Empty())
        core->OnServicesInitializationHandler.Raise();
}

void AddNickname::CheakFill() {
    // Without an input field the button is disabled, in line with SetName, which refuses to run
    // without one.
    if (button) button->SetInteractable(inputName && !inputName->text().empty());
}

void AddNickname::SetName() {
    DataService* data = game::Profile("AddNickname::SetName");
    if (data == nullptr || !inputName) return;
    // A second tap, or a tap once registered, must not pay the starting gems again.
    if (data->Authorization() == kRegistered) {
        zv::Log::Warning("[AddNickname::SetName] The player is registered already: nothing is written");
        return;
    }
    // Tested here as well as in CheakFill, so an empty name writes nothing however this method is
    // called.
    if (inputName->text().empty()) return;
    // The nickname has to be stored before LocalData, which copies it from the profile into the
    // colour samples.
    data->SetNickname(inputName->text());
    LocalData();
    Show(firstCase, true);
    Show(addNickname, false);
    // Registered after the defaults are written, and saved right away. From then on the check at
    // the top turns away any further call.
    data->SetAuthorization(kRegistered);
    data->SaveNow();
    SendEvent(Events::kEnteringName);
}

// Meant to run once per player, after the nickname is set: it clears looks, scores and pass prizes
// and adds the starting currency.
void AddNickname::LocalData() {
    DataService* data = game::Profile("AddNickname::LocalData");
    if (data == nullptr) return;
    ClearCustomAddresses();
    color = zv::Color(kWhiteComponent, kWhiteComponent, kWhiteComponent, 1.0f);
    zv::Prefs::SetString(AllScript::kMusicKey, "true");
    // The starting brawler is made owned and current together, so the current brawler is one the
    // player has.
    data->SetBrawlersArray(Assets::Scripts::BrawlerIds::kStartingBrawler, true);
    data->SetCurrentBrawler(Assets::Scripts::BrawlerIds::kStartingBrawler);
    // assign drops any earlier contents and fixes the length, so each stored array holds 20
    // entries, all false.
    zorbPassPriseMassTake.assign(kPassPrizes, false);
    zorbPass2PriseMassTake.assign(kPassPrizes, false);
    PreferenceArrays::SetBoolArray("zorbPassPriseMassTake", zorbPassPriseMassTake);
    PreferenceArrays::SetBoolArray("zorbPass2PriseMassTake", zorbPass2PriseMassTake);
    ClearLooks();
    data->ChangeZorbPassLevel(0);
    for (const char* key : {"SelectedAvatar", AllScript::kChooseMiniGameKey}) SetZero(key);
    ClearMiniGameScores();
    data->AddTotalNumberOfOpenCases(0);
    data->AddTotalNumberOfCoins(0);
    data->AddTotalNumberOfGems(kStartingGems);
    data->AddNumberOfAdsViewed(0);
    // The 1 matches the single starting brawler granted above.
    data->ChangeTotalNumberOfFighters(1);
    // Added to the balance, not set: a second run would turn 50 gems into 100, which is why
    // SetName guards the call. The running total above gets the same 50, so the two start out
    // equal.
    data->AddGems(kStartingGems);
    data->AddCoins(0);
    // The same white as `color` above, stored one component per key.
    for (const char* key : {"NicknameColorR", "NicknameColorG", "NicknameColorB"})
        zv::Prefs::SetFloat(key, kWhiteComponent);
    ClearMiniGameHelp();
    // Each of these promo codes can pay once more.
    for (const std::string& key : PromoCodeList::Get().FirstStartKeys()) SetZero(key);
    SetZero("Birthday");
    // Each sample shows the player's own name, so the colours can be judged on it. Empty entries
    // are skipped.
    for (const zv::Ref<zv::Text>& sample : selectorNicknameColorArray)
        if (sample) sample->SetText(data->Nickname());
    // Comes after the writes above, so whatever it reads from them already has its first-start
    // value.
    if (allScript) allScript->InitializeStart();
}

// The hub's start-up and its profile texts.
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/CachedStringService.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/core/PreferenceArrays.h"
#include "game/menu/PassPrizes.h"
#include "game/rewards/DailyRewardManager.h"

#include <algorithm>

using Assets::Scripts::Services::CachedStringService;
using Assets::Scripts::Services::DataService;

namespace {

constexpr int kTargetFrameRate = 60;
using game::SetText;

}  // namespace

void AllScript::Awake() {
    Chooser();
}

void AllScript::Start() {
    // A window shows the menu first when it is filled, the player's texts in place.
    if (auto* render = zv::Engine::Current().FindSystem<zv::RenderSystem>())
        firstFrameHold_ = render->HoldFrames();
    // The callback also runs when the profile did not load, so the hold on the window's frames is
    // released either way. Without that reset the window would go on waiting for a menu that is
    // not coming.
    game::WhenProfileLoaded(*this, [this](bool loaded) {
        if (!loaded)
            zv::Log::Warning("[AllScript::Start] The profile has not loaded: the menu shows what there is");
        InitializeStart();
        firstFrameHold_.reset();
    });
}

void AllScript::Update() {
    // Popups get the key first. CloseTopPopup returns true when it has hidden one, and the panels
    // are then left alone, so one press closes one layer.
    if (zv::Input::GetKeyDown(zv::KeyCode::Escape) && !CloseTopPopup()) CloseTopPanel();
}

void AllScript::SendEvent(const std::string& eventName) {
    // With no analytics service the event is dropped, so callers need no check of their own.
    if (auto* analytics = game::Analytics("AllScript::SendEvent")) analytics->SendEventAnalytics(eventName);
}

// Can run more than once: at the start, and again from the first-start flow. Each step therefore
// replaces what an earlier run left instead of adding to it.
void AllScript::InitializeStart() {
    DataService* data = game::Profile("AllScript::InitializeStart");
    if (data == nullptr) return;  // the menu stays as built
    zv::QualitySettings::SetVSyncCount(0);
    zv::Application::SetTargetFrameRate(kTargetFrameRate);
    // Emptied first so that a second run does not append the images twice. A missing button still
    // gets an empty entry, which keeps each image at its button's index.
    zorbPassPriseMassImg.clear();
    for (const zv::Ref<zv::Button>& prize : zorbPassPriseMass)
        zorbPassPriseMassImg.emplace_back(prize ? prize->GetComponent<zv::Image>() : nullptr);
    onOffAdidas = false;
    ApplyMusicSetting();
    ApplyNicknameColor();
    RefreshGemAdsCount();
    idBrawler = data->CurrentBrawler();
    choiceBrawler();
    // Until a nickname exists the profile texts, pictures and pass stay as they are. The daily
    // rewards are not started either, as Construct is inside this block.
    if (!data->Nickname().empty()) {
        // The array has one flag per brawler, owned or not, so its size is the total and not the
        // player's count.
        SetText(_fightersCount, "из " + std::to_string(data->BrawlersArray().size()) + " бойцов");
        RenewalSelectColorNickname();
        RenewalBrawlers();
        RenewalSelectedAvatar();
        ShowAdLevel(*data);
        RenewalName();
        for (const zv::Ref<zv::Text>& sample : selectorNicknameColorArray) SetText(sample, data->Nickname());
        RenewalNoAdsTickets();
        RenewalGems();
        RenewalCoins();
        // Has to come before the two pass calls below, which draw the prizes from the claimed
        // flags it fills.
        ReadClaimedPassPrizes();
        ZorbPass();
        ZorbPassPriseCheaked();
        RenewalBG();
        RenewalSkin();
        RenewalAge();
        if (_dailyRewardManager) _dailyRewardManager->Construct(this);
    }
    // Relies on the claimed flags. On a first run without a nickname they have not been read and
    // are still false, so nothing is granted.
    RepairPassBrawlers(*data);
}

void AllScript::ApplyMusicSetting() {
    // Only the exact text "False" turns the music off. Any other stored value leaves it on.
    const bool on = zv::Prefs::GetString(kMusicKey) != "False";
    // Set without notifying, so that showing the stored setting does not set off the toggle's own
    // handler as a player's click would.
    if (music) music->SetIsOnWithoutNotify(on);
    if (!musicFx) return;
    if (!on) {
        // Music that is already playing is left alone, so a repeated InitializeStart does not
        // restart the track.
        musicFx->Stop();
    } else if (!musicFx->isPlaying()) {
        musicFx->Play();
    }
}

void AllScript::ApplyNicknameColor() {
    // Stored components may exceed 1 (the first start writes 255): they show at full intensity.
    color = zv::Color(zv::Mathf::Clamp01(zv::Prefs::GetFloat("NicknameColorR")),
                      zv::Mathf::Clamp01(zv::Prefs::GetFloat("NicknameColorG")),
                      zv::Mathf::Clamp01(zv::Prefs::GetFloat("NicknameColorB")), 1.0f);
    for (const zv::Ref<zv::Text>& text : {profileName, menuNickname})
        if (text) text->SetColor(color);
}

void AllScript::ReadClaimedPassPrizes() {
    // A missing or short value leaves the prizes it lacks unclaimed; one that is not even Base64
    // leaves all of them so, and the menu goes on.
    std::vector<bool> stored;
    // If the read throws, stored remains empty and the copy below moves nothing, which is how all
    // prizes come out unclaimed.
    try {
        stored = PreferenceArrays::GetBoolArray(kClaimedPassPrizesKey);
    } catch (const std::exception& e) {
        zv::Log::Error(
            "[AllScript::InitializeStart] \"{}\" holds '{}', which cannot be read ({}): every prize "
            "reads as unclaimed",
            kClaimedPassPrizesKey, zv::Prefs::GetString(kClaimedPassPrizesKey), e.what());
    }
    // Cleared first so that no flag of an earlier run outlives a short stored value. The smaller
    // size bounds the copy: 12 stored flags fill indexes 0 to 11 and leave 12 to 19 false, while
    // of 25 only the first 20 are taken.
    zorbPassPriseMassTake.fill(false);
    std::copy_n(stored.begin(), std::min(stored.size(), zorbPassPriseMassTake.size()),
                zorbPassPriseMassTake.begin());
}

// Grants the brawler of a claimed pass prize when the profile lacks it. Repeating it is harmless:
// once granted, the brawler counts as owned and its prize is skipped. Prizes are indexes from 0,
// so index 19 is logged as prize 20.
void AllScript::RepairPassBrawlers(DataService& data) {
    for (const auto& [prize, brawler] : PassPrizes::kBrawlerPrizes) {
        // Fetched again for each prize, because a grant in the previous pass changes the profile.
        const std::vector<bool>& owned = data.BrawlersArray();
        // The size test comes first, so an id past the end of the array counts as not owned and is
        // not read.
        const bool isOwned =
            static_cast<size_t>(brawler) < owned.size() && owned[static_cast<size_t>(brawler)];
        if (!zorbPassPriseMassTake[static_cast<size_t>(prize)] || isOwned) continue;
        zv::Log::Warning(
            "[AllScript::InitializeStart] Pass prize {} was claimed without its brawler {}: granted",
            prize + 1, brawler);
        data.SetBrawlersArray(brawler, true);
        data.SaveNow();
        RenewalBrawlers();
    }
}

void AllScript::UpdateMainMenuUI() {
    RenewalGems();
    RenewalCoins();
    RenewalNoAdsTickets();
}

// Writes one balance to the main menu, the shop and the skin shop together, so they agree. Without
// a profile the labels keep their previous text.
void AllScript::RenewalGems() {
    const DataService* data = game::Profile("AllScript::RenewalGems");
    if (data == nullptr) return;
    const std::string& gems = CachedStringService::GetCached(data->Gems());
    for (const zv::Ref<zv::Text>& text : {gemsMainMenu, gemsMenuShop, gemsMenuSkins}) SetText(text, gems);
}

void AllScript::RenewalCoins() {
    const DataService* data = game::Profile("AllScript::RenewalCoins");
    if (data == nullptr) return;
    const std::string& coins = CachedStringService::GetCached(data->Coins());
    for (const zv::Ref<zv::Text>& text : {coinsMainMenu, coinsMenuShop, coinsMenuSkins}) SetText(text, coins);
}

void AllScript::RenewalNoAdsTickets() {
    const DataService* data = game::Profile("AllScript::RenewalNoAdsTickets");
    if (data == nullptr) return;
    const std::string& tickets = CachedStringService::GetCached(data->NoAdsTickets());
    for (const zv::Ref<zv::Text>& text : {noAdsTicketsShop, _noAdsTicketsMainMenu}) SetText(text, tickets);
}

// Covers the profile and main menu labels only. The samples in the colour selector are written by
// InitializeStart.
void AllScript::RenewalName() {
    const DataService* data = game::Profile("AllScript::RenewalName");
    if (data == nullptr) return;
    const std::string& nickname = data->Nickname();
    SetText(profileName, nickname);
    SetText(menuNickname, nickname);
}

/*
 * Opens a case that yields either a brawler the player lacks or gems, plus coins. The tile sets
 * the lower slot with LeftID and then calls BuyCase, which stores the upper one, checks that
 * payment is possible and shows the screen. On the first press Decide picks the outcome, and
 * FirstPress sends the payment event, updates the profile and saves. The next two presses work
 * from the stored outcome, first to reveal it and then to close and refresh the menu.
 */
#include "game/cases/OpenCase2.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/cases/AnimationCase.h"
#include "game/cases/CaseLayout.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::BrawlerRarityType;
using Assets::Scripts::Services::DataService;
using game::Show;

namespace {

// The bounds are tested before the element is read, so a slot of -1, or one equal to the vector's
// size, returns true without indexing.
bool Owned(const std::vector<bool>& owned, std::int32_t slot) {
    // A slot outside the profile can never be given: it counts as owned.
    return slot < 0 || static_cast<size_t>(slot) >= owned.size() || owned[static_cast<size_t>(slot)];
}

}  // namespace

// Call it before BuyCase, which sets only the upper end; IsFull searches the range between the
// two.
void OpenCase2::LeftID(std::int32_t id) {
    leftID = id;
}

// The settings are ranked: a nonzero _chestPrice beats both flags, and tyberCase beats typeCase,
// so with both flags on and no chest price the case costs 30.
std::int32_t OpenCase2::Price() const {
    if (_chestPrice != 0) return _chestPrice;
    if (tyberCase) return 30;
    return typeCase ? 50 : 25;
}

void OpenCase2::BuyCase(std::int32_t id) {
    DataService* data = game::Profile("OpenCase2::BuyCase");
    const GameCore* core = game::Core("OpenCase2::BuyCase");
    if (data == nullptr || core == nullptr) return;
    // The price goes through the payment notification: with nothing to take it the case would be free.
    if (core->OnRequestCasePaymentHandler.Empty()) {
        zv::Log::Error("[OpenCase2::BuyCase] Nothing takes payments: case '{}' stays shut", boxCode);
        return;
    }
    Show(dropBrawlerGems, false);
    rightID = id;
    if (button) button->SetInteractable(false);
    // Nothing is charged here. On this exit the button stays off, and the next successful BuyCase
    // turns it on through OnButton.
    if (data->Gems() < Price()) {
        if (_allScript) _allScript->ShopNotice();
        SendEvent(Events::kNotEnoughGems);
        return;
    }
    Duck(_allScript, true);
    Show(obj, true);
    firstPress = false;
    secondPress = false;
    Show(emergenceCase, true);
    for (const zv::Ref<zv::GameObject>& view : massBrawler) Show(view, false);
    OnButton();
}

// Without a profile, or with an authorization other than 1 or 2, the answer is true, which makes
// Decide settle on gems.
bool OpenCase2::IsFull() const {
    const DataService* data = DataService::Instance();
    if (data == nullptr) return true;
    if (data->Authorization() != 1 && data->Authorization() != 2) return true;
    const std::vector<bool>& owned = data->BrawlersArray();
    bool rangeFull = true;
    // Stops at the first free slot: with leftID 10 and rightID 19, a free slot 12 ends the search
    // after three steps. An empty range, leftID above rightID, counts as full.
    for (std::int32_t slot = leftID; slot <= rightID && rangeFull; ++slot) rangeFull = Owned(owned, slot);
    // The draw only reaches the views' slots: when they are all owned the re-roll would never end.
    bool viewsFull = true;
    for (const std::int32_t slot : massOpenBrawler) viewsFull = viewsFull && Owned(owned, slot);
    return rangeFull || viewsFull;
}

void OpenCase2::Open() {
    if (!obj || !obj->activeSelf()) {
        zv::Log::Warning("[OpenCase2::Open] No case is open");
        return;
    }
    if (!firstPress) {
        firstPress = true;
        FirstPress();
    } else if (!secondPress) {
        secondPress = true;
        Show(audio, true);
        if (button) button->SetInteractable(false);
        Show(dropCoin, false);
        // Hidden first because an earlier opening may have left the gem view on; it comes back
        // below only when no brawler was won.
        Show(dropGems, false);
        Show(dropBrawlerGems, true);
        if (!_isBrawlerDrop) {
            Show(dropGems, true);
            ShowAmount(amountGem, gem);
        }
        Invoke([this] { OnButton(); }, kRevealSeconds);
    } else {
        if (button) button->SetInteractable(false);
        GameCore* core = game::Core("OpenCase2::Open");
        if (core != nullptr) core->OnRequestBrawlerRewardHandler.Raise();
        Show(audio, false);
        Show(obj, false);
        if (_allScript) {
            _allScript->RenewalStatistics();
            _allScript->RenewalCoins();
            _allScript->ZorbPass();
            _allScript->RenewalGems();
        }
        Duck(_allScript, false);
        if (core != nullptr && !core->OnUpdateCountOfOpenedBrawlersHandler.Empty())
            core->OnUpdateCountOfOpenedBrawlersHandler.Raise(massOpenBrawler[0]);
    }
}

// Decide has to run before the payment event, which carries the won slot and its rarity, and
// before the slot is marked as owned, since the draw skips owned slots. The gems or the brawler
// are credited next, then the coins, then everything is saved.
void OpenCase2::FirstPress() {
    DataService* data = game::Profile("OpenCase2::Open");
    GameCore* core = game::Core("OpenCase2::Open");
    if (data == nullptr || core == nullptr) return;
    SendEvent(Events::DrawerIsOpen(boxCode));
    data->AddTotalNumberOfOpenCases(1);
    Decide();
    if (_isBrawlerDrop) {
        const std::int32_t slot = massOpenBrawler[static_cast<size_t>(_idDropBrawler)];
        core->OnRequestCasePaymentHandler.Raise(Price(), slot, _brawlerType);
        // The won view is switched on now, but its holder, hidden in BuyCase, appears only at the
        // second press.
        Show(massBrawler[static_cast<size_t>(_idDropBrawler)], true);
        data->SetBrawlersArray(slot, true);
        if (_allScript) _allScript->RenewalBrawlers();
    } else {
        // Slot -1 with rarity None tells the listener that the payment brought no brawler.
        core->OnRequestCasePaymentHandler.Raise(Price(), -1, BrawlerRarityType::None);
        gem = Reward(minGem, maxGem);
        data->AddGems(gem);
        data->AddTotalNumberOfGems(gem);
    }
    if (button) button->SetInteractable(false);
    if (anim) anim->AnimOpen();
    coin = Reward(minCoin, maxCoin);
    ShowAmount(amountCoin, coin);
    data->AddCoins(coin);
    data->AddTotalNumberOfCoins(coin);
    // The prize and its price reach the files before anything else can happen.
    data->SaveNow();
    core->SaveGameData();
    if (!anim) {
        pop();
        OnButton();
    }
}

void OpenCase2::Decide() {
    _isBrawlerDrop = false;
    _brawlerType = BrawlerRarityType::None;
    // Also guards the profile used below: IsFull returns true when there is no instance, so the
    // later dereference is not reached with null.
    if (IsFull()) return;
    chance = zv::Random::Range(0, Assets::Scripts::Case::CaseLayout::kRolls);
    // The limit itself wins: with 20, rolls 0 to 20 go on to a brawler, while 21 and above give
    // gems.
    if (chance > chanceDropZorbr) return;
    const std::vector<bool>& owned = DataService::Instance()->BrawlersArray();
    // Ends: some view's slot is free (IsFull).
    while (true) {
        const View drawn = DrawView(chanceLegendary, chanceEpic);
        chance = drawn.roll;
        // A rejected draw repeats both the roll and the view, so the free views share the chances
        // of the owned ones. If only view 0 is free, the loop runs until a roll lands in its band.
        if (Owned(owned, massOpenBrawler[static_cast<size_t>(drawn.view)])) continue;
        _idDropBrawler = drawn.view;
        _brawlerType = drawn.rarity;
        _isBrawlerDrop = true;
        return;
    }
}

void OpenCase2::OnButton() {
    if (button) button->SetInteractable(true);
}

void OpenCase2::pop() {
    Show(dropCoin, true);
    Show(emergenceCase, false);
}

void OpenCase2::zorbPassOn() {
    Duck(_allScript, false);
    Show(obj, false);
}

/*
 * Runs a paid opening as a small state machine held in firstPress and secondPress. The tile's
 * handler checks the gems and resets the screen, the first press settles price, coins and prize in
 * the profile, and the later presses only reveal and close. The drawn view index is kept between
 * presses, so the reveal shows what was already granted. A separate path, chosen by four flags,
 * grants a special brawler with no draw.
 */
#include "game/cases/OpenCase.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/art/SoundKit.h"
#include "game/cases/AnimationCase.h"
#include "game/core/DataService.h"
#include "game/core/GameCore.h"
#include "game/core/GameServices.h"
#include "game/core/SceneRefs.h"
#include "game/menu/AllScript.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;
using game::Show;

// The flags are tested in order and the first one that is off wins: with general and u both off
// the result is 104, and 103 is not reached.
std::int32_t OpenCase::SpecialBrawler() const {
    if (!orvel) return 51;
    if (!kotolt) return 50;
    if (!general) return 104;
    if (!u) return 103;
    return -1;
}

void OpenCase::OnEnable() {
    if (_shown) return;
    _shown = true;
    GrantSpecial();
}

void OpenCase::OnDisable() {
    AllScript* hub = methodsMainCamera.Get();
    // Disabling can also happen while the scene is being torn down, so the volume is touched only
    // on a hub that is still alive and active.
    if (hub != nullptr && !hub->IsDestroying() && hub->gameObject()->activeInHierarchy()) Duck(hub, false);
}

bool OpenCase::GrantSpecial() {
    // When this returns false the button stays off, and the caller has to switch it on again, as
    // oooopen does in its last step.
    if (but) but->SetInteractable(false);
    const std::int32_t special = SpecialBrawler();
    if (special < 0) return false;
    DataService* data = game::Profile("OpenCase::GrantSpecial");
    if (data == nullptr) return false;
    data->SetBrawlersArray(special, true);
    data->SaveNow();
    if (AllScript* hub = methodsMainCamera.Get()) {
        hub->RenewalBrawlers();
        // The cast relies on the hub's rarity numbers matching the values of the art kit's enum.
        const auto rarity = static_cast<game::art::Rarity>(hub->brawlerUI.RarityOf(special));
        hub->SetSoundOneShot(game::art::SoundKit::Shared().Fanfare(rarity), 1.0f);
    }
    OnButton();
    Duck(methodsMainCamera, true);
    return true;
}

void OpenCase::oooopen() {
    if (!GrantSpecial() && SpecialBrawler() >= 0) return;  // no profile to grant to
    const DataService* data = game::Profile("OpenCase::oooopen");
    if (data == nullptr) return;
    // Only compares; the gems are taken at the first press. With a price of 25, a player with 24
    // gets the shop notice and the screen is not set up.
    if (data->Gems() < Price()) {
        if (methodsMainCamera) methodsMainCamera->ShopNotice();
        SendEvent(Events::kNotEnoughGems);
        return;
    }
    // Both flags still hold true after a completed opening; without the reset the next press would
    // go straight to the closing branch.
    firstPress = false;
    secondPress = false;
    Duck(methodsMainCamera, true);
    Show(obj, true);
    Show(emergenceCase, true);
    Show(dropBrawler, false);
    for (const zv::Ref<zv::GameObject>& view : massBrawler) Show(view, false);
    // Must come after the screen is shown: if that enables this component for the first time,
    // OnEnable runs GrantSpecial, which switches the button off.
    OnButton();
}

void OpenCase::Open() {
    if (!orvel) {
        // Only the display of the special brawler.
        Duck(methodsMainCamera, false);
        return;
    }
    if (!firstPress) {
        firstPress = true;
        FirstPress();
    } else if (!secondPress) {
        secondPress = true;
        Show(audio, true);
        if (but) but->SetInteractable(false);
        Show(dropCoin, false);
        Show(dropBrawler, true);
        // The index was set by FirstPress and the slot is already in the profile, so this press
        // changes only what is visible.
        Show(massBrawler[static_cast<size_t>(idDropBrawler)], true);
        Invoke([this] { OnButton(); }, kRevealSeconds);
    } else {
        if (but) but->SetInteractable(false);
        Show(audio, false);
        Show(obj, false);
        if (methodsMainCamera) {
            methodsMainCamera->RenewalStatistics();
            methodsMainCamera->RenewalCoins();
            methodsMainCamera->ZorbPass();
            methodsMainCamera->RenewalGems();
        }
        Duck(methodsMainCamera, false);
        GameCore* core = game::Core("OpenCase::Open");
        if (core != nullptr && !core->OnUpdateCountOfOpenedBrawlersHandler.Empty())
            core->OnUpdateCountOfOpenedBrawlersHandler.Raise(massOpenBrawler[0]);
    }
}

void OpenCase::FirstPress() {
    DataService* data = game::Profile("OpenCase::Open");
    if (data == nullptr) return;
    if (but) but->SetInteractable(false);
    if (anim) anim->AnimOpen();
    coin = Reward(minCoin, maxCoin);
    ShowAmount(amountCoin, coin);
    data->RemoveGems(Price());
    data->AddCoins(coin);
    data->AddTotalNumberOfCoins(coin);
    // The prize comes with the price, drawn right after the coins as it always was.
    const View drawn = DrawView(chanceLegendary, chanceEpic);
    chance = drawn.roll;
    idDropBrawler = drawn.view;
    data->SetBrawlersArray(massOpenBrawler[static_cast<size_t>(idDropBrawler)], true);
    data->AddTotalNumberOfOpenCases(1);
    // One save after all the changes, so the price, the coins and the prize are stored together.
    data->SaveNow();
    if (methodsMainCamera) methodsMainCamera->RenewalBrawlers();
    // The animation's timeline normally makes these two calls. Without it the coins would not show
    // and the button would stay disabled.
    if (!anim) {
        pop();
        OnButton();
    }
}

void OpenCase::OnButton() {
    if (but) but->SetInteractable(true);
}

void OpenCase::pop() {
    Show(dropCoin, true);
    Show(emergenceCase, false);
}

void OpenCase::zorbPassOn() {
    Duck(methodsMainCamera, false);
    Show(obj, false);
}

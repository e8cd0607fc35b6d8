/*
 * Sells a joke and walks the player through its box. BuyCase checks everything that could stop the
 * sale, sets up the screen and takes the gems; Open then serves both presses of one button, told
 * apart by `click`, and pop joins them by revealing the joke.
 */
#include "game/core/SceneRefs.h"
#include "game/menu/side/JokeBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsService.h"
#include "game/cases/AnimationCase.h"
#include "game/core/DataService.h"
#include "game/core/GameServices.h"
#include "game/menu/AllScript.h"
#include "game/menu/Payment.h"

namespace Events = Assets::Scripts::Services::AnalyticsEvents;
using Assets::Scripts::Services::DataService;

namespace {

using game::Show;

}  // namespace

void JokeBox::BuyCase() {
    if (obj) anim = obj->GetComponent<AnimationCase>();
    if (mainCamera) methodsMainCamera = mainCamera->GetComponent<AllScript>();
    // Checked before payment, and also because the random pick further down needs at least one
    // entry.
    if (joke.empty()) {
        zv::Log::Error("[JokeBox::BuyCase] No jokes to sell: nothing is paid");
        return;
    }
    // Only asks whether the price can be paid; the gems are taken by Pay once the box is on
    // screen. A refusal leaves the screen and the music untouched.
    if (!game::menu::CanPay(game::menu::Currency::Gems, kPrice, "JokeBox::BuyCase")) {
        if (methodsMainCamera) methodsMainCamera->ShopNotice();
        return;
    }
    if (methodsMainCamera) methodsMainCamera->SetMusicVolume(kQuietMusic);
    gameObject()->SetActive(true);
    Show(emergenceCase, true);
    Show(jokePanel, false);
    if (joke_text)
        joke_text->SetText(joke[static_cast<size_t>(zv::Random::Range(0, static_cast<int>(joke.size())))]);
    // Makes the next press count as the opening one, since the previous box left this true.
    click = false;
    if (_openButton) _openButton->SetInteractable(true);
    game::menu::Pay(game::menu::Currency::Gems, kPrice, "JokeBox::BuyCase");
    if (methodsMainCamera) methodsMainCamera->RenewalGems();
}

void JokeBox::Open() {
    if (auto* analytics = game::Analytics("JokeBox::Open"))
        analytics->SendEventAnalytics(Events::kIsOpenJokes);
    if (!click) {
        // Set before the animation starts, so the next press takes the closing path. The button
        // stays off meanwhile, or an early press would put the box away before its joke is seen.
        click = true;
        // Back on when the joke shows.
        if (_openButton) _openButton->SetInteractable(false);
        if (anim) {
            anim->AnimOpen();
        } else {
            // With no animation nothing else would call pop, and the button would stay off with
            // the joke hidden.
            pop();
        }
        return;
    }
    // Second press: the opened case is counted and saved before the hub refreshes its figures.
    gameObject()->SetActive(false);
    if (DataService* data = game::Profile("JokeBox::Open")) {
        data->AddTotalNumberOfOpenCases(1);
        data->SaveNow();
    }
    if (AllScript* hub = methodsMainCamera.Get()) {
        hub->ZorbPass();
        hub->RenewalGems();
        hub->SetMusicVolume(AllScript::kMenuMusicVolume);
        hub->RenewalStatistics();
    }
}

void JokeBox::pop() {
    Show(emergenceCase, false);
    Show(jokePanel, true);
    if (_openButton) _openButton->SetInteractable(true);
}

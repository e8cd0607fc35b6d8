// The two components left from the older advertising path: nothing binds them; what a bound
// control would get from them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/advertising/AdsEditor.h"
#include "game/advertising/OldAdsAndroid.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using Services::PlatformSpecific::Android::OldAdsAndroid;
using Services::PlatformSpecific::Editor::AdsEditor;

// The log capture is a member, so it is in place before the constructor body runs and also holds
// what the component writes while it is being added. The body loads the data service first, then
// makes the window and the component that hides it.
class OlderAdComponentsTest : public game::test::WorldTest {
protected:
    OlderAdComponentsTest() {
        data = LoadedDataService();
        window = zv::GameObject::Create("_NoadsTicketQuestionWindow");
        ads = zv::GameObject::Create("OldAdsAndroid")->AddComponent<OldAdsAndroid>();
        ads->_NoadsTicketQuestionWindow = window;
    }
    Assets::Scripts::Services::DataService* data = nullptr;
    zv::GameObject* window = nullptr;
    OldAdsAndroid* ads = nullptr;
    zv::LogCapture log;
};

TEST_F(OlderAdComponentsTest, TheTicketQuestionSpendsATicketOnlyWhenOneIsHeldAndAlwaysResumes) {
    const struct {
        bool useTicket;
        std::int32_t tickets, ticketsAfter;
        // Only the middle case changes the count, from 3 to 2. In the last one a ticket is asked
        // for with none held, and the count must stay at 0 instead of going to -1.
        bool logged;
    } kCases[] = {{false, 3, 3, false}, {true, 3, 2, true}, {true, 0, 0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "ticket " << c.useTicket << ", " << c.tickets << " held");
        // AddNoAdsTickets takes a difference, so the wanted count minus the present one sets it
        // exactly. Before the last case 2 are held and 0 are wanted, so -2 is added.
        data->AddNoAdsTickets(c.tickets - data->NoAdsTickets());
        // Each pass starts with the question open and the game stopped; otherwise the hidden
        // window and running time left by the pass before would satisfy the checks.
        window->SetActive(true);
        zv::Time::SetTimeScale(0.0f);
        // A capture per case keeps the line logged by the middle case from being found in the last
        // one.
        zv::LogCapture caseLog;
        ads->UsingNoAdsTicketButton(c.useTicket);
        EXPECT_EQ(data->NoAdsTickets(), c.ticketsAfter);
        EXPECT_FALSE(window->activeSelf());
        EXPECT_EQ(zv::Time::timeScale(), 1.0f);
        EXPECT_EQ(caseLog.Contains("Used 1 NoAdsTicket"), c.logged);
        if (!c.logged) continue;
        Settle();
        EXPECT_NE(ReadFile(Assets::Scripts::Services::DataService::SaveFileName)
                      .find("\"NoAdsTickets\": " + std::to_string(c.ticketsAfter)),
                  std::string::npos)
            << "the spent ticket is saved at once";
    }
}

TEST_F(OlderAdComponentsTest, InterstitialRequestsAreCountedAndNothingIsShownOrGranted) {
    // The fifth death is the one that asks for an interstitial: four calls only count, the next
    // logs the line and puts the count back to 0.
    for (int i = 0; i < 4; ++i) ads->DeathInterstitial();
    EXPECT_FALSE(log.Contains("Interstitial is not ready yet"));
    ads->DeathInterstitial();
    EXPECT_TRUE(log.Contains("Interstitial is not ready yet"));
    EXPECT_EQ(ads->deathCount, 0);
    ads->ExitInterstitial();
    ads->ExitInterstitial();
    EXPECT_EQ(ads->exitCount, 2);
    // Exits ask on every third call, so the count goes 1, 2, 0.
    ads->ExitInterstitial();
    EXPECT_EQ(ads->exitCount, 0);
    ads->RepeatInterstitial();
    EXPECT_EQ(ads->repeatCount, 1);
    // The amount is only remembered in gemsId; the player's gems stay at 0 because no reward is
    // given.
    ads->ShowRewardedVideoForGems(150);
    EXPECT_EQ(ads->gemsId, 150);
    EXPECT_EQ(data->Gems(), 0);
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->DisplayBanner();
    EXPECT_TRUE(log.Contains("There should be a banner"));
}

TEST_F(OlderAdComponentsTest, TheFirstToWakeIsTheInstanceAndALaterOneGoes) {
    EXPECT_EQ(OldAdsAndroid::Instance(), ads);
    zv::GameObject* second = zv::GameObject::Create("OldAdsAndroid");
    second->AddComponent<OldAdsAndroid>();
    // The frame gives the later object's removal time to take effect before the instance is looked
    // up.
    engine().RunFrames(1);
    EXPECT_EQ(OldAdsAndroid::Instance(), ads);
    EXPECT_EQ(zv::GameObject::Find("OldAdsAndroid"), ads->gameObject());
    zv::Object::Destroy(ads->gameObject());
    engine().RunFrames(1);
    // Destroying the instance must clear the static pointer, or callers would be left with a
    // dangling one.
    EXPECT_EQ(OldAdsAndroid::Instance(), nullptr);
}

TEST_F(OlderAdComponentsTest, TheEditorTwinOnlyWritesWhatItWouldDo) {
    auto* editor = zv::GameObject::Create("AdsEditor")->AddComponent<AdsEditor>();
    engine().RunFrames(1);
    const char* kStart[] = {"Ads initialized",   "InitReward!",        "InitBanner!",
                            "InitInterstitial!", "Load Interstitial!", "Load Rewarded"};
    // The index moves on only when the next expected line turns up, so other lines may stand
    // between them, but a missing or misplaced one leaves it short of six.
    size_t at = 0;
    for (const zv::LogLine& line : zv::Log::History()) {
        if (at < std::size(kStart) && line.text == kStart[at]) ++at;
    }
    EXPECT_EQ(at, std::size(kStart)) << "the start's lines, in order";
    for (int i = 0; i < 5; ++i) editor->DeathInterstitial();
    EXPECT_TRUE(log.Contains("Show Interstitial!"));
    EXPECT_EQ(editor->deathCount, 0);
    editor->ShowRewardedVideoForGems(2);
    EXPECT_TRUE(log.Contains("Show Rewarded for Gems"));
    engine().SetPaused(true);
    EXPECT_TRUE(log.Contains("Application is paused (message from AdsEditor)!"));
    // The pause is undone so that the engine is not left paused when the fixture is torn down.
    engine().SetPaused(false);
}

}  // namespace

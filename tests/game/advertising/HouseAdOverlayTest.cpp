/*
 * Tests the screen that displays a house ad above the game: its countdown text, its close button
 * and how it takes touches. The fixture puts a button over the whole game canvas and starts the
 * facade on the simulated network. Touches go through the engine's input at the centre of a named
 * object, so the topmost element receives them as it would a real finger. The game's click counter
 * thus tells whether the overlay let a touch through.
 */
#include "game/advertising/HouseAdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFactory.h"
#include "game/advertising/AdvertisingViewer.h"

#include <gtest/gtest.h>

namespace Src::Advertising::Adapters::Sdk {
namespace {

// Remaining seconds are rounded up, so 4.2 reads as 5 and 0.01 as 1, and zero is not shown while
// time is left. A finished rewarded ad says that the reward was received, a finished interstitial
// says nothing.
TEST(HouseAdOverlay, CountdownTexts) {
    const std::pair<zv::AdShow, const char*> cases[] = {
        {{zv::AdFormat::Rewarded, "u", "", 4.2, true, false}, "Награда через 5 с"},
        {{zv::AdFormat::Rewarded, "u", "", 0.0, true, true}, "Награда получена!"},
        {{zv::AdFormat::Interstitial, "u", "", 0.01, false, false}, "Закрыть можно через 1 с"},
        {{zv::AdFormat::Interstitial, "u", "", 0.0, true, false}, ""},
    };
    for (const auto& [show, text] : cases) EXPECT_EQ(HouseAdOverlay::CountdownText(show), text);
}

// The facade on the network, with a button of the game's own under the overlay.
class HouseAdOverlayTest : public ::testing::Test {
protected:
    // The network is given its quick timings before Init, and the half second at the end covers
    // initialisation and the first load, so each test starts with ads ready to show.
    void SetUp() override {
        zv::AdNetworkSettings s;
        s.initializeSeconds = 0.1;
        s.loadSeconds = 0.1;
        s.fillRate = 1.0;
        s.countdownSeconds = 1.0;
        zv::AdNetwork::Get().SetSettings(s);
        zv::GameObject* canvas = ui.CreateCanvas("GameCanvas");
        zv::Button* play = ui.CreateButton(canvas->transform(), "Play", "Играть");
        zv::UiFactory::Rect(play->gameObject())->Stretch();  // under every point of the screen
        play->onClick.Add([this] { ++gameClicks; });
        viewer.Init();
        engine.RunSeconds(0.5);
    }
    // The layout is brought up to date before the centre is read, because the overlay may have
    // been built only in the last frame. Press and release each get a frame of their own so that
    // the UI sees both.
    void Tap(const char* name) {
        zv::GameObject* o = zv::GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        zv::UISystem::Get().UpdateLayout();
        const zv::RectTransform* rt = zv::UiFactory::Rect(o);
        const zv::Vector2 p = rt->TransformPoint(rt->rect().center()).xy();
        zv::Input::Get().FeedPointer(0, zv::PointerPhase::Down, p);
        engine.RunFrames(1);
        zv::Input::Get().FeedPointer(0, zv::PointerPhase::Up, p);
        engine.RunFrames(1);
    }
    // The named object has to exist and carry a Text, so call this only while the overlay is up.
    std::string Label(const char* name) const {
        return zv::GameObject::Find(name)->GetComponent<zv::Text>()->text();
    }
    bool Interactable(const char* name) const {
        return zv::GameObject::Find(name)->GetComponent<zv::Button>()->IsInteractable();
    }

    // Declared first because the facade and the factory below work on this engine.
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    AdvertisingViewer& viewer = AdvertisingViewer::Instance();
    zv::UiFactory ui;
    int gameClicks = 0;
};

TEST_F(HouseAdOverlayTest, ARewardedAdCoversTheGameUntilItsCloseButtonIsPressed) {
    int rewards = 0;
    viewer.ShowRewarded([&] { ++rewards; });
    engine.RunFrames(1);
    ASSERT_NE(zv::GameObject::Find("AdScreen"), nullptr);
    EXPECT_EQ(Label("AdCountdown"), "Награда через 1 с");
    // A rewarded ad can be closed during its countdown, at the price of the reward; an
    // interstitial cannot.
    EXPECT_TRUE(Interactable("AdCloseButton"));
    Tap("AdTitle");  // on the card, over the game's button
    EXPECT_EQ(gameClicks, 0);

    // With the frame already run this passes the 1 s countdown, so the reward is paid and the text
    // changes while the ad is still on screen.
    engine.RunSeconds(1.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Label("AdCountdown"), "Награда получена!");
    Tap("AdCloseButton");
    EXPECT_EQ(zv::AdNetwork::Get().CurrentShow(), nullptr);
    EXPECT_EQ(zv::GameObject::Find("AdScreen"), nullptr) << "hidden again";
    // The same button that got no touch through the overlay must react again, so nothing invisible
    // is left covering the game.
    Tap("Play");
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(HouseAdOverlayTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    int clicks = 0;
    // Listens on the network itself: a touch on the card is reported there as a click on the ad.
    zv::AdNetwork::Get().interstitial.clicked.Add([&](const std::string&) { ++clicks; });
    viewer.ShowInterstitial();
    engine.RunFrames(1);
    EXPECT_FALSE(Interactable("AdCloseButton"));
    EXPECT_EQ(Label("AdCountdown"), "Закрыть можно через 1 с");
    Tap("AdCard");
    EXPECT_EQ(clicks, 1);
    // Once the countdown is over, the button that was disabled becomes usable and the tap below
    // closes the ad.
    engine.RunSeconds(1.0);
    EXPECT_TRUE(Interactable("AdCloseButton"));
    Tap("AdCloseButton");
    EXPECT_EQ(zv::AdNetwork::Get().CurrentShow(), nullptr);
}

}  // namespace
}  // namespace Src::Advertising::Adapters::Sdk

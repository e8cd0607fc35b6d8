// The mini-game choice and start, the links, the news picture and the sign-out.
#include "engine/core/LogCapture.h"
#include "engine/platform/SystemShell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/MenuLinks.h"
#include "game/scenes/widgets/Name.h"
#include "tests/game/menu/MenuFixture.h"

#include <set>

namespace menu_test {
namespace {

TEST_F(MenuTest, AChosenMiniGameIsStoredAndReportedOnlyWhenItExists) {
    Open(Registered);
    ASSERT_TRUE(Tap("OpenEvents"));
    // Ordered by mini-game index, since the loop uses the same number for the card, the stored
    // value and the event: card 3 must store 3 and send Vimobird_play.
    const char* events[] = {"Zorbjump_play", "Zorberun_play", "Vimuman_play", "Vimobird_play",
                            "Zorbpong_play"};
    for (std::int32_t game = 0; game < 5; ++game) {
        ASSERT_TRUE(Tap(game::widgets::CallName("ChooseMiniGamesFunc", game)));
        EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), game);
        EXPECT_EQ(Sent(events[game]), 1) << events[game];
    }
    // No card passes another index; other code may.
    const size_t sent = AnalyticsService::EventsSentThisRun().size();
    // Called directly because a tap can't pass 7. The index is stored all the same, and comparing
    // the total number of events catches an event of whatever name.
    hub->ChooseMiniGamesFunc(7);
    EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), 7);
    EXPECT_EQ(AnalyticsService::EventsSentThisRun().size(), sent);
}

TEST_F(MenuTest, PlayLoadsTheStoredGamesSceneAndRefusesWhatCannotBeLoaded) {
    Open(Registered);
    ASSERT_TRUE(Tap("OpenEvents"));
    const std::string menuScene = zv::SceneManager::GetActiveScene().name();
    struct Case {
        int stored;
        const char* logged;
    };
    // An empty scene is enough for a load to succeed. ZorbMan gets no such registration here, so
    // stored game 2 has a scene name but nothing to load.
    engine().Scenes().Register("VimoBird", [](zv::Scene&) {});
    // Two kinds of refusal: 2 maps to a scene that can't be loaded, so its name is logged, while 9
    // and -1 lie outside 0 to 4 and are logged as numbers.
    for (const Case c : {Case{2, "ZorbMan"}, Case{9, "No mini-game 9"}, Case{-1, "No mini-game -1"}}) {
        SCOPED_TRACE(c.stored);
        zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, c.stored);
        // A new capture for each case, so a message logged by an earlier one can't satisfy the
        // check.
        zv::LogCapture log;
        ASSERT_TRUE(Tap("Play"));
        EXPECT_TRUE(log.Contains(zv::LogLevel::Error, c.logged));
        EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), menuScene);
    }
    // The refusals left the menu scene active with the chooser open, so the card can be tapped
    // without opening it again.
    ASSERT_TRUE(Tap("ChooseMiniGamesFunc(3)"));
    ASSERT_TRUE(Tap("Play"));
    EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), "VimoBird");
}

// The ring is placed when the chooser opens, so a choice stored after the menu was built shows.
TEST_F(MenuTest, TheChooserRingsTheStoredGameWhenItOpensAndFollowsAPick) {
    Open(Registered);
    // True when the ring is visible and covers the centre of the game's card, compared in world
    // space because the two rects have their own local coordinates. The layout is updated first,
    // as positions are read straight after a tap.
    const auto ringOn = [](int game) {
        zv::UISystem::Get().UpdateLayout();
        const auto* card = zv::UiFactory::Rect(Find(game::widgets::CallName("ChooseMiniGamesFunc", game)));
        const zv::Vector2 centre = card->TransformPoint(card->rect().center()).xy();
        return Shown("ChosenGame") && zv::UiFactory::Rect(Find("ChosenGame"))->ContainsWorldPoint(centre);
    };
    zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, 3);
    ASSERT_TRUE(Tap("OpenEvents"));
    EXPECT_TRUE(ringOn(3));
    ASSERT_TRUE(Tap("ChooseMiniGamesFunc(1)"));
    EXPECT_TRUE(ringOn(1));
    EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), 1);
    ASSERT_TRUE(Tap("ClosedEvents"));
    // No card has index 9, so the ring must be hidden rather than stay on card 1 from the previous
    // pick.
    zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, 9);
    ASSERT_TRUE(Tap("OpenEvents"));
    EXPECT_FALSE(Shown("ChosenGame"));
}

TEST_F(MenuTest, EachLinkButtonOpensItsAddress) {
    Open(Registered);
    const struct {
        const char* panel;  // the button that opens the link's panel
        const char* link;
        const char* address;
    } links[] = {
        {"OpenInformation", "OpenMusicVideo", MenuLinks::kMusicVideo},
        {"OpenInformation", "PrivacyPolicy", MenuLinks::kPrivacyPolicy},
        {"OpenInformation", "OpenGooglePlay", MenuLinks::kDeveloperPage},
        {"OpenInformation", "OpenYouTube", MenuLinks::kVideoChannel},
        {"OpenInformation", "OpenZorbVimo3d", MenuLinks::kZorbVimo3d},
        {"OpenErrorMenu", "OpenVk", MenuLinks::kSocialPage},
        {"OpenErrorMenu", "OpenTelegram", MenuLinks::kMessengerChannel},
    };
    std::set<std::string> addresses;
    for (const auto& l : links) {
        SCOPED_TRACE(l.link);
        // Rows sharing a panel stand together: the first opens it and the next find their link
        // already shown. At OpenVk the link is hidden, so Escape leaves the information panel
        // before OpenErrorMenu is tapped.
        if (!Shown(l.link)) {
            Key(zv::KeyCode::Escape);  // back from the other panel, if one is open
            ASSERT_TRUE(Tap(l.panel));
        }
        // Emptied before each tap, so exactly one recorded address proves that this button opened
        // it, and only once.
        zv::SystemShell::ClearHistory();
        ASSERT_TRUE(Tap(l.link));
        ASSERT_EQ(zv::SystemShell::OpenedUrls().size(), 1u);
        EXPECT_EQ(zv::SystemShell::OpenedUrls()[0], l.address);
        addresses.insert(l.address);
    }
    // The set drops duplicates, so equal sizes mean that no two buttons lead to the same address.
    EXPECT_EQ(addresses.size(), std::size(links));
    EXPECT_STRNE(MenuLinks::PrivacyPolicyFor(true), MenuLinks::PrivacyPolicyFor(false));
    EXPECT_STRNE(MenuLinks::DeveloperPageFor(true), MenuLinks::DeveloperPageFor(false));
}

TEST_F(MenuTest, TheNewsPictureIsDrawnFromEveryPictureOfTheArray) {
    Open(Registered);
    std::set<zv::Sprite*> shown;
    // Repeated pictures collapse in the set. The number of taps has to stay well above the array's
    // length: with more than 64 pictures the two sets could never match.
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(Tap("OpenNews"));
        shown.insert(hub->newsImg->sprite().get());
    }
    std::set<zv::Sprite*> all;
    for (int i = 0; i < hub->newsImgArr.size(); ++i) all.insert(hub->newsImgArr[i].get());
    // Equality works both ways: each picture of the array turned up, and nothing from outside it
    // was shown.
    EXPECT_EQ(shown, all);
}

TEST_F(MenuTest, SigningOutClearsTheAccountKeysAndResetsTheBackgroundButNotTheProfile) {
    Open(Registered);
    for (const char* key : {"email", "password"}) zv::Prefs::SetString(key, "x");
    // Non-zero values, so the zeros expected below must come from signing out. Reading with a
    // default of -1 then tells a key written as 0 from a deleted one.
    zv::Prefs::SetInt("Autorization", 2);
    zv::Prefs::SetInt("Age", 1);
    // Moves the background and its icon away from the state expected after signing out, otherwise
    // the checks would pass without a reset.
    hub->backGroundImage->SetSprite(hub->backGroundArray[7]);
    hub->bgIconAnim->SetActive(false);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("Signout"));
    EXPECT_FALSE(zv::Prefs::HasKey("email"));
    EXPECT_FALSE(zv::Prefs::HasKey("password"));
    EXPECT_EQ(zv::Prefs::GetInt("Autorization", -1), 0);
    EXPECT_EQ(zv::Prefs::GetInt("Age", -1), 0);
    EXPECT_EQ(hub->backGroundImage->sprite(), hub->backGroundArray[0]);
    EXPECT_TRUE(hub->bgIconAnim->activeSelf());
    EXPECT_EQ(data->Nickname(), "Вимо");
}

}  // namespace
}  // namespace menu_test

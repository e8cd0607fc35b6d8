// The mini-game choice and start, the links, the news picture and the sign-out.
#include "engine/core/LogCapture.h"
#include "engine/platform/SystemShell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/MenuLinks.h"
#include "game/scenes/widgets/Name.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/Fingers.h"

#include <set>

namespace menu_test {
namespace {

TEST_F(MenuTest, AChosenMiniGameIsStoredAndReportedOnlyWhenItExists) {
    Open(Registered);
    const char* events[] = {"Zorbjump_play", "Zorberun_play", "Vimuman_play", "Vimobird_play",
                            "Zorbpong_play"};
    for (std::int32_t game = 0; game < 5; ++game) {
        hub->ChooseMiniGamesFunc(game);
        EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), game);
        EXPECT_EQ(Sent(events[game]), 1) << events[game];
    }
    const size_t sent = AnalyticsService::EventsSentThisRun().size();
    hub->ChooseMiniGamesFunc(7);
    EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), 7);
    EXPECT_EQ(AnalyticsService::EventsSentThisRun().size(), sent);
}

TEST_F(MenuTest, PlayLoadsTheStoredGamesSceneAndRefusesWhatCannotBeLoaded) {
    Open(Registered);
    const std::string menuScene = zv::SceneManager::GetActiveScene().name();
    struct Case {
        int stored;
        const char* logged;  // nullptr: the scene loads
    };
    engine().Scenes().Register("VimoBird", [](zv::Scene&) {});
    for (const Case c : {Case{2, "ZorbMan"}, Case{9, "No mini-game 9"}, Case{-1, "No mini-game -1"}}) {
        SCOPED_TRACE(c.stored);
        zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, c.stored);
        zv::LogCapture log;
        hub->Play();
        engine().RunFrames(1);
        EXPECT_TRUE(log.Contains(zv::LogLevel::Error, c.logged));
        EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), menuScene);
    }
    hub->ChooseMiniGamesFunc(3);
    hub->Play();
    engine().RunFrames(1);
    EXPECT_EQ(zv::SceneManager::GetActiveScene().name(), "VimoBird");
}

// The ring is placed when the chooser opens, so a choice stored after the menu was built shows.
TEST_F(MenuTest, TheChooserRingsTheStoredGameWhenItOpensAndFollowsAPick) {
    Open(Registered);
    const auto ringOn = [](int game) {
        zv::UISystem::Get().UpdateLayout();
        const auto* card = zv::UiFactory::Rect(Find(game::widgets::CallName("ChooseMiniGamesFunc", game)));
        const zv::Vector2 centre = card->TransformPoint(card->rect().center()).xy();
        return Shown("ChosenGame") && zv::UiFactory::Rect(Find("ChosenGame"))->ContainsWorldPoint(centre);
    };
    zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, 3);
    ASSERT_TRUE(zv::test::Tap(engine(), "OpenEvents"));
    EXPECT_TRUE(ringOn(3));
    ASSERT_TRUE(zv::test::Tap(engine(), "ChooseMiniGamesFunc(1)"));
    EXPECT_TRUE(ringOn(1));
    EXPECT_EQ(zv::Prefs::GetInt(AllScript::kChooseMiniGameKey), 1);
    ASSERT_TRUE(zv::test::Tap(engine(), "ClosedEvents"));
    zv::Prefs::SetInt(AllScript::kChooseMiniGameKey, 9);
    ASSERT_TRUE(zv::test::Tap(engine(), "OpenEvents"));
    EXPECT_FALSE(Shown("ChosenGame"));
}

TEST_F(MenuTest, EachLinkOpensItsAddress) {
    Open(Registered);
    const struct {
        void (AllScript::*open)();
        const char* address;
    } links[] = {
        {&AllScript::OpenMusicVideo, MenuLinks::kMusicVideo},
        {&AllScript::PrivacyPolicy, MenuLinks::kPrivacyPolicy},
        {&AllScript::OpenGooglePlay, MenuLinks::kDeveloperPage},
        {&AllScript::OpenYouTube, MenuLinks::kVideoChannel},
        {&AllScript::OpenVk, MenuLinks::kSocialPage},
        {&AllScript::OpenTelegram, MenuLinks::kMessengerChannel},
        {&AllScript::OpenZorbVimo3d, MenuLinks::kZorbVimo3d},
    };
    std::set<std::string> addresses;
    for (const auto& link : links) {
        zv::SystemShell::ClearHistory();
        std::invoke(link.open, hub);
        ASSERT_EQ(zv::SystemShell::OpenedUrls().size(), 1u);
        EXPECT_EQ(zv::SystemShell::OpenedUrls()[0], link.address);
        addresses.insert(link.address);
    }
    EXPECT_EQ(addresses.size(), std::size(links));
    EXPECT_STRNE(MenuLinks::PrivacyPolicyFor(true), MenuLinks::PrivacyPolicyFor(false));
    EXPECT_STRNE(MenuLinks::DeveloperPageFor(true), MenuLinks::DeveloperPageFor(false));
}

TEST_F(MenuTest, TheNewsPictureIsDrawnFromEveryPictureOfTheArray) {
    Open(Registered);
    std::set<zv::Sprite*> shown;
    for (int i = 0; i < 64; ++i) {
        hub->OpenNews();
        shown.insert(hub->newsImg->sprite().get());
    }
    std::set<zv::Sprite*> all;
    for (int i = 0; i < hub->newsImgArr.size(); ++i) all.insert(hub->newsImgArr[i].get());
    EXPECT_EQ(shown, all);
}

TEST_F(MenuTest, SigningOutClearsTheAccountKeysAndResetsTheBackgroundButNotTheProfile) {
    Open(Registered);
    for (const char* key : {"email", "password"}) zv::Prefs::SetString(key, "x");
    zv::Prefs::SetInt("Autorization", 2);
    zv::Prefs::SetInt("Age", 1);
    hub->backGroundImage->SetSprite(hub->backGroundArray[7]);
    hub->bgIconAnim->SetActive(false);
    hub->Signout();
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

#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtKit.h"
#include "game/cases/AnimateCase.h"
#include "game/cases/NewCase.h"
#include "game/cases/OpenNewCaseSystem.h"
#include "game/rewards/NewYearGift.h"
#include "game/rewards/NewYearUi.h"
#include "game/scenes/RewardBuilders.h"
#include "tests/game/rewards/RewardsFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace rewards_test {
namespace {

using Assets::Scripts::Case::NewCase;
using Assets::Scripts::Case::OpenNewCaseSystem;
using Assets::Src::Scripts::UIScripts::NewYear::NewYearGift;
using Assets::Src::Scripts::UIScripts::NewYear::NewYearUi;

class NewYearTest : public ::testing::Test, public RewardWorld {
protected:
    NewYearTest() : RewardWorld(Local(2025, 1, 1, 12, 0)) {}

    // The menu at `now` (today's daily reward collected), with "NY2025" holding `key`.
    void OpenAt(zv::DateTime now, std::optional<int> key) {
        RestartAt(now);
        if (key) {
            zv::Prefs::SetInt(NewYearGift::kGiftKey, *key);
        } else {
            zv::Prefs::DeleteKey(NewYearGift::kGiftKey);
        }
        DailyRewardCollectedToday();
        Open();
    }
    static OpenNewCaseSystem* Opener() { return Find("_caseSystem")->GetComponent<OpenNewCaseSystem>(); }
};

// The gift answers by the universal date: before it (in 2024 in UTC, whatever the local clock) and
// in any year but 2025 it waits; on 1 January 2025 it opens a free copy of one of its cases once;
// afterwards it has been taken, or in 2025 it is too late.
TEST_F(NewYearTest, TheGiftAnswersByTheUniversalDate) {
    struct Case {
        const char* what;
        zv::DateTime now;
        std::optional<int> key;
        const char* message;  // nullptr: the free case opens
    } const cases[] = {
        {"00:30 in Moscow is 31 December in UTC", Local(2025, 1, 1, 0, 30), {}, NewYearGift::kWaitingMessage},
        {"the gift day", Local(2025, 1, 1, 12, 0), {}, nullptr},
        {"taken", Local(2025, 1, 1, 12, 0), 1, NewYearGift::kTakenMessage},
        {"the next day", Local(2025, 1, 2, 10, 0), 0, NewYearGift::kTooLateMessage},
        {"another year", Local(2026, 1, 1, 12, 0), {}, NewYearGift::kWaitingMessage},
        {"a stored 7", Local(2025, 1, 1, 12, 0), 7, NewYearGift::kWaitingMessage},
    };
    for (const Case& c : cases) {
        OpenAt(c.now, c.key);
        const int gemsBefore = data->Gems();
        ASSERT_TRUE(Tap("OnGiftClick")) << c.what;
        engine().RunSeconds(0.5);
        if (c.message != nullptr) {
            EXPECT_TRUE(Shown("_giftInfoParent")) << c.what;
            EXPECT_EQ(TextOf("_giftInfoText"), c.message) << c.what;
            EXPECT_FALSE(Shown("_caseSystem")) << c.what;
            ASSERT_TRUE(Tap("CloseGiftInfo")) << c.what;
            EXPECT_FALSE(Shown("_giftInfoParent")) << c.what;
            continue;
        }
        EXPECT_FALSE(Shown("_giftInfoParent")) << c.what;
        ASSERT_TRUE(Shown("_caseSystem")) << c.what;
        const NewCase* free = Opener()->_newCase.Get();
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(free->Price, 0);
        EXPECT_EQ(zv::Prefs::GetInt(NewYearGift::kGiftKey), 1);
        const std::vector<std::string> gifts = {"mega", "dark", "mirror", "neon", "space"};
        EXPECT_NE(std::find(gifts.begin(), gifts.end(), free->BoxCode), gifts.end()) << free->BoxCode;
        for (int press = 0; press < 3; ++press) {
            engine().RunSeconds(2.0);
            ASSERT_TRUE(Tap("_caseSystem/_animateCase/Open"));
        }
        EXPECT_EQ(data->Gems(), gemsBefore);  // a free case: a brawler, coins, no price
        EXPECT_EQ(data->TotalNumberOfOpenCases(), 1);
    }
}

// The gift is taken only once its case is on the screen: while another case is open it waits.
TEST_F(NewYearTest, TheGiftWaitsWhileAnotherCaseIsOpen) {
    OpenAt(Local(2025, 1, 1, 12, 0), std::nullopt);
    data->AddGems(100);
    Find("classic")->GetComponent<NewCase>()->OpenCase();
    ASSERT_TRUE(Shown("_caseSystem"));
    const zv::LogCapture log;
    Find("NewYearGift")->GetComponent<NewYearGift>()->OnGiftClick();
    EXPECT_EQ(Opener()->_newCase->BoxCode, "classic");
    EXPECT_FALSE(zv::Prefs::HasKey(NewYearGift::kGiftKey));
    EXPECT_EQ(log.Count("The gift's case did not open: the gift waits"), 1);
}

// The gift needs five priced cases: a shorter list is refused when the scene is built.
TEST_F(NewYearTest, AShortCaseListIsRefusedWhenTheSceneIsBuilt) {
    OpenAt(Local(2025, 1, 1, 12, 0), std::nullopt);
    std::vector<NewCase*> cases =
        game::menu::GiftCases({game::widgets::ScreenContext::Standard(nullptr), *hub});
    ASSERT_EQ(cases.size(), NewYearGift::kCaseCount);
    cases.pop_back();
    const zv::LogCapture log;
    const game::menu::MenuContext c{game::widgets::ScreenContext::Standard(nullptr), *hub};
    EXPECT_EQ(game::menu::BuildNewYear(c, zv::GameObject::Find("Canvas")->transform(), cases), nullptr);
    EXPECT_EQ(log.Count("The gift needs 5 priced cases, the scene has 4: there is no gift"), 1);
    EXPECT_EQ(zv::ObjectFinder::Count("OnGiftClick"), 1);  // the menu's own gift only
}

// The season, in universal time: all of 2024 and up to 14 January 2025 (15 January 01:00 in Moscow
// is still the 14th), or whenever the scene forces it. Festive pictures replace the pictures over
// the shorter of the two lists.
TEST_F(NewYearTest, TheFestivePicturesShowInTheSeason) {
    struct Case {
        zv::DateTime now;
        bool forced, festive;
    } const cases[] = {
        {Local(2024, 6, 1, 12, 0), false, true}, {Local(2025, 1, 14, 23, 59), false, true},
        {Local(2025, 1, 15, 1, 0), false, true}, {Local(2025, 1, 15, 3, 0), false, false},
        {Local(2025, 1, 15, 3, 0), true, true},  {Local(2026, 1, 1, 12, 0), false, false},
    };
    auto& art = game::art::ArtKit::Shared();
    for (const Case& c : cases) {
        engine().GetClock().SetFixed(c.now);
        zv::GameObject* holder = zv::GameObject::Create("Season");
        holder->SetActive(false);
        auto* season = holder->AddComponent<NewYearUi>();
        season->_isEnabledNewYear = c.forced;
        std::vector<zv::Image*> images;
        for (int i = 0; i < 2; ++i) {
            images.push_back(zv::GameObject::Create<zv::RectTransform>("Picture")->AddComponent<zv::Image>());
            images.back()->SetSprite(art.Coin());
            season->_defaultSprites.emplace_back(images.back());
        }
        season->_newYearSprites = {art.Snowflake(), art.FirTree(), art.Gift()};  // one too many
        zv::GameObject* garland = zv::GameObject::Create("Garland");
        garland->SetActive(false);
        season->_mainMenuBackground.emplace_back(garland);
        holder->SetActive(true);
        const std::string when = c.now.ToRoundTripString();
        EXPECT_EQ(garland->activeSelf(), c.festive) << when;
        EXPECT_EQ(images[0]->sprite(), c.festive ? art.Snowflake() : art.Coin()) << when;
        EXPECT_EQ(images[1]->sprite(), c.festive ? art.FirTree() : art.Coin()) << when;
    }
}

// The menu's own season: the garland, and the fir tree on "Играть", on 14 January and not on the 15th.
TEST_F(NewYearTest, TheMenuIsFestiveOnTheFourteenthOfJanuaryAndNotOnTheFifteenth) {
    OpenAt(Local(2025, 1, 14, 12, 0), std::nullopt);
    EXPECT_TRUE(Shown("Garland"));
    EXPECT_TRUE(Shown("Snowfall"));
    EXPECT_EQ(Find("OpenEvents/PlayIcon")->GetComponent<zv::Image>()->sprite(),
              game::art::ArtKit::Shared().FirTree());
    OpenAt(Local(2025, 1, 15, 12, 0), std::nullopt);
    EXPECT_FALSE(Shown("Garland"));
    EXPECT_FALSE(Shown("Snowfall"));
    EXPECT_NE(Find("OpenEvents/PlayIcon")->GetComponent<zv::Image>()->sprite(),
              game::art::ArtKit::Shared().FirTree());
}

}  // namespace
}  // namespace rewards_test

#include "engine/core/Clock.h"
#include "game/rewards/DailyRewardNotification.h"
#include "game/rewards/ReminderToast.h"
#include "game/scenes/RewardBuilders.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/TimeZone.h"

namespace rewards_test {
namespace {

using Scripts::UIScripts::DailyRewards::DailyRewardNotification;
using Scripts::UIScripts::DailyRewards::ReminderToast;

class ReminderTest : public ::testing::Test, public RewardWorld {
protected:
    ReminderTest() : RewardWorld(Local(2025, 3, 10, 15, 40)) {}
};

// Every collection replaces the reminder with one for noon the next day, at the minute of the
// collection, in the player's zone: also over the night the clocks go forward.
TEST_F(ReminderTest, ACollectionSchedulesTheNextNoonAtItsMinute) {
    const zv::test::InTimeZone berlin("Europe/Berlin");
    DailyRewardNotification notification;
    struct Case {
        zv::DateTime collected, fires;
    } const cases[] = {
        {Local(2025, 3, 10, 15, 40), Local(2025, 3, 11, 12, 40)},
        {Local(2025, 3, 10, 9, 10), Local(2025, 3, 11, 12, 10)},
        {Local(2025, 3, 10, 23, 59), Local(2025, 3, 11, 12, 59)},
        {Local(2025, 3, 10, 0, 0), Local(2025, 3, 11, 12, 0)},
        {Local(2025, 3, 29, 15, 40), Local(2025, 3, 30, 12, 40)},  // 20 hours, not 21, of real time
    };
    for (const Case& c : cases) {
        engine().GetClock().SetFixed(c.collected.AddSeconds(23));
        notification.SendNotification("Zorb Vimo", "Братишь, можешь забрать свою ежедневную подачку", 12);
        const auto& scheduled = zv::LocalNotifications::Get().Scheduled();
        ASSERT_EQ(scheduled.size(), 1u) << c.collected.ToRoundTripString();
        EXPECT_EQ(scheduled[0].nextFireUtc, c.fires.ToUniversalTime()) << c.collected.ToRoundTripString();
    }
}

// A reminder that comes due while the game runs shows as a card at the top of the screen, which
// goes away by itself.
TEST_F(ReminderTest, AReminderDueWhileTheGameRunsShowsAsAToast) {
    game::EnsureReminderToast();
    game::test::TestWorld::DailyRewardCollectedToday();
    Open();
    engine().RunFrames(1);
    ASSERT_NE(ReminderToast::Instance(), nullptr);
    DailyRewardNotification().SendNotification("Zorb Vimo", "Братишь, можешь забрать свою ежедневную подачку",
                                               12);
    EXPECT_FALSE(Shown("_toast"));
    engine().GetClock().SetFixed(Local(2025, 3, 11, 12, 39, 59));
    engine().RunSeconds(1.5);
    ASSERT_TRUE(Shown("_toast"));
    EXPECT_EQ(TextOf("_toastTitle"), "Zorb Vimo");
    EXPECT_EQ(TextOf("_toastText"), "Братишь, можешь забрать свою ежедневную подачку");
    engine().RunSeconds(ReminderToast::kShownSeconds + 2 * ReminderToast::kSlideSeconds);
    EXPECT_FALSE(Shown("_toast"));
}

}  // namespace
}  // namespace rewards_test

// The age question with the case it locks, and the paid nickname change.
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameCore.h"
#include "tests/game/menu/ProfileFixture.h"

namespace menu_test {
namespace {

namespace Events = Assets::Scripts::Services::AnalyticsEvents;

// Drives the age question and the nickname change through the menu's own buttons, then compares
// the profile in memory, the labels and the saved file. The age answer is a number in the profile:
// 0 shows the question, 1 leaves the case open and 2 locks it. The nickname change passes through
// panels, and the gems leave at the last one, when the name is confirmed. Escape closes the
// innermost panel first, except that the age question stays.
class ProfileSettingsTest : public ProfileTest {
protected:
    // A registered player who has not answered the age question (and has seen the new case).
    void OpenUnasked() {
        // Set before Open, so the menu finds it in place when it starts.
        zv::Prefs::SetInt("New_case_space", 1);
        Open([](DataService& d) {
            Registered(d);
            d.SetAge(0);
        });
    }
};

TEST(AgeQuestion, TheAnswerHidesTheQuestionIsReportedAndKept) {
    // Answer 2 locks and answer 1 does not. The first element names std::tuple and the second
    // takes its type from it.
    for (const auto& [answer, event, locked] :
         {std::tuple{2, Events::kLess16, true}, {1, Events::kMore16, false}}) {
        SCOPED_TRACE(answer);
        // Built inside the loop, so each answer gets a menu of its own and the counts start again.
        ProfileWorld world;
        world.Open([](DataService& d) {
            Registered(d);
            d.SetAge(0);
        });
        EXPECT_TRUE(Shown("AgeRestriction"));
        int raised = 0;
        // Subscribed after the menu has opened, so the count holds what the answer raises and
        // nothing from the start.
        GameCore::Instance()->OnServicesInitializationHandler.Add([&raised] { ++raised; });
        ASSERT_TRUE(world.Tap(answer == 2 ? "Age(2)" : "Age(1)"));
        EXPECT_FALSE(Shown("AgeRestriction"));
        EXPECT_EQ(world.data->Age(), answer);
        EXPECT_EQ(Sent(event), 1);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(world.hub->age->isOn(), locked);
        ASSERT_TRUE(world.Saved().has_value());
        EXPECT_EQ(world.Saved()->Age, answer);
    }
}

TEST_F(ProfileSettingsTest, TheProfileToggleChangesTheAnswerBothWays) {
    OpenUnasked();
    ASSERT_TRUE(hub->gachiBox);
    EXPECT_TRUE(hub->gachiBox->interactable()) << "not asked yet: open";
    ASSERT_TRUE(Tap("Age(1)"));
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    // The toggle works against the stored answer: 1 becomes 2 and locks the case, and the second
    // tap undoes both.
    ASSERT_TRUE(Tap("age"));
    EXPECT_EQ(data->Age(), 2);
    EXPECT_FALSE(hub->gachiBox->interactable());
    EXPECT_FALSE(Shown("AgeRestriction"));
    ASSERT_TRUE(Tap("age"));
    EXPECT_EQ(data->Age(), 1);
    EXPECT_TRUE(hub->gachiBox->interactable());
}

TEST_F(ProfileSettingsTest, ANewNicknameIsPaidOnlyForANameThatIsNotBlank) {
    // 150 is exactly the price: the change leaves 0 gems, while 149 in the next test is refused.
    OpenWith(150);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenChangeNickname"));
    ASSERT_TRUE(Tap("MenuChangeNickname"));
    EXPECT_TRUE(Shown("menuChangeNickname2"));
    EXPECT_EQ(data->Gems(), 150) << "nothing is paid before a name is confirmed";
    EXPECT_FALSE(hub->editNameButton->interactable());
    for (const char* blank : {"", "   ", "\t"}) {
        hub->inputEditName->SetText(blank);
        EXPECT_FALSE(hub->editNameButton->interactable()) << '"' << blank << '"';
        // The call goes around the disabled button, so the method must reject blank names itself.
        hub->ChangeNickname();  // even called directly
        EXPECT_EQ(data->Gems(), 150);
        EXPECT_EQ(data->Nickname(), "Вимо");
    }
    // Leaving here costs nothing either.
    ASSERT_TRUE(Tap("menuChangeNickname2/Card/CloseChangeNickname"));
    EXPECT_EQ(data->Gems(), 150);

    ASSERT_TRUE(Tap("OpenChangeNickname"));
    ASSERT_TRUE(Tap("MenuChangeNickname"));
    hub->inputEditName->SetText("Зорбик");
    ASSERT_TRUE(Tap("ChangeNickname"));
    EXPECT_EQ(data->Nickname(), "Зорбик");
    EXPECT_EQ(data->Gems(), 0);
    // The new name must reach the profile, the main menu and the colour selector without reopening
    // the menu.
    EXPECT_EQ(TextOf(hub->profileName), "Зорбик");
    EXPECT_EQ(TextOf(hub->menuNickname), "Зорбик");
    EXPECT_EQ(TextOf(hub->selectorNicknameColorArray[0]), "Зорбик");
    EXPECT_FALSE(Shown("menuChangeNickname2"));
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Nickname, "Зорбик");
    EXPECT_EQ(saved->Gems, 0);
}

TEST_F(ProfileSettingsTest, WithoutTheGemsTheChangeSaysSo) {
    OpenWith(149);
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenChangeNickname"));
    ASSERT_TRUE(Tap("MenuChangeNickname"));
    // With one gem too few the second step is replaced by the refusal panel, before any name can
    // be typed.
    EXPECT_TRUE(Shown("menuChangeNickname3"));
    EXPECT_FALSE(Shown("menuChangeNickname1"));
    EXPECT_FALSE(Shown("menuChangeNickname2"));
    EXPECT_EQ(data->Gems(), 149);
    ASSERT_TRUE(Tap("menuChangeNickname3/Card/CloseChangeNickname"));
    EXPECT_FALSE(Shown("menuChangeNickname3"));
}

TEST_F(ProfileSettingsTest, EscClosesANicknameStepBeforeTheProfileButNeverTheAgeQuestion) {
    OpenUnasked();
    Key(zv::KeyCode::Escape);
    EXPECT_TRUE(Shown("AgeRestriction")) << "the question waits for its answer";
    ASSERT_TRUE(Tap("Age(1)"));
    ASSERT_TRUE(Tap("OpenProfileMenu"));
    ASSERT_TRUE(Tap("OpenChangeNickname"));
    // The first Escape closes the nickname step and leaves the profile open; it takes a second one
    // to close the profile.
    Key(zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("menuChangeNickname1"));
    EXPECT_TRUE(Shown("profile"));
    Key(zv::KeyCode::Escape);
    EXPECT_FALSE(Shown("profile"));
}

}  // namespace
}  // namespace menu_test

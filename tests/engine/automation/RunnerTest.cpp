/*
 * Drives a small screen with text scripts, much as a player's finger and keyboard would, and
 * checks the exit status and the line of error text. Run parses a script, plays it through a new
 * ScriptRunner on the fixture's engine and leaves what was printed in out and err. The constructor
 * sets up controls that can and cannot be pressed; the tests cover clicks, waiting, preferences,
 * clock, log and clipboard. Game-specific commands go through AutomationHooks, served here by a
 * fake profile and fake analytics. The last test calls ObjectFinder directly.
 */
#include "engine/automation/AutomationHooks.h"
#include "engine/automation/ObjectFinder.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TreeDump.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemShell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace zv {
namespace {

// Keeps each flag in order of arrival, so a test can tell pause-then-resume from the reverse.
class Pauses : public Component {
public:
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

// A screen with buttons in every situation a finger can meet.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        Transform* c = ui.CreateCanvas("Canvas")->transform();
        Button* ok = Add(ui.CreateButton(c, "Ok", "Да"), {540, 1500});
        ok->onClick.Add([this] { ++clicks; });
        Add(ui.CreateButton(c, "Disabled", "Нет"), {540, 1300})->SetInteractable(false);
        Add(ui.CreateButton(c, "Away", "Вне экрана"), {1400, 1100});
        Add(ui.CreateButton(c, "Covered", "Под крышкой"), {540, 900});
        // Made after Covered, so it lies on top. It spans (340, 800) to (740, 1000) and the button
        // (340, 840) to (740, 960), so the whole button is under it; being transparent does not
        // let the press through.
        Image* lid = ui.CreateImage(c, "Lid", Color::Clear());
        UiFactory::Place(lid->gameObject(), {0, 0}, {340, 800}, {400, 200});
        Add(ui.CreateButton(c, "Hidden", "Скрыта"), {540, 700})->gameObject()->SetActive(false);
        GameObject* strip =
            GameObject::Create<RectTransform>("Strip", c);  // shows only the screen's left edge
        strip->AddComponent<RectMask2D>();
        // 100 wide from the left edge, while Clipped spans x 340 to 740: none of the button shows,
        // though its centre is on the screen.
        UiFactory::Place(strip, {0, 0}, {0, 0}, {100, 1920});
        Add(ui.CreateButton(strip->transform(), "Clipped", "Обрезана"), {540, 500});
        label = ui.CreateText(c, "Label", "Привет");
        field = ui.CreateInputField(c, "Field", "Имя");
        UiFactory::Place(field->gameObject(), {0, 0}, {240, 300}, {600, 110});
        pauses = GameObject::Create("Listener")->AddComponent<Pauses>();
    }
    template <typename T>
    T* Add(T* control, Vector2 centre) {
        // Place takes a corner, not the centre, so half of the 400 × 120 size comes off first: a
        // centre of (540, 1500) gives (340, 1440).
        UiFactory::Place(control->gameObject(), {0, 0}, centre - Vector2{200, 60}, {400, 120});
        return control;
    }
    int Run(const std::string& text) {
        std::string error;
        const auto script = Script::Parse(text, "t.zvs", error);
        EXPECT_TRUE(script) << error;
        // A script that does not parse gives -1, a status no test here expects, and the empty
        // result is not dereferenced below.
        if (!script) return -1;
        // Both streams then hold this run's text only, so a message can be compared whole.
        out.str("");
        err.str("");
        ScriptRunner runner(engine, out, err);
        return runner.Run(*script);
    }

    test::TempDir data;  // removed after the engine is gone
    Engine engine{EngineConfig{.dataDir = data.path()}};
    UiFactory ui;
    Text* label = nullptr;
    InputField* field = nullptr;
    Pauses* pauses = nullptr;
    int clicks = 0;
    std::ostringstream out, err;
};

TEST_F(RunnerTest, AFailedExpectationStopsWithOneLineNamingLineCommandExpectedAndFound) {
    EXPECT_EQ(Run("expect-text Label Привет\n\n# next one fails\nexpect-text Label Пока\nclick Ok\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:4: expect-text Label Пока: expected \"Пока\", found \"Привет\"\n");
    EXPECT_EQ(clicks, 0);  // nothing after the failure ran
}

TEST_F(RunnerTest, ClickAndTypeGoThroughTheEventSystem) {
    // The typed text runs to the end of the line, spaces included. Backspace then goes to the
    // field just typed into and takes off a whole letter, which is two bytes in UTF-8: "Зорб Вимо"
    // becomes "Зорб Вим".
    EXPECT_EQ(Run("click Ok\nclick Ok\ntype Field Зорб Вимо\nexpect-text Field Зорб Вимо\nexpect-value Field "
                  "Зорб Вимо\n"
                  "key Backspace\nexpect-text Field Зорб Вим\nexpect-interactable "
                  "Ok\nexpect-not-interactable Disabled\n"),
              0)
        << err.str();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(field->text(), "Зорб Вим");
}

TEST_F(RunnerTest, ClickFailsWhereAFingerCouldNotPress) {
    const struct {
        const char* script;
        const char* found;
    } cases[] = {
        {"click Hidden\n", "found hidden"},
        {"click Nobody\n", "expected an object Nobody, found none"},
        {"click Disabled\n", "expected Disabled interactable, found not interactable"},
        {"click Away\n", "expected Away on the screen, found its centre at (1400, 1100)"},
        {"click Covered\n", "expected Covered under the finger, found covered by Lid"},
        {"click Clipped\n", "expected Clipped inside the visible area of Strip, found outside it (clipped)"},
        {"expect-active Hidden\n", "found hidden"},
        {"expect-inactive Ok\n", "expected Ok hidden, found shown"},
        {"expect-interactable Disabled\n", "found not interactable"},
    };
    for (const auto& c : cases) {
        // One run for each case, because a script stops at its first failure.
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.found), std::string::npos) << err.str();
    }
    // Covered counts as active although it cannot be clicked: these checks ask whether an object
    // is shown, not whether a finger can reach it.
    EXPECT_EQ(Run("expect-inactive Hidden\nexpect-active Covered\n"), 0) << err.str();
}

TEST_F(RunnerTest, WaitRunsFramesOfRealTimeEvenWhenTheGameIsStopped) {
    Time::SetTimeScale(0);
    const auto frames = Time::frameCount();
    const double scaled = Time::time();
    EXPECT_EQ(Run("wait 1.5\nframes 3\n"), 0);
    // 1.5 s is 90 frames of 1/60 s, and 3 more make 93. Scaled time must not move at all, hence
    // the exact comparison of doubles below.
    EXPECT_EQ(Time::frameCount() - frames, 93u);
    EXPECT_EQ(Time::time(), scaled);
    // The line parses; the bad number is refused when the command runs, which gives 1 and not -1.
    EXPECT_EQ(Run("wait soon\n"), 1);
}

TEST_F(RunnerTest, PauseResumeQuitDumpAndScene) {
    // quit ends the run with status 0, so the last line is not reached; it would fail, as the
    // label says "Привет".
    EXPECT_EQ(Run("app-pause\napp-resume\nexpect-scene Untitled\ndump\nquit\nexpect-text Label никогда\n"),
              0);
    EXPECT_EQ(pauses->seen, (std::vector<bool>{true, false}));
    // The dump indents a child two spaces deeper than its parent, so this match also shows that
    // the text sits inside the button.
    EXPECT_NE(out.str().find("    Ok Button interactable\n      Text \"Да\""), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("    Hidden (inactive)"), std::string::npos);
    EXPECT_EQ(Run("expect-scene Menu\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: expect-scene Menu: expected scene Menu, found scene Untitled\n");
}

TEST_F(RunnerTest, PreferencesReadBackWithTheirTypes) {
    // expect-pref names no type: it finds the int, the float and the string alike. A string value
    // runs to the end of its line.
    EXPECT_EQ(Run("set-pref-int Coins 25\nset-pref-float Volume 0.5\nset-pref-string Nickname Зорб Вимо\n"
                  "expect-pref Coins 25\nexpect-pref Volume 0.5\nexpect-pref Nickname Зорб Вимо\n"),
              0)
        << err.str();
    EXPECT_EQ(Prefs::GetString("Nickname"), "Зорб Вимо");
    EXPECT_EQ(Run("expect-pref Coins 26\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: expect-pref Coins 26: expected \"26\", found \"25\"\n");
    // A key that was never set is a failure, not a match for some default.
    EXPECT_EQ(Run("expect-pref Missing 1\n"), 1);
    EXPECT_EQ(Run("set-pref-int Coins many\n"), 1);
}

TEST_F(RunnerTest, SetClockMovesTheDeviceClockWhichRunsOnFromThere) {
    EXPECT_EQ(Run("set-clock 2025-03-11T12:39:59+03:00\nwait 2\n"), 0) << err.str();
    // 12:39:59 plus the 2 s of waiting is 12:40:01. The tolerance absorbs rounding from adding up
    // 120 frames of 1/60 s.
    EXPECT_NEAR((Clock::Now() - DateTime(2025, 3, 11, 12, 40, 1, 0, DateTimeKind::Local)).TotalSeconds(), 0.0,
                1e-3);
    EXPECT_EQ(Run("set-clock tomorrow\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: set-clock tomorrow: expected an ISO-8601 date and time, found tomorrow\n");
}

TEST_F(RunnerTest, LogExpectationsSearchWhatWasWritten) {
    // Written before the script starts and still found: the search is not limited to the script's
    // own run.
    Log::Info("[Shop::Buy] Bought 3 gems");
    EXPECT_EQ(Run("expect-log Bought 3 gems\nexpect-no-log Bought 4 gems\n"), 0) << err.str();
    // Part of a message is enough to match: "Bought 3" is found in "Bought 3 gems", so this
    // expectation fails.
    EXPECT_EQ(Run("expect-no-log Bought 3\n"), 1);
}

TEST_F(RunnerTest, ClipboardExpectationReadsTheLastCopiedTextExactly) {
    // The copy history is not part of the fixture, so it is emptied here to get "nothing copied",
    // and again at the end for the tests that follow.
    SystemShell::ClearHistory();
    EXPECT_EQ(Run("expect-clipboard ЗОРБДЕНЬ\n"), 1);
    EXPECT_EQ(err.str(), "t.zvs:1: expect-clipboard ЗОРБДЕНЬ: expected \"ЗОРБДЕНЬ\", found nothing copied\n");
    SystemShell::SetClipboardText("первый");
    SystemShell::SetClipboardText("Зорб день");
    EXPECT_EQ(Run("expect-clipboard Зорб день\n"), 0) << err.str();
    // Letter case matters, and in the next check a text copied earlier no longer counts.
    EXPECT_EQ(Run("expect-clipboard зорб день\n"), 1);
    EXPECT_EQ(Run("expect-clipboard первый\n"), 1);
    SystemShell::ClearHistory();
}

TEST_F(RunnerTest, ProfileAndEventCommandsAreNotAvailableWithoutTheGamesHooks) {
    for (const char* line : {"expect-profile Gems 5\n", "set-profile BrawlersArray[9] true\n",
                             "expect-event shop_first\n", "expect-no-event shop_first\n"}) {
        // Without a probe even expect-no-event fails, so a script cannot pass merely because there
        // was nobody to ask.
        EXPECT_EQ(Run(line), 1) << line;
        EXPECT_NE(err.str().find("found not available"), std::string::npos) << err.str();
    }
}

struct FakeProfile : IProfileAccess {
    std::map<std::string, std::string> values{{"Gems", "5"}, {"BrawlersArray[9]", "false"}};
    static std::string Key(const ProfileProperty& p) {
        // An indexed property lives under one flat key: the name BrawlersArray with index 9 gives
        // "BrawlersArray[9]".
        return p.index ? p.name + "[" + std::to_string(*p.index) + "]" : p.name;
    }
    std::optional<std::string> Get(const ProfileProperty& p, std::string& error) override {
        const auto it = values.find(Key(p));
        if (it == values.end()) error = "no property " + Key(p);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    bool Set(const ProfileProperty& p, std::string_view value, std::string& error) override {
        // Checked first, because operator[] below would otherwise create the missing property.
        if (!values.contains(Key(p))) {
            error = "no property " + Key(p);
            return false;
        }
        values[Key(p)] = std::string(value);
        return true;
    }
};

struct FakeAnalytics : IAnalyticsProbe {
    // std::less<> lets find take the string_view as it is, without building a string.
    std::set<std::string, std::less<>> sent{"Vimuman_time: 3 minutes"};
    bool WasSent(std::string_view name) override { return sent.find(name) != sent.end(); }
};

TEST_F(RunnerTest, InstalledHooksServeIndexedProfilePropertiesAndEvents) {
    auto profile = std::make_shared<FakeProfile>();
    AutomationHooks::Get().SetProfileAccess(profile);
    AutomationHooks::Get().SetAnalyticsProbe(std::make_shared<FakeAnalytics>());
    // Values are compared by meaning, not spelling: True matches the stored "true", and 5.0
    // matches "5". An event name may hold a colon and spaces, up to the end of the line.
    EXPECT_EQ(Run("set-profile BrawlersArray[9] true\nexpect-profile BrawlersArray[9] True\nexpect-profile "
                  "Gems 5.0\n"
                  "expect-event Vimuman_time: 3 minutes\nexpect-no-event shop_first\n"),
              0)
        << err.str();
    EXPECT_EQ(profile->values["BrawlersArray[9]"], "true");
    EXPECT_EQ(Run("expect-profile Coins 1\n"), 1);
    // The words after "found" are the error text that Get filled in.
    EXPECT_EQ(err.str(), "t.zvs:1: expect-profile Coins 1: expected \"1\", found no property Coins\n");
    EXPECT_EQ(Run("expect-event shop_first\n"), 1);
    EXPECT_EQ(Run("set-profile Brawlers[x] 1\n"), 1);
}

TEST_F(RunnerTest, PathsPickAmongSameNamesAndTheFirstActiveWins) {
    Transform* c = GameObject::Find("Canvas")->transform();
    GameObject* a = GameObject::Create<RectTransform>("PanelA", c);
    GameObject* b = GameObject::Create<RectTransform>("PanelB", c);
    GameObject* inA = GameObject::Create<RectTransform>("Close", a->transform());
    GameObject* inB = GameObject::Create<RectTransform>("Close", b->transform());
    // A path may begin at any depth, so it need not start from Canvas.
    EXPECT_EQ(ObjectFinder::Find("PanelB/Close"), inB);
    EXPECT_EQ(ObjectFinder::Find("Canvas/PanelA/Close"), inA);
    // Both are active here, so the one under PanelA, which was created first, is found.
    EXPECT_EQ(ObjectFinder::Find("Close"), inA);
    a->SetActive(false);
    EXPECT_EQ(ObjectFinder::Find("Close"), inB);
    // The object's own flag is still on; switching off its parent is enough to hide it from the
    // search.
    EXPECT_EQ(ObjectFinder::Find("PanelA/Close"), nullptr);
    // Passing true admits inactive objects but does not loosen the path: PanelC below still
    // matches nothing.
    EXPECT_EQ(ObjectFinder::Find("PanelA/Close", true), inA);
    EXPECT_EQ(ObjectFinder::Find("PanelC/Close", true), nullptr);
}

}  // namespace
}  // namespace zv

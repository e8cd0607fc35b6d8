/*
 * Builds a small reward roulette and checks which multiplier its pointer gives, when the pointer
 * stops and when the menu buttons appear. RouletteSwing moves the pointer over sectors that each
 * carry a RouletteIndex, and the value of the sector beneath it reaches the Roulette and its
 * label. A press, GetMultiplyRewardIndex(), returns the current value and lets the pointer stop
 * shortly afterwards. The parts are wired together under an inactive panel, so a test can still
 * change them before Show() sets them going.
 */
#include "game/minigames/frame/Roulette.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFactory.h"
#include "game/minigames/frame/DeathMenuController.h"
#include "game/minigames/frame/RouletteIndex.h"
#include "game/minigames/frame/RoulettePointer.h"
#include "game/minigames/frame/RouletteSwing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Assets::Scripts::Games::DeathMenuController;
using Assets::Scripts::Games::Roulette::Roulette;
using Assets::Scripts::Games::Roulette::RouletteIndex;
using Assets::Scripts::Games::Roulette::RoulettePointer;
using Assets::Scripts::Games::Roulette::RouletteSwing;

// A 1000-pixel row of five sectors (x2 240, x3 200, x5 120, x3 200, x2 240) under a hidden panel,
// a pointer swinging 480 pixels either way from the middle, and the label it writes. The panel
// is shown by Show(), as the game-over menu shows its reward panel.
class RouletteTest : public ::testing::Test {
protected:
    RouletteTest() {
        engine.System<zv::UISystem>();
        zv::Prefs::SetInt("infoMiniGame1", 1);  // no help panel: time runs
        zv::GameObject* canvas = ui.CreateCanvas("Canvas");
        panel = zv::GameObject::Create<zv::RectTransform>("_deathMenuReward", canvas->transform());
        zv::UiFactory::Place(panel, {0.5f, 0.5f}, {0, 0}, {1080, 600});
        // Hidden before the roulette and the pointer are added, so that they start at Show(), when
        // the references between them are set.
        panel->SetActive(false);

        zv::GameObject* row = zv::GameObject::Create<zv::RectTransform>("_roulette", panel->transform());
        zv::UiFactory::Place(row, {0.5f, 0.5f}, {0, 0}, {1000, 100});
        roulette = row->AddComponent<Roulette>();
        const int values[] = {2, 3, 5, 3, 2};
        const float widths[] = {240, 200, 120, 200, 240};
        float left = 0;
        for (int i = 0; i < 5; ++i) {
            zv::GameObject* sector = zv::GameObject::Create<zv::RectTransform>("Sector", row->transform());
            auto* rect = zv::UiFactory::Rect(sector);
            // Anchored to the row's left edge and stretched over its height, with the pivot on the
            // sector's own left side, so the anchored x is where the sector begins and a height of
            // 0 means the full height of the row.
            rect->SetAnchors({0, 0}, {0, 1});
            rect->SetPivot({0, 0.5f});
            rect->SetAnchoredPosition({left, 0});
            rect->SetSizeDelta({widths[i], 0});
            sector->AddComponent<RouletteIndex>()->_index = values[i];
            // The sectors begin at 0, 240, 440, 560 and 760 and end at 1000, so they fill the row
            // without gaps or overlaps. Widths that no longer add up to 1000 would leave places
            // without a value.
            left += widths[i];
        }
        label = ui.CreateText(panel->transform(), "MultiplyRewardIndexText", "");
        roulette->_multiplyRewardIndexText.push_back(label);

        zv::GameObject* tip = zv::GameObject::Create<zv::RectTransform>("_pointer", row->transform());
        zv::UiFactory::Place(tip, {0.5f, 1.0f}, {0, 0}, {20, 40});
        swing = tip->AddComponent<RouletteSwing>();
        // From the middle at 500 the pointer reaches 20 and 980, so it turns inside the two outer
        // x2 sectors and does not leave the row.
        swing->amplitude = 480.0f;
        pointer = tip->AddComponent<RoulettePointer>();
        pointer->_roulette = roulette;
        roulette->_pointer = pointer;

        buttons = zv::GameObject::Create<zv::RectTransform>("_mainMenuButtonDeathMenu", canvas->transform());
        buttons->SetActive(false);
        auto* menu = zv::GameObject::Create("DeathMenuController")->AddComponent<DeathMenuController>();
        menu->_mainMenuButtonDeathMenu = buttons;
        pointer->_deathMenuController = menu;
    }

    void Show() { panel->SetActive(true); }
    float PointerX() const { return pointer->transform()->position().x; }
    // Frames until the value is `value`; false if it never comes within a sweep.
    bool RunUntilValue(int value) {
        // 200 frames are more than the 144 of a full period, so the pointer has passed over all
        // the sectors before the wait gives up.
        return engine.RunUntil([&] { return roulette->index() == value; }, 200);
    }

    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::UiFactory ui;
    zv::GameObject* panel;
    zv::GameObject* buttons;
    Roulette* roulette;
    RoulettePointer* pointer;
    RouletteSwing* swing;
    zv::Text* label;
};

// No frame is run between Show() and the checks: the value must be there at once, or a press as
// the panel opens would take 0. The swing begins at one of its ends, over an x2 sector.
TEST_F(RouletteTest, TheValueIsTheSectorUnderThePointerFromTheMomentItIsShown) {
    EXPECT_EQ(roulette->index(), 0);  // not shown yet
    Show();
    EXPECT_EQ(roulette->index(), 2);
    EXPECT_EQ(label->text(), "x2");
}

TEST_F(RouletteTest, ASweepEntersEverySectorInTurnAndBack) {
    Show();
    std::vector<int> entered{roulette->index()};
    for (int frame = 0; frame < 144; ++frame) {  // one period: 2.4 s
        engine.RunFrames(1);
        // Only changes are recorded. The far x2 sector therefore appears once, although the
        // pointer turns round inside it, and a period gives 2, then 3, 5, 3, 2 on the way out and
        // 3, 5, 3, 2 on the way back.
        if (roulette->index() != entered.back()) entered.push_back(roulette->index());
    }
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 5, 3, 2, 3, 5, 3, 2}));
}

TEST_F(RouletteTest, APressTakesTheValueAtThePressAndThePointerThenStopsForGood) {
    Show();
    ASSERT_TRUE(RunUntilValue(5));
    const int taken = roulette->GetMultiplyRewardIndex();
    EXPECT_EQ(taken, 5);
    engine.RunSeconds(0.1);
    // The pointer runs on for a moment after the press, so its resting place is read only once it
    // has stopped. The value shown there is read anew and not assumed to equal `taken`.
    ASSERT_TRUE(pointer->IsPointerStopped());
    const float stoppedAt = PointerX();
    const int shown = roulette->index();
    const std::string text = label->text();
    // One and a quarter periods, and not a whole number of them, after which a pointer still
    // swinging could be back at the same place and pass unnoticed.
    engine.RunSeconds(3.0);
    EXPECT_EQ(PointerX(), stoppedAt);
    EXPECT_EQ(roulette->index(), shown);
    EXPECT_EQ(label->text(), text);
    // A second press neither restarts the pointer nor moves the value.
    EXPECT_EQ(roulette->GetMultiplyRewardIndex(), shown);
    engine.RunSeconds(1.0);
    EXPECT_EQ(PointerX(), stoppedAt);
}

// The 3.9 and 4.1 seconds enclose the moment at which the buttons appear by themselves.
TEST_F(RouletteTest, TheMenuButtonsAppearFourSecondsAfterTheStartAndAgainWhenThePointerStops) {
    Show();
    engine.RunSeconds(3.9);
    EXPECT_FALSE(buttons->activeSelf());
    engine.RunSeconds(0.2);
    EXPECT_TRUE(buttons->activeSelf());

    // Hidden again by hand, so that their return can come only from the press. One frame after it
    // they are still hidden, because they wait for the pointer to stop.
    buttons->SetActive(false);
    roulette->GetMultiplyRewardIndex();
    engine.RunFrames(1);
    EXPECT_FALSE(buttons->activeSelf());
    engine.RunSeconds(0.1);
    EXPECT_TRUE(buttons->activeSelf());
}

// With no amplitude the pointer stays where it is put: 600 left of the middle, while the row ends
// at 500. No sector is entered, so the value keeps its initial 0 and the label stays empty.
TEST_F(RouletteTest, APressBeforeThePointerHasEnteredAnySectorGivesZero) {
    swing->amplitude = 0.0f;
    pointer->GetComponent<zv::RectTransform>()->SetAnchoredPosition({-600, 0});  // left of the row
    Show();
    engine.RunFrames(2);
    EXPECT_EQ(roulette->GetMultiplyRewardIndex(), 0);
    EXPECT_EQ(label->text(), "");
}

}  // namespace

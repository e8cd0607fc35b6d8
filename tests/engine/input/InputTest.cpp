/*
 * Feeds raw key, pointer and text events into the input system, steps the engine and reads back
 * the state that game code would poll. Events are fed before the frame that is to show them, so
 * the order is feed, step, check. Press and release edges last for that one frame, while held
 * state lasts until the release. Touches, mouse button 0, the smoothed axes and the desktop tilt
 * are all derived from these same events.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

class InputTest : public ::testing::Test {
protected:
    Engine engine;
    // Members are initialised in the order they are declared, so engine has to stay above this
    // reference, which is taken from it.
    Input& input = engine.System<Input>();

    void Frame() { engine.RunFrames(1); }
};

TEST_F(InputTest, KeyDownAndUpLastOneFrameWhileHeldLasts) {
    input.FeedKeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    input.FeedKeyDown(KeyCode::Escape, true);  // auto-repeat is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    input.FeedKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, KeyNamesRoundTripAndAliasesResolve) {
    // Value 0 is left out of the round trip, and Count is the bound, not a key.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const auto key = static_cast<KeyCode>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    const std::pair<const char*, KeyCode> aliases[] = {{"enter", KeyCode::Return},
                                                       {"Esc", KeyCode::Escape},
                                                       {"LEFT", KeyCode::LeftArrow},
                                                       {"7", KeyCode::Alpha7},
                                                       {"space", KeyCode::Space}};
    for (const auto& [name, key] : aliases) EXPECT_EQ(KeyFromName(name), key) << name;
    // Unknown and empty names give an empty result, not some default key.
    EXPECT_FALSE(KeyFromName("Foo"));
    EXPECT_FALSE(KeyFromName(""));
}

TEST_F(InputTest, HorizontalAxisEasesTowardsTheKeysAndSnapsOnReversal) {
    input.FeedKeyDown(KeyCode::D);
    engine.RunFrames(10);  // 10 frames of 1/60 s at 3 units a second
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-4f);  // desktop tilt follows the keys
    input.FeedKeyUp(KeyCode::D);
    input.FeedKeyDown(KeyCode::LeftArrow);
    Frame();
    // On reversal the old 0.5 is dropped to zero first, then one frame moves the axis by 3 / 60 =
    // 0.05 the other way. Without the snap it would still be at 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(Input::accelerationGiven());
    // The override replaces the tilt taken from the keys and shows at once, without a frame in
    // between; nullopt takes it away again.
    input.SetAccelerationOverride(Vector3{0.25f, -0.9f, 0.1f});
    EXPECT_EQ(Input::acceleration(), (Vector3{0.25f, -0.9f, 0.1f}));
    EXPECT_TRUE(Input::accelerationGiven());
    input.SetAccelerationOverride(std::nullopt);
    EXPECT_FALSE(Input::accelerationGiven());
}

TEST_F(InputTest, FirstFingerIsATouchAndMouseButtonZero) {
    input.FeedPointer(0, PointerPhase::Down, {100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    Frame();
    // No pointer event was fed for this frame, so a finger that is still down counts as
    // stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.FeedPointer(0, PointerPhase::Move, {130, 190});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    input.FeedPointer(0, PointerPhase::Up, {130, 190});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch could still be read during the frame of its release; it leaves the list one
    // frame later.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameKeepBothEdgesAndTheirOrder) {
    input.FeedPointer(Input::kMouseId, PointerPhase::Down, {10, 10});
    input.FeedPointer(Input::kMouseId, PointerPhase::Up, {10, 10});
    input.FeedText("Ж");
    input.FeedKeyDown(KeyCode::Backspace);
    // All four events fall into this one frame. Looking only at the final button state would lose
    // the click, so both edges are reported although the button is no longer held.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse is not a finger
    ASSERT_EQ(input.PointerSamples().size(), 2u);
    EXPECT_EQ(input.PointerSamples()[0].phase, PointerPhase::Down);
    // Text and editing keys share one list in order of arrival, so a reader can apply the
    // Backspace after the letter. inputString carries the text alone.
    ASSERT_EQ(input.TextEdits().size(), 2u);
    EXPECT_EQ(input.TextEdits()[0].text, "Ж");
    EXPECT_EQ(input.TextEdits()[1].key, KeyCode::Backspace);
    EXPECT_EQ(Input::inputString(), "Ж");
    Frame();
    EXPECT_TRUE(input.TextEdits().empty());
}

}  // namespace
}  // namespace zv

/*
 * Feeds keys, pointer phases and accelerometer readings to the engine's input and checks what the
 * mini-games get from them: an action, a direction, a swipe, a held position in the world,
 * steering and tilt. Key and pointer events are fed first and a frame is run after them, because
 * the controls are asked about the current frame. A real canvas with a button lies over the field,
 * so that a press on a control can be told from a press on the game. SwipeTracker remembers the
 * press it is following, so it is updated after each pointer step, while the other controls are
 * static calls.
 */
#include "game/minigames/frame/MiniGameControls.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Assets::Scripts::Games::MiniGameControls;
using Assets::Scripts::Games::SwipeTracker;
using zv::Input;
using zv::KeyCode;
using zv::PointerPhase;
using zv::Vector2;

// A field seen by a camera of half-height 10 centred on the origin, and a button in the top right
// corner of the screen, as the pause button sits over a game.
class MiniGameControlsTest : public ::testing::Test {
protected:
    MiniGameControlsTest() {
        engine.System<zv::UISystem>();
        camera = zv::GameObject::Create("Main Camera")->AddComponent<zv::Camera>();
        camera->SetOrthographicSize(10.0f);
        zv::GameObject* canvas = ui.CreateCanvas("Canvas");
        zv::Button* button = ui.CreateButton(canvas->transform(), "PauseButtonOn", "II");
        // The button is 120 pixels square and its corner is placed half of that, 60 pixels, below
        // and left of kButton, so a press at kButton lands in its middle.
        zv::UiFactory::Place(button->gameObject(), {0, 0}, kButton - Vector2{60, 60}, {120, 120});
        engine.RunFrames(1);
    }
    // Down and up arrive before the same frame, so the frame sees a press although the key is no
    // longer held after it. Tests that need a held key feed the down event themselves.
    void Key(KeyCode key) {
        Input::Get().FeedKeyDown(key);
        Input::Get().FeedKeyUp(key);
        engine.RunFrames(1);
    }
    // Feeds one phase of the first finger and runs a frame, so that two phases never share a frame
    // here.
    void Pointer(PointerPhase phase, Vector2 at) {
        Input::Get().FeedPointer(0, phase, at);
        engine.RunFrames(1);
    }

    // Positions are in screen pixels with y growing upwards.
    static constexpr Vector2 kButton{1000, 1840};
    static constexpr Vector2 kField{540, 960};  // the screen's centre: the world origin
    zv::Engine engine{zv::EngineConfig{.seed = 1}};
    zv::UiFactory ui;
    zv::Camera* camera = nullptr;
};

TEST_F(MiniGameControlsTest, TheActionIsSpaceUpWOrAPressOnTheFieldButNeverAPressOnAControl) {
    for (KeyCode key : {KeyCode::Space, KeyCode::UpArrow, KeyCode::W}) {
        Key(key);
        EXPECT_TRUE(MiniGameControls::ActionPressed()) << zv::KeyName(key);
        // The next frame brings no new event, so the action has to be gone: one press makes one
        // jump, however long the game goes on asking.
        engine.RunFrames(1);
        EXPECT_FALSE(MiniGameControls::ActionPressed()) << "one frame only";
    }
    Key(KeyCode::DownArrow);
    EXPECT_FALSE(MiniGameControls::ActionPressed());

    Pointer(PointerPhase::Down, kField);
    EXPECT_TRUE(MiniGameControls::ActionPressed());
    Pointer(PointerPhase::Up, kField);
    Pointer(PointerPhase::Down, kButton);
    EXPECT_FALSE(MiniGameControls::ActionPressed());
    Pointer(PointerPhase::Up, kButton);
}

// Up is positive y. A key that is no direction, such as Space, gives the zero vector, so callers
// have to test for zero.
TEST_F(MiniGameControlsTest, DirectionKeysGiveUnitDirections) {
    const struct {
        KeyCode key;
        Vector2 direction;
    } cases[] = {{KeyCode::UpArrow, {0, 1}},    {KeyCode::W, {0, 1}},          {KeyCode::DownArrow, {0, -1}},
                 {KeyCode::S, {0, -1}},         {KeyCode::LeftArrow, {-1, 0}}, {KeyCode::A, {-1, 0}},
                 {KeyCode::RightArrow, {1, 0}}, {KeyCode::D, {1, 0}},          {KeyCode::Space, {0, 0}}};
    for (const auto& c : cases) {
        Key(c.key);
        EXPECT_EQ(MiniGameControls::DirectionPressed(), c.direction) << zv::KeyName(c.key);
    }
}

// The larger axis decides and its sign is kept: (-3, 1) goes left. On equal axes the vertical one
// wins, so (1, 1) goes up and (2, -2) goes down. No movement gives the zero vector.
TEST_F(MiniGameControlsTest, ASwipeTakesTheLargerAxisOfItsFirstMovementOncePerPress) {
    const struct {
        Vector2 movement, direction;
    } cases[] = {
        {{3, 1}, {1, 0}}, {{-3, 1}, {-1, 0}}, {{1, 1}, {0, 1}}, {{2, -2}, {0, -1}}, {{0, 0}, {0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(MiniGameControls::SwipeDirection(c.movement), c.direction)
            << c.movement.x << "," << c.movement.y;

    SwipeTracker swipe;
    std::vector<Vector2> seen;
    // The tracker is updated after every phase, including those that should give nothing, as a
    // game would do each frame; it returns a value only when a swipe is recognised.
    auto step = [&](PointerPhase phase, Vector2 at) {
        Pointer(phase, at);
        if (auto d = swipe.Update()) seen.push_back(*d);
    };
    step(PointerPhase::Down, kField);
    step(PointerPhase::Move, kField);  // no movement yet
    step(PointerPhase::Move, kField + Vector2{0, -5});
    step(PointerPhase::Move, kField + Vector2{80, -5});  // the swipe was down already
    step(PointerPhase::Up, kField + Vector2{80, -5});
    step(PointerPhase::Down, kButton);  // a press on a control is no swipe
    step(PointerPhase::Move, kButton + Vector2{-50, 0});
    step(PointerPhase::Up, kButton + Vector2{-50, 0});
    // The first press gives one swipe, down, from the move to (0, -5). The later 80 pixels to the
    // right belong to the same press and add nothing, and the press that began on the button gives
    // none even when it is dragged off.
    EXPECT_EQ(seen, (std::vector<Vector2>{{0, -1}}));
}

TEST_F(MiniGameControlsTest, TheHeldPointerIsInWorldUnitsOverTheFieldOnly) {
    EXPECT_FALSE(MiniGameControls::PointerWorld(*camera));
    Pointer(PointerPhase::Down, kField + Vector2{0, 96});  // 96 pixels = 1 unit at half-height 10
    const std::optional<Vector2> held = MiniGameControls::PointerWorld(*camera);
    // The result is empty when no pointer is held on the field, so it is checked before it is
    // read.
    ASSERT_TRUE(held);
    EXPECT_NEAR(held->x, 0.0f, 1e-4f);
    EXPECT_NEAR(held->y, 1.0f, 1e-4f);
    Pointer(PointerPhase::Up, kField);
    EXPECT_FALSE(MiniGameControls::PointerWorld(*camera));
}

TEST_F(MiniGameControlsTest, SteeringFollowsTheTiltKeysAndAGivenAccelerometer) {
    Input::Get().FeedKeyDown(KeyCode::RightArrow);
    // The key axis is smoothed and needs some frames to build up: 30 frames bring it past 0.9, and
    // later from the right over to beyond -0.9 on the left.
    engine.RunFrames(30);
    EXPECT_GT(MiniGameControls::Steering(), 0.9f);
    Input::Get().FeedKeyUp(KeyCode::RightArrow);
    Input::Get().FeedKeyDown(KeyCode::A);
    engine.RunFrames(30);
    EXPECT_LT(MiniGameControls::Steering(), -0.9f);
    Input::Get().FeedKeyUp(KeyCode::A);
    Input::Get().SetAccelerationOverride(zv::Vector3{3.0f, -1.0f, 0.0f});
    // The reading counts without another frame. Steering is held within -1 and 1, so 3.0 becomes
    // 1.0, while -0.25 passes unchanged.
    EXPECT_EQ(MiniGameControls::Steering(), 1.0f);
    Input::Get().SetAccelerationOverride(zv::Vector3{-0.25f, -1.0f, 0.0f});
    EXPECT_EQ(MiniGameControls::Steering(), -0.25f);
}

TEST_F(MiniGameControlsTest, TiltIsTheHeldKeysAtTheLimitOrTheGivenAccelerometerWithinIt) {
    Input::Get().FeedKeyDown(KeyCode::D);
    engine.RunFrames(1);
    // One frame is enough for the full limit, because the tilt looks at whether a key is held and
    // not at the smoothed axis that Steering() uses.
    EXPECT_EQ(MiniGameControls::Tilt(0.4f), 0.4f);
    engine.RunFrames(30);
    Input::Get().FeedKeyUp(KeyCode::D);
    engine.RunFrames(1);
    // Let go, the keys tilt nothing, although the smoothed axis has not come back to rest yet.
    EXPECT_GT(MiniGameControls::Steering(), 0.0f);
    EXPECT_EQ(MiniGameControls::Tilt(0.4f), 0.0f);
    // This key is not let go again, so the readings below are taken against keys that would give
    // -0.4.
    Input::Get().FeedKeyDown(KeyCode::LeftArrow);
    engine.RunFrames(1);
    EXPECT_EQ(MiniGameControls::Tilt(0.4f), -0.4f);
    // A given reading wins over the keys, held within the limit.
    Input::Get().SetAccelerationOverride(zv::Vector3{0.25f, -1.0f, 0.0f});
    EXPECT_EQ(MiniGameControls::Tilt(0.4f), 0.25f);
    Input::Get().SetAccelerationOverride(zv::Vector3{-0.9f, -1.0f, 0.0f});
    EXPECT_EQ(MiniGameControls::Tilt(0.4f), -0.4f);
}

}  // namespace

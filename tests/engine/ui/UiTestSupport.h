#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::test {

// An engine with a canvas, and fingers: pointer events go through Input and the event system
// exactly as the window's would.
class UiTest : public ::testing::Test {
public:
    UiTest() : canvas(ui.CreateCanvas("Canvas")) {}
    ~UiTest() override { engine.Shutdown(); }

    void Frame(int n = 1) { engine.RunFrames(n); }
    void Press(Vector2 p, int finger = 0) {
        Input::Get().FeedPointer(finger, PointerPhase::Down, p);
        Frame();
    }
    void Move(Vector2 p, int finger = 0) {
        Input::Get().FeedPointer(finger, PointerPhase::Move, p);
        Frame();
    }
    void Release(Vector2 p, int finger = 0) {
        Input::Get().FeedPointer(finger, PointerPhase::Up, p);
        Frame();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
    static Vector2 Centre(GameObject* o) {
        const auto* rt = UiFactory::Rect(o);
        UISystem::Get().UpdateLayout();
        return rt->TransformPoint(rt->rect().center()).xy();
    }
    // A button that records its clicks in `clicked` under its name.
    Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        Button* b = ui.CreateButton(parent != nullptr ? parent : canvas->transform(), name, name);
        UiFactory::Place(b->gameObject(), {0, 0}, centre - size * 0.5f, size);
        b->onClick.Add([this, name] { clicked.push_back(name); });
        return b;
    }

    std::vector<std::string> clicked;  // before the engine: handlers may write it until it shuts down
    Engine engine;
    UiFactory ui;
    GameObject* canvas;
};

}  // namespace zv::test

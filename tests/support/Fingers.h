#pragma once

#include "engine/automation/CommandTable.h"
#include "engine/automation/ElementChecks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>

namespace zv::test {

// A finger's press and release on the element `path` (a name, or parent/child), each followed by
// a frame, as the script command `click` does: it fails, saying why, when the element is hidden,
// not interactable, off the screen, clipped by a mask or covered by another element.
inline ::testing::AssertionResult Tap(Engine& engine, const std::string& path) {
    CommandResult failure;
    Vector2 centre;
    if (ElementChecks::Clickable(path, centre, failure) == nullptr)
        return ::testing::AssertionFailure()
               << "tap " << path << ": expected " << failure.expected << ", found " << failure.found;
    ElementChecks::Tap([&engine] { engine.RunFrames(1); }, centre);
    return ::testing::AssertionSuccess();
}

// A finger dragged from the centre of the element `path` by (dx, dy) reference pixels, as the
// script command `drag` does; it fails, saying why, when the element cannot be reached.
inline ::testing::AssertionResult Drag(Engine& engine, const std::string& path, float dx, float dy) {
    CommandResult failure;
    Vector2 from;
    GameObject* element = ElementChecks::FindActive(path, failure);
    if (element == nullptr || !ElementChecks::Reachable(*element, path, from, failure))
        return ::testing::AssertionFailure()
               << "drag " << path << ": expected " << failure.expected << ", found " << failure.found;
    ElementChecks::Drag([&engine] { engine.RunFrames(1); }, from, {dx, dy});
    return ::testing::AssertionSuccess();
}

// Text typed into the text field `path` as the script command `type` does: a finger gives the
// field the focus when it has not, then the text goes in at the caret and a frame runs.
inline ::testing::AssertionResult Type(Engine& engine, const std::string& path, const std::string& text) {
    CommandResult failure;
    Vector2 centre;
    GameObject* element = ElementChecks::Clickable(path, centre, failure);
    if (element == nullptr)
        return ::testing::AssertionFailure()
               << "type " << path << ": expected " << failure.expected << ", found " << failure.found;
    auto* field = element->GetComponent<InputField>();
    if (field == nullptr) return ::testing::AssertionFailure() << "type " << path << ": not a text field";
    if (!field->isFocused()) ElementChecks::Tap([&engine] { engine.RunFrames(1); }, centre);
    Input::Get().FeedText(text);
    engine.RunFrames(1);
    return ::testing::AssertionSuccess();
}

// A key held down, then let go, each followed by a frame, as the script commands `key-down` and
// `key-up` do; Key does both.
inline void Hold(Engine& engine, KeyCode key) {
    Input::Get().FeedKeyDown(key);
    engine.RunFrames(1);
}
inline void Release(Engine& engine, KeyCode key) {
    Input::Get().FeedKeyUp(key);
    engine.RunFrames(1);
}
inline void Key(Engine& engine, KeyCode key) {
    Hold(engine, key);
    Release(engine, key);
}

}  // namespace zv::test

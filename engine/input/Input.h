#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class PointerPhase { Down, Move, Up, Cancel };

// One step of a pointer in this frame, in the order it happened: the UI's event system replays
// them, so a press and a release in the same frame still make a click.
struct PointerSample {
    int id = 0;  // Input::kMouseId for the mouse, 0.. for fingers
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;  // reference pixels from the bottom-left corner
};

// What the focused text field receives, in order: typed text or an editing key (repeats included).
struct TextEdit {
    std::string text;             // UTF-8; empty for a key
    KeyCode key = KeyCode::None;  // None for text
    bool control = false;         // a Control key was held
};

// Keyboard, pointer, touch and accelerometer state of the running engine, as games poll it.
// Events are fed between frames (by the window, or by the automation driver) and take effect at
// the start of the next frame, so GetKeyDown holds for exactly one frame.
class Input : public EngineSystem {
public:
    static constexpr int kMouseId = -1;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // "Horizontal" (arrows, A/D) and "Vertical" (arrows, W/S): −1 to 1. GetAxis moves smoothly
    // towards the keys (3 units a second, snapping to 0 on reversal); GetAxisRaw is −1, 0 or 1.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // Mouse buttons 0 (left), 1 (right), 2 (middle). The first finger also acts as button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    // Device acceleration in g. On the desktop x follows the "Horizontal" axis (tilting with the
    // keys) and y is −1 (held upright); a script may set it.
    static Vector3 acceleration();
    // Whether a device or a script gives the accelerometer's reading; when not, acceleration() is
    // the desktop's tilt from the keys.
    static bool accelerationGiven();
    // Text typed this frame (UTF-8).
    static std::string inputString();

    static Input& Get();

    // ---- engine side ----
    const std::vector<PointerSample>& PointerSamples() const { return samples_; }
    const std::vector<TextEdit>& TextEdits() const { return textEdits_; }
    Vector2 ScrollPosition() const { return scrollPosition_; }

    void FeedKeyDown(KeyCode key, bool repeat = false, bool control = false);
    void FeedKeyUp(KeyCode key);
    void FeedText(std::string utf8);
    // A pointer step. The mouse moves with id kMouseId and presses with button 0; fingers have ids.
    void FeedPointer(int id, PointerPhase phase, Vector2 position);
    void FeedMouseButton(int button, bool down, Vector2 position);
    void FeedScroll(Vector2 delta);
    void SetAccelerationOverride(std::optional<Vector3> value) { accelerationOverride_ = value; }
    // Called at the start of every frame to deliver device events (the window's event pump).
    void SetEventSource(std::function<void(Input&)> source) { source_ = std::move(source); }
    // Whether a text field wants text: the window turns the system's text input on and off.
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool TextInputWanted() const { return textInputWanted_; }

    void OnInput() override;

private:
    struct Event {
        enum class Kind { KeyDown, KeyRepeat, KeyUp, Text, Pointer, MouseButton, Scroll } kind;
        KeyCode key = KeyCode::None;
        bool flag = false;  // control held (keys), button down (mouse buttons)
        int id = 0;         // pointer id or mouse button
        PointerPhase phase = PointerPhase::Down;
        Vector2 position;
        std::string text;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static constexpr int kButtons = 3;

    void BeginFrame();
    void Apply(const Event& e);
    void ApplyPointer(const Event& e);
    void ApplyButton(int button, bool down);
    void UpdateAxes(float dt);
    float RawAxis(std::string_view axis) const;

    std::vector<Event> queued_;
    std::function<void(Input&)> source_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    std::array<bool, kButtons> buttonHeld_{};
    std::array<bool, kButtons> buttonDown_{};
    std::array<bool, kButtons> buttonUp_{};
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    Vector2 scrollPosition_;
    std::map<int, Touch> touches_;
    std::vector<PointerSample> samples_;
    std::vector<TextEdit> textEdits_;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    std::optional<Vector3> accelerationOverride_;
    bool textInputWanted_ = false;
};

}  // namespace zv

/*
 * Turns queued device events into the per-frame input state that games poll. The Feed functions
 * only append to a queue; OnInput clears last frame's one-frame state, lets the event source feed
 * more, applies the queue in order and then moves the smoothed axes. Held keys, held buttons, the
 * pointer position and live touches carry over between frames, while down and up flags, samples,
 * text edits and scrolling last for one. The static getters read this state from the running
 * engine's Input.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <cmath>

namespace zv {
namespace {

// From rest to a full 1 takes a third of a second.
constexpr float kAxisSpeed = 3.0f;  // units a second, towards the keys and back to rest

bool ValidButton(int button) {
    return button >= 0 && button < 3;
}

// The result indexes the key arrays without a bounds check, so a key must be below KeyCode::Count.
size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

}  // namespace

Input& Input::Get() {
    return Engine::Current().System<Input>();
}

bool Input::GetKey(KeyCode key) {
    return Get().held_[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Get().down_[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Get().up_[Index(key)];
}

// Counts mouse buttons as well as keys, and so also a tap of the first finger, which presses
// button 0.
bool Input::anyKeyDown() {
    const Input& in = Get();
    for (bool d : in.down_)
        if (d) return true;
    for (bool d : in.buttonDown_)
        if (d) return true;
    return false;
}

float Input::GetAxisRaw(std::string_view axis) {
    return Get().RawAxis(axis);
}

float Input::GetAxis(std::string_view axis) {
    const Input& in = Get();
    if (axis == "Horizontal") return in.horizontal_;
    if (axis == "Vertical") return in.vertical_;
    return 0.0f;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Get().buttonHeld_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Get().buttonDown_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Get().buttonUp_[static_cast<size_t>(button)];
}
Vector2 Input::mousePosition() {
    return Get().mousePosition_;
}
Vector2 Input::mouseScrollDelta() {
    return Get().scrollDelta_;
}
int Input::touchCount() {
    return static_cast<int>(Get().touches_.size());
}

// The index is a position in the map, which is ordered by finger id, and not the id itself. With
// fingers 0 and 2 down, index 1 gives finger 2. An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    const Input& in = Get();
    int i = 0;
    for (const auto& [id, touch] : in.touches_) {
        if (i++ == index) return touch;
    }
    return {};
}

// An override replaces the whole vector, not just x.
Vector3 Input::acceleration() {
    const Input& in = Get();
    if (in.accelerationOverride_) return *in.accelerationOverride_;
    return {in.horizontal_, -1.0f, 0.0f};
}

bool Input::accelerationGiven() {
    return Get().accelerationOverride_.has_value();
}

std::string Input::inputString() {
    std::string out;
    for (const TextEdit& e : Get().textEdits_) out += e.text;
    return out;
}

// ---- feeding ----

void Input::FeedKeyDown(KeyCode key, bool repeat, bool control) {
    if (key == KeyCode::None) return;
    queued_.push_back(
        {.kind = repeat ? Event::Kind::KeyRepeat : Event::Kind::KeyDown, .key = key, .flag = control});
}

void Input::FeedKeyUp(KeyCode key) {
    if (key != KeyCode::None) queued_.push_back({.kind = Event::Kind::KeyUp, .key = key});
}

void Input::FeedText(std::string utf8) {
    if (!utf8.empty()) queued_.push_back({.kind = Event::Kind::Text, .text = std::move(utf8)});
}

void Input::FeedPointer(int id, PointerPhase phase, Vector2 position) {
    queued_.push_back({.kind = Event::Kind::Pointer, .id = id, .phase = phase, .position = position});
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    if (!ValidButton(button)) return;
    // Button 0 travels as a pointer step, so it also leaves a sample for the UI and moves the
    // pointer. The other buttons only change their button state.
    if (button == 0) {
        FeedPointer(kMouseId, down ? PointerPhase::Down : PointerPhase::Up, position);
        return;
    }
    queued_.push_back({.kind = Event::Kind::MouseButton, .flag = down, .id = button, .position = position});
}

void Input::FeedScroll(Vector2 delta) {
    queued_.push_back({.kind = Event::Kind::Scroll, .position = delta});
}

// ---- frame ----

void Input::OnInput() {
    // Must come before the events are applied, or it would wipe the flags they set.
    BeginFrame();
    if (source_) source_(*this);
    // Index loop: applying never queues, but the source may have queued many.
    for (size_t i = 0; i < queued_.size(); ++i) Apply(queued_[i]);
    queued_.clear();
    // Runs after the events so that the axes see this frame's keys. Unscaled time keeps them
    // moving while timeScale is 0.
    UpdateAxes(Time::unscaledDeltaTime());
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    samples_.clear();
    textEdits_.clear();
    scrollDelta_ = {};
    // An ended touch stays listed for the frame in which it ended, so games can see that phase,
    // and goes at the start of the next.
    std::erase_if(touches_, [](const auto& entry) {
        return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
    });
    for (auto& [id, touch] : touches_) {
        // Assume no movement; an event applied later in this frame changes it to Moved or to an
        // end phase.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

void Input::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::KeyDown:
            // The flag is set only on the change from released to held, so a second key-down
            // without a key-up is not a new press. A press and release in one frame leave both
            // down and up set and held false.
            if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
            held_[Index(e.key)] = true;
            textEdits_.push_back({.key = e.key, .control = e.flag});
            break;
        case Event::Kind::KeyRepeat:
            // Repeats reach text fields, for example to go on deleting, but leave the key flags
            // alone.
            textEdits_.push_back({.key = e.key, .control = e.flag});
            break;
        case Event::Kind::KeyUp:
            if (held_[Index(e.key)]) up_[Index(e.key)] = true;
            held_[Index(e.key)] = false;
            break;
        case Event::Kind::Text:
            textEdits_.push_back({.text = e.text});
            break;
        case Event::Kind::Pointer:
            ApplyPointer(e);
            break;
        case Event::Kind::MouseButton:
            ApplyButton(e.id, e.flag);
            break;
        case Event::Kind::Scroll:
            // Several scroll events in one frame add up. The pointer position is noted as it was
            // at the last of them, since later events may still move it.
            scrollDelta_ += e.position;
            scrollPosition_ = mousePosition_;
            break;
    }
}

void Input::ApplyPointer(const Event& e) {
    samples_.push_back({e.id, e.phase, e.position});
    // The mouse and the first finger drive button 0, as touch screens emulate a mouse.
    if (e.id == kMouseId || e.id == 0) {
        // The position is updated before the button, so a press is seen where it happened.
        mousePosition_ = e.position;
        if (e.phase == PointerPhase::Down) ApplyButton(0, true);
        if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) ApplyButton(0, false);
    }
    // The mouse never appears among the touches.
    if (e.id == kMouseId) return;
    if (e.phase == PointerPhase::Down) {
        touches_[e.id] = Touch{e.id, e.position, {}, TouchPhase::Began};
        return;
    }
    auto it = touches_.find(e.id);
    // A step for a finger without a recorded press is ignored here, though its sample was already
    // stored.
    if (it == touches_.end()) return;
    Touch& t = it->second;
    // Adds to the delta, so several moves in one frame sum up: from x 10 to 14 to 20 gives 10.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    // A finger that lands and moves in the same frame stays Began, so the start isn't hidden.
    // Lifting overrides it: a tap within one frame shows only as Ended.
    if (e.phase == PointerPhase::Up) {
        t.phase = TouchPhase::Ended;
    } else if (e.phase == PointerPhase::Cancel) {
        t.phase = TouchPhase::Canceled;
    } else if (t.phase != TouchPhase::Began) {
        t.phase = TouchPhase::Moved;
    }
}

// Only a change of state raises a flag. The mouse and finger 0 share button 0, so a release by
// either one lets it go.
void Input::ApplyButton(int button, bool down) {
    const auto b = static_cast<size_t>(button);
    if (down && !buttonHeld_[b]) buttonDown_[b] = true;
    if (!down && buttonHeld_[b]) buttonUp_[b] = true;
    buttonHeld_[b] = down;
}

// Opposite keys held together cancel out to 0, and an unknown axis name gives 0.
float Input::RawAxis(std::string_view axis) const {
    auto held = [this](KeyCode a, KeyCode b) { return held_[Index(a)] || held_[Index(b)]; };
    if (axis == "Horizontal") {
        return (held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) -
               (held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
    }
    if (axis == "Vertical") {
        return (held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) -
               (held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
    }
    return 0.0f;
}

void Input::UpdateAxes(float dt) {
    // With dt 0.1 the value moves by about 0.3. From -0.6 towards 1 it first snaps to 0 and then
    // reaches 0.3; with no key held the target is 0, so it glides from -0.6 to -0.3 without a
    // snap.
    auto step = [dt](float current, float target) {
        if (target != 0.0f && current * target < 0.0f) current = 0.0f;  // snap on reversal
        return Mathf::MoveTowards(current, target, kAxisSpeed * dt);
    };
    horizontal_ = step(horizontal_, RawAxis("Horizontal"));
    vertical_ = step(vertical_, RawAxis("Vertical"));
}

}  // namespace zv

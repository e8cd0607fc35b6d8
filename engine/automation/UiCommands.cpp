// Script commands that drive and inspect the UI: click, type, key, drag and the expectations on
// objects.
#include "engine/automation/CommandTable.h"
#include "engine/automation/ElementChecks.h"
#include "engine/automation/ObjectFinder.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ValueText.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

namespace zv {
namespace {

using R = CommandResult;

// One frame of the runner, as the taps run them.
std::function<void()> OneFrame(ScriptRunner& runner) {
    // Holds the runner by reference, so the function must not outlive it. Going through Frames
    // keeps the runner's own tick and its stop on quit in force during taps and drags.
    return [&runner] { runner.Frames(1); };
}

R Click(ScriptRunner& runner, const ScriptLine& line) {
    R failure;
    Vector2 centre;
    // Clickable reports in two ways: null with failure filled in, or an object with centre set.
    // The centre is therefore used only past this check.
    if (ElementChecks::Clickable(line.args[0], centre, failure) == nullptr) return failure;
    ElementChecks::Tap(OneFrame(runner), centre);
    return R::Pass();
}

R Type(ScriptRunner& runner, const ScriptLine& line) {
    R failure;
    GameObject* o = ElementChecks::FindActive(line.args[0], failure);
    if (o == nullptr) return failure;
    auto* field = o->GetComponent<InputField>();
    if (field == nullptr) return R::Fail("a text field " + line.args[0], "none");
    // Checked before any input is sent, so a disabled field is named as the cause instead of
    // showing up later as a missing focus.
    if (!field->IsInteractable()) return R::Fail(line.args[0] + " interactable", "not interactable");
    // A field that already has focus is not tapped again, so a second type command on it goes
    // straight to feeding its text.
    if (!field->isFocused()) {
        Vector2 centre;
        if (!ElementChecks::Reachable(*o, line.args[0], centre, failure)) return failure;
        ElementChecks::Tap(OneFrame(runner), centre);
        // The tap has run frames by now, so focus is read again to see whether it really reached
        // the field.
        if (!field->isFocused()) return R::Fail(line.args[0] + " focused", "not focused");
    }
    // The text goes to Input and not to the field itself, which is why focus had to be certain
    // first. The frame after it lets the engine handle the text before the next command looks at
    // the result.
    Input::Get().FeedText(line.TextAfter(1));
    runner.Frames(1);
    return R::Pass();
}

// Serves key, key-down and key-up through the two flags. With both set, press and release are fed
// a frame apart, so one frame runs with the key down; key therefore takes two frames and the
// others one.
R Key(ScriptRunner& runner, const ScriptLine& line, bool down, bool up) {
    const auto key = KeyFromName(line.args[0]);
    if (!key) return R::Fail("a key name", "'" + line.args[0] + "'");
    // With down alone no release is fed, so a script holds a key across other commands by ending
    // with key-up.
    if (down) {
        Input::Get().FeedKeyDown(*key);
        runner.Frames(1);
    }
    if (up) {
        Input::Get().FeedKeyUp(*key);
        runner.Frames(1);
    }
    return R::Pass();
}

R Drag(ScriptRunner& runner, const ScriptLine& line) {
    double dx = 0, dy = 0;
    // Both distances are checked before the object is looked up, so a bad number fails without any
    // input being sent.
    if (!ValueText::ParseNumber(line.args[1], dx) || !ValueText::ParseNumber(line.args[2], dy))
        return R::Fail("numbers DX DY", line.args[1] + " " + line.args[2]);
    R failure;
    GameObject* o = ElementChecks::FindActive(line.args[0], failure);
    Vector2 from;
    // The null test must come first, since Reachable is given *o. Whichever check fails has filled
    // in failure.
    if (o == nullptr || !ElementChecks::Reachable(*o, line.args[0], from, failure)) return failure;
    ElementChecks::Drag(OneFrame(runner), from, {static_cast<float>(dx), static_cast<float>(dy)});
    return R::Pass();
}

R ExpectActive(ScriptRunner&, const ScriptLine& line) {
    R failure;
    return ElementChecks::FindActive(line.args[0], failure) != nullptr ? R::Pass() : failure;
}

R ExpectInactive(ScriptRunner&, const ScriptLine& line) {
    // An object found by the ordinary search is showing, so the expectation fails.
    if (ObjectFinder::Find(line.args[0]) != nullptr) return R::Fail(line.args[0] + " hidden", "shown");
    // The second search takes in inactive objects too. It makes a misspelt name fail instead of
    // passing as hidden.
    if (ObjectFinder::Find(line.args[0], true) == nullptr)
        return R::Fail("an object " + line.args[0], "none");
    return R::Pass();
}

R ExpectCount(ScriptRunner&, const ScriptLine& line) {
    int wanted = 0;
    // Zero is accepted, so a script can state that no such object exists. A negative count is
    // refused as a bad argument, since no search could meet it.
    if (!ValueText::ParseInt(line.args[1], wanted) || wanted < 0)
        return R::Fail("an object count (0 or more)", line.args[1]);
    const int found = ObjectFinder::Count(line.args[0]);
    if (found == wanted) return R::Pass();
    return R::Fail(fmt::format("{} objects {}", wanted, line.args[0]), fmt::format("{}", found));
}

// The text an object shows: its label, a text field's text, else the first label below it.
const std::string* ShownText(const GameObject& o) {
    // The order matters: a text field answers with its own text before labels below it are
    // considered. The pointer refers to text inside the component, so it should be used before any
    // further frame runs.
    if (const auto* t = o.GetComponent<Text>()) return &t->text();
    if (const auto* f = o.GetComponent<InputField>()) return &f->text();
    if (const auto* t = o.GetComponentInChildren<Text>()) return &t->text();
    return nullptr;
}

R ExpectText(ScriptRunner&, const ScriptLine& line) {
    R failure;
    const GameObject* o = ElementChecks::FindActive(line.args[0], failure);
    if (o == nullptr) return failure;
    const std::string* shown = ShownText(*o);
    // Null means the object has nothing that shows text. A text that is present but empty goes on
    // to the comparison, and leaving TEXT out of the command expects exactly that.
    if (shown == nullptr) return R::Fail("a text on " + line.args[0], "none");
    const std::string expected = line.TextAfter(1);
    // Compared character for character, unlike expect-value: a label "2.0" does not pass for "2".
    if (*shown != expected) return R::Fail(ValueText::Quote(expected), ValueText::Quote(*shown));
    return R::Pass();
}

R ExpectInteractable(const ScriptLine& line, bool wanted) {
    R failure;
    const GameObject* o = ElementChecks::FindActive(line.args[0], failure);
    if (o == nullptr) return failure;
    const auto* control = o->GetComponent<Selectable>();
    // An object without a control fails both forms, so expect-not-interactable cannot pass on a
    // plain label.
    if (control == nullptr) return R::Fail("a control " + line.args[0], "none");
    if (control->IsInteractable() == wanted) return R::Pass();
    return wanted ? R::Fail(line.args[0] + " interactable", "not interactable")
                  : R::Fail(line.args[0] + " not interactable", "interactable");
}

R ExpectValue(ScriptRunner&, const ScriptLine& line) {
    R failure;
    const GameObject* o = ElementChecks::FindActive(line.args[0], failure);
    if (o == nullptr) return failure;
    std::string value;
    // The value is turned into text so that one comparison serves all three kinds of control.
    if (const auto* s = o->GetComponent<Slider>()) {
        value = fmt::format("{}", s->value());
    } else if (const auto* t = o->GetComponent<Toggle>()) {
        value = t->isOn() ? "true" : "false";
    } else if (const auto* f = o->GetComponent<InputField>()) {
        value = f->text();
    } else {
        return R::Fail("a slider, toggle or text field " + line.args[0], "none");
    }
    const std::string expected = line.TextAfter(1);
    // Matches allows for number formatting and letter case, so "0.50" fits a slider at 0.5 and
    // "True" fits a toggle that is on. The word "on" does not, although the tree dump prints it.
    return ValueText::Matches(expected, value) ? R::Pass() : R::Fail(expected, value);
}

R SetAcceleration(ScriptRunner&, const ScriptLine& line) {
    // Axes left out stay at zero: "set-acceleration 1" gives (1, 0, 0). The command table allows
    // at most three words, which keeps the loop inside this array.
    double v[3] = {0, 0, 0};
    for (size_t i = 0; i < line.args.size(); ++i) {
        if (!ValueText::ParseNumber(line.args[i], v[i])) return R::Fail("a number", line.args[i]);
    }
    // Reached only when every word has parsed, so a bad one leaves the override as it was.
    Input::Get().SetAccelerationOverride(
        Vector3{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
    return R::Pass();
}

}  // namespace

void AddUiCommands(CommandTable& t) {
    // Used as the greatest word count by commands ending in a text or value, which may hold
    // unquoted spaces.
    constexpr size_t kText = CommandTable::kAnyCount;
    t.Add("click", {"click NAME", 1, 1, Click});
    t.Add("type", {"type NAME TEXT...", 1, kText, Type});
    t.Add("key",
          {"key KEY", 1, 1, [](ScriptRunner& r, const ScriptLine& l) { return Key(r, l, true, true); }});
    t.Add("key-down", {"key-down KEY", 1, 1,
                       [](ScriptRunner& r, const ScriptLine& l) { return Key(r, l, true, false); }});
    t.Add("key-up",
          {"key-up KEY", 1, 1, [](ScriptRunner& r, const ScriptLine& l) { return Key(r, l, false, true); }});
    t.Add("drag", {"drag NAME DX DY", 3, 3, Drag});
    t.Add("set-acceleration", {"set-acceleration X [Y [Z]]", 1, 3, SetAcceleration});
    t.Add("expect-active", {"expect-active NAME", 1, 1, ExpectActive});
    t.Add("expect-inactive", {"expect-inactive NAME", 1, 1, ExpectInactive});
    t.Add("expect-count", {"expect-count NAME N", 2, 2, ExpectCount});
    t.Add("expect-text", {"expect-text NAME TEXT...", 1, kText, ExpectText});
    t.Add("expect-value", {"expect-value NAME VALUE", 2, kText, ExpectValue});
    t.Add("expect-interactable", {"expect-interactable NAME", 1, 1, [](ScriptRunner&, const ScriptLine& l) {
                                      return ExpectInteractable(l, true);
                                  }});
    t.Add("expect-not-interactable",
          {"expect-not-interactable NAME", 1, 1,
           [](ScriptRunner&, const ScriptLine& l) { return ExpectInteractable(l, false); }});
}

}  // namespace zv

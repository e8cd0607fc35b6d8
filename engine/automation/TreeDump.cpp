/*
 * Writes a plain-text picture of the loaded scenes, depth first, with each parent ahead of its
 * children. Write walks the scenes of the current engine, so an engine must be running, and
 * WriteObject recurses through the active objects. State builds the part of a line after the name,
 * and Quoted keeps its texts on one line.
 */
#include "engine/automation/TreeDump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <string>

namespace zv {
namespace {

// In quotes, line breaks shown as \n so one object stays on one line.
std::string Quoted(const std::string& s) {
    std::string out(1, '"');
    for (char c : s) {
        if (c == '\n') {
            out.append("\\n");
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

std::string State(const GameObject& o) {
    std::string s;
    // The first match wins, so an object is reported as one kind of control. Interactability and
    // the object's own label are looked up separately and added after it.
    if (const auto* field = o.GetComponent<InputField>()) {
        s.append(" InputField ").append(Quoted(field->text()));
    } else if (const auto* toggle = o.GetComponent<Toggle>()) {
        s += toggle->isOn() ? " Toggle on" : " Toggle off";
    } else if (const auto* slider = o.GetComponent<Slider>()) {
        s += fmt::format(" Slider {}", slider->value());
    } else if (o.GetComponent<Button>() != nullptr) {
        s += " Button";
    }
    if (const auto* control = o.GetComponent<Selectable>())
        s += control->IsInteractable() ? " interactable" : " not interactable";
    if (const auto* text = o.GetComponent<Text>()) s.append(" ").append(Quoted(text->text()));
    return s;
}

void WriteObject(std::ostream& out, const GameObject& o, int depth) {
    // Two spaces a level: roots start at depth 1, so a root's child is indented by four.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
    if (!o.activeInHierarchy()) {
        out << " (inactive)\n";
        return;
    }
    out << State(o) << "\n";
    for (const auto& child : o.Children()) WriteObject(out, *child, depth + 1);
}

}  // namespace

void TreeDump::Write(std::ostream& out) {
    for (const Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        if (scene->RootObjects().empty()) continue;
        out << "scene " << scene->name() << "\n";
        for (const auto& root : scene->RootObjects()) WriteObject(out, *root, 1);
    }
    // Flushed so the dump is handed on before the script continues.
    out.flush();
}

}  // namespace zv

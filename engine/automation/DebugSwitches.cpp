/*
 * Keeps a list of named actions in the order they were registered and runs the newest one that
 * fits a name and kind. Registering, finding and listing first drop the entries whose owner is
 * gone, so no action runs for an owner already destroyed.
 */
#include "engine/automation/DebugSwitches.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace zv {

DebugSwitches& DebugSwitches::Get() {
    return Engine::Current().System<DebugSwitches>();
}

void DebugSwitches::Register(const Object* owner, std::string name, std::function<void()> action) {
    Forget();
    switches_.push_back({std::move(name), Ref<const Object>(owner), std::move(action), {}});
}

void DebugSwitches::Register(const Object* owner, std::string name, std::function<void(int)> action) {
    Forget();
    switches_.push_back({std::move(name), Ref<const Object>(owner), {}, std::move(action)});
}

const DebugSwitches::Switch* DebugSwitches::Find(std::string_view name, bool valued) {
    Forget();
    // Searching from the back makes the newest entry win. The filled function tells the kind, so a
    // plain and a valued switch can share a name without shadowing each other.
    const auto found = std::find_if(switches_.rbegin(), switches_.rend(), [name, valued](const Switch& s) {
        return s.name == name && (valued ? static_cast<bool>(s.valued) : static_cast<bool>(s.action));
    });
    // The pointer goes into the vector, so it holds only until switches_ next changes.
    return found == switches_.rend() ? nullptr : &*found;
}

bool DebugSwitches::Set(std::string_view name) {
    const Switch* found = Find(name, false);
    if (found == nullptr) return false;
    // A copy: the action may register or destroy switches.
    const std::function<void()> action = found->action;
    action();
    return true;
}

bool DebugSwitches::Set(std::string_view name, int value) {
    const Switch* found = Find(name, true);
    if (found == nullptr) return false;
    const std::function<void(int)> action = found->valued;
    action(value);
    return true;
}

std::vector<std::string> DebugSwitches::Names() {
    Forget();
    std::vector<std::string> names;
    // A shadowed name is listed once, at its oldest place.
    for (const Switch& s : switches_)
        if (std::find(names.begin(), names.end(), s.name) == names.end()) names.push_back(s.name);
    return names;
}

void DebugSwitches::Forget() {
    std::erase_if(switches_, [](const Switch& s) { return !s.owner; });
}

}  // namespace zv

#pragma once

#include "engine/automation/ObjectFinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsService.h"

#include <algorithm>
#include <string>

// What a test reads of the running scenes, as the player sees them and the analytics hear them.
namespace game::test {

// Whether the object `path` (a name, or parent/child) exists and is shown.
inline bool Shown(const std::string& path) {
    const zv::GameObject* o = zv::ObjectFinder::Find(path, true);
    return o != nullptr && o->activeInHierarchy();
}

// The text of the label `path`, or "<none>"; a label on a hidden panel keeps its text, so it is
// read too (Shown says whether the player sees it).
inline std::string TextOf(const std::string& path) {
    const zv::GameObject* o = zv::ObjectFinder::Find(path, true);
    const zv::Text* t = o != nullptr ? o->GetComponent<zv::Text>() : nullptr;
    return t != nullptr ? t->text() : "<none>";
}

// How many times the analytics event `name` was sent in this run.
inline long Sent(const std::string& name) {
    const auto& sent = Assets::Scripts::Services::AnalyticsService::EventsSentThisRun();
    return std::count(sent.begin(), sent.end(), name);
}

}  // namespace game::test

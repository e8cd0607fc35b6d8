/*
 * Matches objects in the loaded scenes against a name or path by comparing its parts upwards from
 * each object. Find and Count share this matching and both skip objects being destroyed.
 */
#include "engine/automation/ObjectFinder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace zv {
namespace {

// The parts are views into `path`, which must outlive them. An empty path gives one empty part,
// and a trailing slash an empty last one.
std::vector<std::string_view> Parts(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

bool Matches(const GameObject& o, const std::vector<std::string_view>& parts) {
    const GameObject* at = &o;
    // Runs from the last part, the object itself, up through its parents. The path need not begin
    // at a root: "b/c" matches c in a/b/c.
    for (size_t i = parts.size(); i-- > 0;) {
        if (at == nullptr || at->name() != parts[i]) return false;
        at = at->Parent();
    }
    return true;
}

}  // namespace

GameObject* ObjectFinder::Find(std::string_view path, bool includeInactive) {
    const std::vector<std::string_view> parts = Parts(path);
    GameObject* firstInactive = nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            root->ForEachInHierarchy([&](GameObject& o) {
                // Returning ends the visit of this object only, so once one is found the remaining
                // visits fall through here.
                if (found != nullptr || o.IsDestroying() || !Matches(o, parts)) return;
                if (o.activeInHierarchy()) {
                    found = &o;
                } else if (firstInactive == nullptr) {
                    firstInactive = &o;
                }
            });
            if (found != nullptr) return found;
        }
    }
    // Reached only after every scene has been searched, so a hidden match never beats an active
    // one in a later scene.
    return includeInactive ? firstInactive : nullptr;
}

int ObjectFinder::Count(std::string_view path) {
    const std::vector<std::string_view> parts = Parts(path);
    int count = 0;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            root->ForEachInHierarchy(
                [&](GameObject& o) { count += !o.IsDestroying() && Matches(o, parts) ? 1 : 0; });
        }
    }
    return count;
}

}  // namespace zv

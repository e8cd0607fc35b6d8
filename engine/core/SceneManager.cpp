/*
 * Switches between scenes by running registered builder functions, with one active scene beside a
 * persistent one. A request waits in pending_ until ApplyPendingLoad passes it to Load, which
 * empties the old scene, builds the new one, awakens it and raises sceneLoaded. LoadNow takes the
 * same path without the queue. Both check the name first, so Load can count on finding a builder.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace zv {

// Like any engine, there is always an active scene; objects made before the first load go there.
SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(const std::string& name) {
    Engine::Current().Scenes().RequestLoad(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The operation is shared with the queued request, so the caller can hold activation back and
    // watch the progress.
    if (!Engine::Current().Scenes().RequestLoad(name, op)) return nullptr;
    return op;
}

Scene& SceneManager::GetActiveScene() {
    SceneManager& sm = Engine::Current().Scenes();
    // UnloadAll resets active_ before it destroys the persistent objects; code running then gets
    // the persistent scene.
    return sm.active_ ? *sm.active_ : *sm.persistent_;
}

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

bool SceneManager::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> operation) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager::LoadScene] Scene '{}' is not registered", name);
        return false;
    }
    // Only the latest request is kept. Replacing a plain load is silent; the warning is for one
    // that carries another operation.
    if (pending_ && pending_->operation && pending_->operation != operation) {
        Log::Warning("[SceneManager::LoadScene] Load of '{}' replaces the pending load of '{}'", name,
                     pending_->name);
    }
    pending_ = PendingLoad{name, std::move(operation)};
    return true;
}

bool SceneManager::LoadNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager::LoadScene] Scene '{}' is not registered", name);
        return false;
    }
    Load(name);
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    // A held load stays in pending_ and is looked at again on the next call.
    if (pending_->operation && !pending_->operation->allowSceneActivation) {
        pending_->operation->progress_ = 0.9f;
        return;
    }
    // Taken out of pending_ before loading, so that a load requested by the builder or a
    // sceneLoaded handler is queued for later instead of being erased here.
    PendingLoad request = std::move(*pending_);
    pending_.reset();
    Load(request.name);
    if (request.operation) {
        request.operation->progress_ = 1.0f;
        request.operation->done_ = true;
        request.operation->completed.Raise();
    }
}

void SceneManager::Load(const std::string& name) {
    UnloadActive();
    active_ = std::make_unique<Scene>(name);
    Scene& scene = *active_;
    building_ = &scene;
    try {
        // A builder that throws a std::exception leaves a partly filled scene, which is still
        // awakened and announced, and the operation still completes.
        builders_.at(name)(scene);
    } catch (const std::exception& e) {
        Log::Error("[SceneManager::LoadScene] Building scene '{}' failed: {}", name, e.what());
    }
    building_ = nullptr;
    Engine::Current().AwakenScene(scene);
    sceneLoaded.Raise(scene);
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    Engine& engine = Engine::Current();
    // Destroy from the last root to the first, as a stack unwinds.
    while (!active_->roots_.empty()) engine.DestroyNow(active_->roots_.back().get());
    engine.ProcessDestroys();
    // Raised before the reset, so handlers receive a Scene that still exists.
    sceneUnloaded.Raise(*active_);
    active_.reset();
}

// The active scene goes first, while persistent objects still exist. persistent_ itself is emptied
// but kept.
void SceneManager::UnloadAll() {
    UnloadActive();
    Engine& engine = Engine::Current();
    while (!persistent_->roots_.empty()) engine.DestroyNow(persistent_->roots_.back().get());
    engine.ProcessDestroys();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    if (active_) scenes.push_back(active_.get());
    scenes.push_back(persistent_.get());
    return scenes;
}

void SceneManager::MoveToPersistent(GameObject* root) {
    if (root == nullptr || root->Parent() != nullptr || root->scene() == persistent_.get()) return;
    Scene* from = root->scene();
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Only the owning pointer moves, so root stays valid. The push goes to another vector and
    // leaves `it` usable for erasing the emptied slot.
    persistent_->roots_.push_back(std::move(*it));
    roots.erase(it);
    root->SetSceneRecursive(persistent_.get());
}

// The position among the roots of the object's own scene; -1 for a child or an object without a
// scene.
int SceneManager::RootIndex(const GameObject* root) const {
    const Scene* scene = root->scene();
    if (scene == nullptr) return -1;
    const auto& roots = scene->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == root) return static_cast<int>(i);
    return -1;
}

}  // namespace zv

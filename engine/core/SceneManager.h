#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class GameObject;
class Component;

// Scene registry and loading. Scenes are builder functions registered by name; a single-mode load
// replaces the current scene at the end of the frame, keeping only the persistent objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Game-facing, on the running engine.
    static void LoadScene(const std::string& name);
    // Nullptr (with an error logged) when no scene of that name is registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    std::vector<std::string> RegisteredNames() const;

    // Queues a load for the end of the frame; false (with an error logged) for an unknown scene.
    bool RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> operation = nullptr);
    // Loads a scene at once (used to enter the first scene, before any frame has run).
    bool LoadNow(const std::string& name);
    // Performs the queued load, if any (the engine calls this at the end of the frame).
    void ApplyPendingLoad();
    bool HasPendingLoad() const { return pending_.has_value(); }

    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    // The scene whose builder is running, else nullptr: new objects go there and wake afterwards.
    Scene* BuildingScene() const { return building_; }
    // The loaded scenes: the active one (if any) then the persistent set.
    std::vector<Scene*> LoadedScenes() const;

    void MoveToPersistent(GameObject* root);
    int RootIndex(const GameObject* root) const;
    // Destroys every scene, persistent objects included (engine shutdown).
    void UnloadAll();

    HandlerList<Scene&> sceneLoaded;
    HandlerList<Scene&> sceneUnloaded;

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };

    void Load(const std::string& name);
    void UnloadActive();

    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::optional<PendingLoad> pending_;
};

}  // namespace zv

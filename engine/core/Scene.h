#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zv {

class GameObject;

// A loaded scene: a name and its root objects, which own everything below them.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // The set of objects that survive scene loads.
    bool IsPersistent() const { return persistent_; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }

private:
    friend class SceneManager;
    friend class Engine;
    friend class GameObject;

    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace zv

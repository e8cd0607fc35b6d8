#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

// The long-lived service through which the mini-games go home or play again: it loads a scene and
// then asks the advertising facade for the matching rationed interstitial. The first manager to
// wake survives every scene change; later copies destroy themselves.
class SceneTransitionManager : public zv::Component {
public:
    static SceneTransitionManager* Instance() { return instance_.Get(); }

    // Loads `sceneName` (single mode) and, once it is loaded, calls `onLoaded` (may be empty),
    // asks for the exit interstitial ("SampleScene") or the repeat interstitial (any other scene),
    // and logs the load. An unknown scene is logged by the scene manager and nothing follows.
    void LoadSceneAsync(const std::string& sceneName, std::function<void()> onLoaded = {});

    void Awake() override;

private:
    static zv::Routine LoadSceneRoutine(std::string sceneName, std::function<void()> onLoaded);

    static inline zv::Ref<SceneTransitionManager> instance_;
};

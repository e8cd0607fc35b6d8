/*
 * Loads a scene in a routine and then follows a fixed order: the caller's callback, the
 * interstitial request, the log line.
 */
#include "game/core/SceneTransitionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/advertising/AdvertisingViewer.h"
#include "game/patterns/KeepFirstAwake.h"

#include <memory>

void SceneTransitionManager::Awake() {
    Ironleaf::DesignPatterns::Singletons::KeepFirstAwake(instance_, *this);
}

void SceneTransitionManager::LoadSceneAsync(const std::string& sceneName, std::function<void()> onLoaded) {
    StartRoutine(LoadSceneRoutine(sceneName, std::move(onLoaded)));
}

// Both parameters are taken by value, so the routine's frame holds its own copies. It resumes in
// later frames, when a string passed by reference could already be gone.
zv::Routine SceneTransitionManager::LoadSceneRoutine(std::string sceneName, std::function<void()> onLoaded) {
    const std::shared_ptr<zv::AsyncOperation> operation = zv::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) co_return;
    // Tested once per frame, the first time in the frame of the call.
    while (!operation->isDone()) co_await zv::NextFrame{};
    if (onLoaded) onLoaded();
    auto& ads = Src::Advertising::AdvertisingViewer::Instance();
    if (sceneName == "SampleScene") {
        ads.ExitInterstitial();
    } else {
        ads.RepeatInterstitial();
    }
    zv::Log::Info("Scene Loaded == " + sceneName);
}

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/RandomLoadingScreen.h"
#include "game/core/StartupBar.h"
#include "game/core/StepsLoader.h"

#include <memory>
#include <string>

namespace Src::Startup {

// Drives the start-up scene: runs the start-up steps under the progress bar, shows the
// disclaimer over a random loading background and tip, plays the start-up sound, waits for the
// bar and opens the main scene. A failed step ends the application.
class StartupController : public zv::Component {
public:
    // Scene data.
    zv::Ref<UI::StartupBar> _bar;
    zv::Ref<UIScripts::RandomLoadingScreen> _loadingScreen;
    zv::Ref<zv::GameObject> _disclaimer;
    float _disclaimerTime = 2.5f;  // seconds
    zv::Ref<zv::AudioSource> audioSources;

    // Seconds between the disclaimer going away and the wait for the bar.
    static constexpr float kPauseAfterDisclaimer = 1.0f;
    static constexpr const char* kMainScene = "SampleScene";

    void Start() override;

    // A failed step is fatal to the start-up: logged, and the application quits. Not bound to a
    // controller, so it also serves loaders of other owners.
    static void OnStepFailed(StepsLoader::Step* step, const std::string& message);

private:
    zv::Routine Run();
    void OnStepStarted(StepsLoader::Step* step);

    std::unique_ptr<StepsLoader> _loader;
};

}  // namespace Src::Startup

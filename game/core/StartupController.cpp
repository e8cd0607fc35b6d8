/*
 * Runs the start-up scene as one routine, from Start to the opening of the main scene. The loader
 * raises StepStarted before it runs a step, which moves the bar, and control comes back here when
 * its queue is empty. A failed step empties the queue too, so Run returns from the loader in both
 * cases and tells them apart by the quitting flag.
 */
#include "game/core/StartupController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/AdvertisingInitStep.h"
#include "game/core/RandomLoadingScreen.h"
#include "game/core/StartupBar.h"

namespace Src::Startup {

void StartupController::Start() {
    StartRoutine(Run());
}

zv::Routine StartupController::Run() {
    _loader = std::make_unique<StepsLoader>();
    _loader->StepStarted.Add(this, &StartupController::OnStepStarted);
    _loader->StepFailed.Add(&StartupController::OnStepFailed);
    _loader->AddStep(std::make_unique<Steps::AdvertisingInitStep>(10));
    // The range needs the largest step number, so the steps are added first. With the single step
    // 10 the bar runs from 0 to 10.
    if (_bar) _bar->Setup(0, _loader->MaxStepNumber());

    co_await _loader->Start();
    // A failed step has asked the application to quit: nothing more to show.
    if (zv::Application::isQuitting()) co_return;

    if (_disclaimer) _disclaimer->SetActive(true);
    if (_loadingScreen) _loadingScreen->Init();
    co_await zv::WaitForSeconds{_disclaimerTime};

    if (_disclaimer) _disclaimer->SetActive(false);
    if (audioSources) audioSources->Play();
    co_await zv::WaitForSeconds{kPauseAfterDisclaimer};

    // Captures only `this` (the routine dies with the component): g++ 12 destroys a co_awaited
    // temporary's non-trivial lambda captures twice.
    co_await zv::WaitWhile{[this] { return _bar && _bar->IsPlaying(); }};
    if (_bar) _bar->Kill();
    zv::SceneManager::LoadScene(kMainScene);
}

void StartupController::OnStepStarted(StepsLoader::Step* step) {
    zv::Log::Info("[StartupController::OnStepStarted] Step {} ({}) started", step->Name(), step->Number());
    // Step 10 on a bar still at 0 gives 0 / 10 = 0 seconds, so the fill jumps to the end.
    if (_bar) _bar->Process(step->Number());
}

void StartupController::OnStepFailed(StepsLoader::Step* step, const std::string& message) {
    zv::Log::Error("[StartupController::OnStepFailed] Step {} ({}) failed: {}", step->Name(), step->Number(),
                   message);
    zv::Application::Quit();
}

}  // namespace Src::Startup

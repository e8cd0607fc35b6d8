/*
 * Start() fills in the background and tip, then starts ShowLoading() as a coroutine, so the scene
 * keeps running while the attention panel waits out its time.
 */
#include "game/core/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "game/core/RandomLoadingScreen.h"

void LoadingScreen::Start() {
    Src::UIScripts::RandomLoadingScreen::Pick(bg, bgUI, recommendationsText, recommendations);
    StartRoutine(ShowLoading());
}

zv::Routine LoadingScreen::ShowLoading() {
    co_await zv::WaitForSeconds{kAttentionSeconds};
    if (attentionCanvas) attentionCanvas->SetActive(false);
    if (loadingCanvas) loadingCanvas->SetActive(true);
    if (audioSources) audioSources->Play();
    zv::SceneManager::LoadScene("SampleScene");
}

void LoadingScreen::HasLaunchedGameBeforeFlag() {
    // Writes only while the value is 0, so another stored number is kept.
    if (zv::Prefs::GetInt("HasLaunchedGameBefore", 0) == 0) zv::Prefs::SetInt("HasLaunchedGameBefore", 1);
}

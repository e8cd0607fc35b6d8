#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

// The loading scene: a random background and tip, an attention panel for a few seconds, then
// the loading panel and the main scene.
class LoadingScreen : public zv::Component {
public:
    // Scene data.
    zv::Ref<zv::Image> bg;
    std::vector<std::shared_ptr<zv::Sprite>> bgUI;
    zv::Ref<zv::Text> recommendationsText;
    std::vector<std::string> recommendations;
    zv::Ref<zv::GameObject> attentionCanvas;
    zv::Ref<zv::GameObject> loadingCanvas;
    zv::Ref<zv::AudioSource> audioSources;
    // Present in the scene data; no operation reads them.
    std::string loadLevel;
    zv::Ref<zv::Slider> bar;
    zv::Ref<zv::Text> procentLoad;

    // Seconds (scaled time) the attention panel stays up.
    static constexpr float kAttentionSeconds = 3.0f;

    void Start() override;

    // Marks the first launch as done. Nothing in the game calls it; scene data may bind it.
    static void HasLaunchedGameBeforeFlag();

private:
    zv::Routine ShowLoading();
};

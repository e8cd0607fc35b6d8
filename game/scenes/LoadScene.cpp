/*
 * Builds the scene's objects and wires them into one LoadingScreen component. BuildLoadScene makes
 * the camera and the backdrop, then hands the component the background, the tip label, the lists
 * to pick from, both canvases and the jingle's source. LoadingPanel needs the component to exist
 * first, since it writes the bar, the percent label and the next scene's name straight into it.
 * Nothing here switches the panels or loads the level.
 */
#include "game/scenes/LoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/Palette.h"
#include "game/core/LoadingScreen.h"
#include "game/scenes/LoadingSceneParts.h"
#include "game/scenes/widgets/Widgets.h"

namespace game {
namespace {

using widgets::ScreenContext;
using zv::GameObject;
using zv::UiFactory;

// The notice and the loading panel share this order; the loading canvas starts inactive, so the
// two do not overlap at the start.
constexpr int kPanelSortingOrder = 10;

// Shown once the attention panel goes: the bar at full and its figures, as the main scene loads.
GameObject* LoadingPanel(const ScreenContext& c, LoadingScreen& screen) {
    GameObject* canvas = c.ui.CreateCanvas("loadingCanvas", kPanelSortingOrder);
    zv::Image* panel = c.ui.CreatePanel(canvas->transform(), "LoadingPanel");
    UiFactory::Place(panel->gameObject(), {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 300.0f});
    zv::Text* title = c.ui.CreateText(panel->transform(), "LoadingTitle", "Загрузка…", 64);
    title->SetBold(true);
    title->SetColor(art::Palette::Yellow);
    UiFactory::Place(title->gameObject(), {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 84.0f});
    // Full from the start to match the fixed "100%" beside it; set without notifying, so that
    // building the scene does not count as a change of value.
    widgets::ProgressBar(c, panel->transform(), ZV_FIELD(screen, bar), {-70.0f, 60.0f}, 560.0f)
        ->SetValueWithoutNotify(1.0f);
    zv::Text* percent =
        c.ui.CreateText(panel->transform(), "procentLoad", "100%", 44, zv::TextAnchor::MiddleRight);
    percent->SetBold(true);
    UiFactory::Place(percent->gameObject(), {0.5f, 0.0f}, {300.0f, 60.0f}, {150.0f, 72.0f});
    screen.procentLoad = percent;
    screen.loadLevel = "SampleScene";
    canvas->SetActive(false);
    return canvas;
}

}  // namespace

void BuildLoadScene() {
    const ScreenContext c = ScreenContext::Standard(nullptr);
    loading::Camera();
    loading::Backdrop backdrop = loading::BuildBackdrop(c, "Canvas", "bg");
    auto* screen = GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
    screen->bg = backdrop.background;
    screen->bgUI = std::move(backdrop.backgrounds);
    screen->recommendationsText = backdrop.tip;
    screen->recommendations = std::move(backdrop.tips);
    screen->attentionCanvas = loading::BuildNotice(c, "attentionCanvas", kPanelSortingOrder);
    screen->loadingCanvas = LoadingPanel(c, *screen);
    screen->audioSources = loading::BuildSound("audioSources", art::Sound::StartupJingle);
}

}  // namespace game

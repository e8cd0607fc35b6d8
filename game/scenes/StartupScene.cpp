/*
 * Builds the start-up screen in code and hands its parts to a StartupController through that
 * component's fields. BuildStartupScene makes the context, the camera and the backdrop first,
 * because the backdrop's canvas is the parent of both the progress bar and the test button. The
 * backdrop is then moved into the loading screen, which takes over its pictures and tips. The
 * stall watchdog and the picture painter are objects of their own, with no link to the controller.
 */
#include "game/scenes/StartupScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/MonoAnrChecker.h"
#include "game/art/ArtKit.h"
#include "game/art/ArtPreparer.h"
#include "game/cases/BrawlerCatalogue.h"
#include "game/cases/BrawlerPictures.h"
#include "game/core/RandomLoadingScreen.h"
#include "game/core/StartupBar.h"
#include "game/core/StartupController.h"
#include "game/scenes/LoadingSceneParts.h"
#include "game/scenes/widgets/Widgets.h"

#include <vector>

namespace game {
namespace {

using widgets::ScreenContext;
using zv::GameObject;
using zv::UiFactory;

constexpr float kDisclaimerSeconds = 2.5f;
constexpr int kNoticeSortingOrder = 10;
constexpr float kBarY = 110.0f;  // bottom edge of the progress bar above the screen's

// Takes the backdrop by value, so its two lists can be moved into the screen instead of copied;
// the caller's backdrop is spent afterwards.
Src::UIScripts::RandomLoadingScreen* LoadingScreen(loading::Backdrop backdrop) {
    auto* screen = GameObject::Create("_loadingScreen")->AddComponent<Src::UIScripts::RandomLoadingScreen>();
    screen->_currentBackground = backdrop.background;
    screen->_backgrounds = std::move(backdrop.backgrounds);
    screen->recommendationsText = backdrop.tip;
    screen->recommendations = std::move(backdrop.tips);
    return screen;
}

// The bar with its "step/maximum" label at its right end.
Src::Startup::UI::StartupBar* Bar(const ScreenContext& c, zv::Transform* canvas) {
    GameObject* o = GameObject::Create<zv::RectTransform>("_bar", canvas);
    UiFactory::Place(o, {0.5f, 0.0f}, {0.0f, kBarY}, {900.0f, 72.0f});
    auto* bar = o->AddComponent<Src::Startup::UI::StartupBar>();
    // Of the 900 units, the slider's 740, centred 80 left of the middle, cover -450 to 290, and
    // the label's 150 at the right end cover 300 to 450. A wider slider would run under the label.
    widgets::ProgressBar(c, o->transform(), ZV_FIELD(*bar, _progressSlider), {-80.0f, 0.0f}, 740.0f);
    zv::Text* label =
        c.ui.CreateText(o->transform(), "_progressLabel", "0/0", 44, zv::TextAnchor::MiddleRight);
    label->SetBold(true);
    UiFactory::Place(label->gameObject(), {1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 72.0f});
    bar->_progressLabel = label;
    return bar;
}

// The watchdog, with its test button (shown only in a development run) in the top corner.
void AnrChecker(const ScreenContext& c, zv::Transform* canvas) {
    using QuillonSDK::Samples::AnrChecker::Common::MonoAnrChecker;
    zv::Button* test = c.ui.CreateButton(canvas, "_testAnrButton", "Тест зависания", false);
    UiFactory::Place(test->gameObject(), {1.0f, 1.0f}, {-30.0f, -30.0f}, {360.0f, 96.0f});
    // Inactive from the start, so it stays unseen unless the watchdog, which receives the button
    // next, switches it on.
    test->gameObject()->SetActive(false);
    GameObject::Create("MonoAnrChecker")->AddComponent<MonoAnrChecker>()->_testAnrButton = test;
}

// The menu's pictures, painted on the worker threads while the start-up screen shows: the
// interface set at once, the catalogue's portraits a few at a time.
void PaintMenuAhead() {
    art::ArtKit::Shared().PrepareCommonSprites();
    auto* preparer = GameObject::Create("ArtPreparer")->AddComponent<art::ArtPreparer>();
    // The BrawlerPictures object is a temporary and ends with this statement; only the requests it
    // returns live on in the preparer.
    preparer->portraits =
        Assets::Scripts::BrawlerPictures(Assets::Scripts::BrawlerCatalogue::Get(), art::ArtKit::Shared())
            .Requests();
}

}  // namespace

void BuildStartupScene() {
    const ScreenContext c = ScreenContext::Standard(nullptr);
    loading::Camera();
    loading::Backdrop backdrop = loading::BuildBackdrop(c, "Canvas", "_currentBackground");
    // Read before the backdrop is moved away below; both Bar and AnrChecker hang their objects
    // under it.
    zv::Transform* canvas = backdrop.background->transform()->parent();

    auto* controller =
        GameObject::Create("StartupController")->AddComponent<Src::Startup::StartupController>();
    controller->_bar = Bar(c, canvas);
    controller->_loadingScreen = LoadingScreen(std::move(backdrop));
    GameObject* disclaimer = loading::BuildNotice(c, "_disclaimer", kNoticeSortingOrder);
    // The notice is built in full but hidden; the controller gets the object and its 2.5 seconds
    // together.
    disclaimer->SetActive(false);
    controller->_disclaimer = disclaimer;
    controller->_disclaimerTime = kDisclaimerSeconds;
    controller->audioSources = loading::BuildSound("audioSources", art::Sound::StartupJingle);

    AnrChecker(c, canvas);
    PaintMenuAhead();
}

}  // namespace game

/*
 * Opens the desktop window with its SDL renderer, turns SDL events into calls on Input, and shows
 * finished frames. Open acquires the video subsystem, the window and the renderer in that order,
 * and the destructor gives them back in reverse. PumpEvents drains the event queue into Handle,
 * which sends pointer positions through ToReference so that mouse and fingers share one coordinate
 * space. The finger map lives between events and ties a touch to one pointer id from press to
 * release.
 */
#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace zv {

// Each failure path undoes what was acquired before it. SDL counts subsystem users, so every
// successful SDL_InitSubSystem needs exactly one SDL_QuitSubSystem, either here or in the
// destructor.
std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[Window::Open] SDL video init failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are pointers of their own
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w == nullptr) {
        Log::Error("[Window::Open] SDL_CreateWindow failed: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | sync);
    if (r == nullptr) {
        Log::Warning("[Window::Open] No accelerated renderer ({}); drawing in software", SDL_GetError());
        // The fallback carries no vsync flag, whatever the caller asked for.
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r == nullptr) {
        Log::Error("[Window::Open] SDL_CreateRenderer failed: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL can begin with text input on. Stopping it matches textInput_, which starts false;
    // PumpEvents acts only on a change and would not correct a mismatch.
    SDL_StopTextInput();  // on while a text field has the focus
    auto window = std::unique_ptr<Window>(new Window(w, r));
    SDL_RendererInfo info{};
    // SDL's GL drivers are named opengl, opengles and opengles2, so the prefix covers them all.
    // With another driver fences_ stays empty and Present does no waiting of its own. The name is
    // read only after the query succeeds, as a string_view must not be built from null.
    if (SDL_GetRendererInfo(r, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        if (auto api = FrameFences::ForCurrentGlContext()) window->fences_.emplace(std::move(*api));
    }
    Log::Info("[Window::Open] Renderer '{}'{}", info.name != nullptr ? info.name : "?",
              window->fences_ ? ", at most two frames queued" : "");
    return window;
}

Window::~Window() {
    fences_.reset();  // they belong to the renderer's context
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OutputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void Window::SetVSync(bool on) {
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // 0 stands for a failed query as well as a display without a stated rate, so check it before
    // dividing by it.
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
    if (fences_) fences_->AfterPresent();
}

// Uses the window size, not OutputSize, because SDL gives mouse positions in window points. The
// size is read on each call, so a resize counts from the next event.
Vector2 Window::ToReference(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Viewport::Fit(w, h).ToReference({x, y});
}

// Gives a finger the lowest id that no other finger holds. With fingers on 0 and 1, lifting the
// first frees 0; the next touch takes 0 while the other keeps 1. An unknown finger without `add`
// yields -2, which Handle drops.
int Window::FingerIndex(long long fingerId, bool add) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!add) return -2;
    auto taken = [this](int index) {
        for (const auto& [id, i] : fingers_)
            if (i == index) return true;
        return false;
    };
    int index = 0;
    while (taken(index)) ++index;
    fingers_[fingerId] = index;
    return index;
}

void Window::PumpEvents(Input& input) {
    if (input.TextInputWanted() != textInput_) {
        textInput_ = input.TextInputWanted();
        if (textInput_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Handle(e, input);
}

void Window::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Current().SetPaused(true);
            // SDL also sends RESTORED when a maximised window returns to normal size, so resume
            // only if paused.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && Engine::Current().IsPaused())
                Engine::Current().SetPaused(false);
            break;
        case SDL_KEYDOWN:
            // Scancodes name physical keys and ignore the keyboard layout; typed characters arrive
            // separately through SDL_TEXTINPUT.
            input.FeedKeyDown(KeyFromScancode(e.key.keysym.scancode), e.key.repeat != 0,
                              (e.key.keysym.mod & KMOD_CTRL) != 0);
            break;
        case SDL_KEYUP:
            input.FeedKeyUp(KeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            input.FeedText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Skips mouse events that SDL makes out of touches, so one touch is not fed twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.FeedPointer(
                    Input::kMouseId, PointerPhase::Move,
                    ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Any button other than left or right, side buttons included, counts as 2.
            const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                               : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                     : 2;
            input.FeedMouseButton(
                button, e.type == SDL_MOUSEBUTTONDOWN,
                ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel has its vertical sign turned back: a preciseY of -1 is fed as 1.
            input.FeedScroll({e.wheel.preciseX, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                    ? -e.wheel.preciseY
                                                    : e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // Only a press may claim an id, so motion or release of an unknown finger is ignored.
            const int id = FingerIndex(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            // SDL gives touch positions as a share of the window: x = 0.25 in a window 800 points
            // wide is point 200.
            input.FeedPointer(
                id, phase,
                ToReference(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)));
            // Freed only after the release is fed, so the id cannot pass to another finger before
            // Input sees it go up.
            if (phase == PointerPhase::Up) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        default:
            break;
    }
}

}  // namespace zv

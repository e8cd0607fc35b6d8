#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/FrameFences.h"

#include <map>
#include <optional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace zv {

class Input;

// The desktop window: a resizable SDL window with an accelerated renderer (software when there
// is none), and the pump that turns its events into input. Closing it quits the application;
// minimising it pauses the application as going to the background does on a phone.
class Window {
public:
    // Nullptr (with the reason logged) when no window can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool vsync);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Renderer* renderer() const { return renderer_; }
    // Drawable size in pixels (may exceed the window size on high-density screens).
    void OutputSize(int& width, int& height) const;
    void SetVSync(bool on);
    // The display's refresh rate in Hz; 0 when it does not say.
    int RefreshRate() const;
    // Shows the frame; at most FrameFences::kMostQueued frames are left waiting for the GPU.
    void Present();
    void PumpEvents(Input& input);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    void Handle(const SDL_Event& e, Input& input);
    // Window points to reference pixels.
    Vector2 ToReference(float x, float y) const;
    int FingerIndex(long long fingerId, bool add);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<FrameFences> fences_;
    std::map<long long, int> fingers_;  // SDL finger id → pointer id
    bool textInput_ = false;
};

}  // namespace zv

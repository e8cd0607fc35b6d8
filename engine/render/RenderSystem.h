#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Picture.h"
#include "engine/render/Viewport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace zv {

class Camera;
class Graphics;
class IRenderLayer;
class IWorldDrawable;
class Window;

struct DisplaySettings {
    // A real window; otherwise an off-screen picture that is drawn only when one is taken.
    bool window = false;
    int width = 540;  // window or picture size in pixels
    int height = 960;
    std::string title = "Zorb Vimo";
    bool vsync = true;
    // The window opens at OpenWindow(), not with the system: a start can build its first scene
    // and hand its pictures to the workers first, so they are painted while the window opens.
    bool openLater = false;
};

// Drawing for the running engine. Each drawn frame: the bars and the game area are cleared, every
// camera (by depth) draws its world items, then the overlay layers (UI canvases) and, when on,
// the debug outlines. In a window that happens every frame; headless, only for a picture.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    explicit RenderSystem(DisplaySettings settings);
    ~RenderSystem() override;

    static RenderSystem& Get();

    const DisplaySettings& settings() const { return settings_; }
    bool HasWindow() const { return window_ != nullptr; }
    // Opens the window the settings ask for, if it is not open yet; false when there is none.
    bool OpenWindow();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // Enabled cameras by depth (equal depths in the order they were enabled).
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    void AddWorldDrawable(IWorldDrawable* item);
    void RemoveWorldDrawable(IWorldDrawable* item);
    // Layers drawn after the world, in the order added; they live as long as the engine.
    void AddLayer(IRenderLayer* layer) { layers_.push_back(layer); }
    bool debugDrawing() const { return debugDrawing_; }
    void SetDebugDrawing(bool on) { debugDrawing_ = on; }

    bool vsync() const { return settings_.vsync; }
    void SetVSync(bool on);
    // The window's display refresh rate in Hz; 0 headless or when the display does not say.
    int RefreshRate() const;

    // Draws the scene as it is now into the output (the window's back buffer, or the off-screen
    // picture, made on first use); false when there is no output.
    bool DrawNow();
    // DrawNow() and the pixels read back.
    Picture Capture();
    // Capture() written as a PNG file; false (logged) when it cannot be made or written.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The output's mapping of reference pixels (of the last drawn frame, else of the settings).
    Viewport viewport() const;
    unsigned long long framesDrawn() const { return framesDrawn_; }
    // The painter of the output; nullptr until something was drawn headless.
    Graphics* graphics() const { return graphics_.get(); }
    // While a hold lives, a window keeps showing its last frame instead of drawing new ones, so a
    // screen that is still filling in (the main menu waiting for its profile) is first seen whole.
    // Pictures taken with DrawNow are drawn regardless.
    [[nodiscard]] std::shared_ptr<void> HoldFrames();
    bool framesHeld() const { return *holds_ > 0; }

    void OnRender() override;

private:
    Graphics* EnsureGraphics();
    void DrawFrame(Graphics& g);
    void DrawCamera(Graphics& g, const Camera& camera);
    void DrawDebug(Graphics& g);

    DisplaySettings settings_;
    std::shared_ptr<Window> window_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* softRenderer_ = nullptr;
    std::unique_ptr<Graphics> graphics_;
    std::vector<Camera*> cameras_;
    std::vector<IWorldDrawable*> world_;
    std::vector<IRenderLayer*> layers_;
    std::vector<IWorldDrawable*> sorted_;  // scratch, reused every frame
    bool debugDrawing_ = false;
    unsigned long long framesDrawn_ = 0;
    std::shared_ptr<int> holds_ = std::make_shared<int>(0);  // outlives the system for late releases
};

}  // namespace zv

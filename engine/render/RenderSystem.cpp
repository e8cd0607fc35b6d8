/*
 * Puts a frame together: cameras in depth order, each drawing the world items its mask admits,
 * then the overlay layers, then debug outlines. OnRender draws and presents to the window, while
 * DrawNow, Capture and SaveScreenshot draw the same frame on demand, through an in-memory software
 * renderer if there is no window. Cameras and drawables are kept as plain pointers that are not
 * owned here, so they must be removed before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/IWorldDrawable.h"
#include "engine/render/ScreenshotFile.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace zv {
namespace {

// Drops every entry equal to the item and does nothing when there is none.
template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

}  // namespace

RenderSystem::RenderSystem() : RenderSystem(DisplaySettings{}) {}

RenderSystem::RenderSystem(DisplaySettings settings) : settings_(std::move(settings)) {
    if (!settings_.openLater) OpenWindow();
}

bool RenderSystem::OpenWindow() {
    // A second call reports the open window as success; settings that ask for no window give
    // false.
    if (window_ || !settings_.window) return window_ != nullptr;
    window_ = Window::Open(settings_.title, settings_.width, settings_.height, settings_.vsync);
    if (!window_) return false;
    graphics_ = std::make_unique<Graphics>(window_->renderer());
    // The window is pumped at the start of every frame; the weak handle keeps a late call safe.
    std::weak_ptr<Window> weak = window_;
    Engine::Current().System<Input>().SetEventSource([weak](Input& input) {
        if (auto w = weak.lock()) w->PumpEvents(input);
    });
    return true;
}

RenderSystem::~RenderSystem() {
    graphics_.reset();  // its textures belong to the renderer
    // The software renderer draws into the surface, so it has to go before the surface is freed.
    if (softRenderer_ != nullptr) SDL_DestroyRenderer(softRenderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

RenderSystem& RenderSystem::Get() {
    return Engine::Current().System<RenderSystem>();
}

void RenderSystem::AddCamera(Camera* camera) {
    // Adding a camera again has no effect and does not sort the list anew.
    if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) return;
    cameras_.push_back(camera);
    // Stable, so cameras of equal depth draw in the order they were added, later ones on top.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

void RenderSystem::RemoveCamera(Camera* camera) {
    Erase(cameras_, camera);
}
void RenderSystem::AddWorldDrawable(IWorldDrawable* item) {
    world_.push_back(item);
}
void RenderSystem::RemoveWorldDrawable(IWorldDrawable* item) {
    Erase(world_, item);
}

void RenderSystem::SetVSync(bool on) {
    // Kept even without a window, so that OpenWindow applies it later.
    settings_.vsync = on;
    if (window_) window_->SetVSync(on);
}

int RenderSystem::RefreshRate() const {
    return window_ ? window_->RefreshRate() : 0;
}

Viewport RenderSystem::viewport() const {
    if (graphics_) return graphics_->viewport();
    // Before any Graphics exists, the fit is worked out from the configured size.
    return Viewport::Fit(settings_.width, settings_.height);
}

Graphics* RenderSystem::EnsureGraphics() {
    if (graphics_) return graphics_.get();
    if (window_) return nullptr;
    // Headless: a software renderer on a picture in memory, made for the first capture.
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, settings_.width, settings_.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) softRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers both failures, since no renderer is attempted without a surface.
    if (softRenderer_ == nullptr) {
        Log::Error("[RenderSystem] Cannot make an off-screen renderer: {}", SDL_GetError());
        return nullptr;
    }
    graphics_ = std::make_unique<Graphics>(softRenderer_);
    return graphics_.get();
}

std::shared_ptr<void> RenderSystem::HoldFrames() {
    ++*holds_;
    // The handle holds a null pointer, yet its deleter still runs when the last copy goes,
    // lowering the count. Test nothing on the handle itself: it compares equal to null while the
    // hold is in force.
    return std::shared_ptr<void>(nullptr, [holds = holds_](void*) { --*holds; });
}

void RenderSystem::OnRender() {
    // Handled before the early return, so the key still toggles the outlines while frames are
    // held.
    if (Application::isDevelopment() && Input::GetKeyDown(KeyCode::F3)) debugDrawing_ = !debugDrawing_;
    if (!window_ || !graphics_ || framesHeld()) return;
    DrawFrame(*graphics_);
    window_->Present();
}

void RenderSystem::DrawFrame(Graphics& g) {
    // The configured size serves the off-screen picture; an open window supplies its real output
    // size instead.
    int w = settings_.width, h = settings_.height;
    if (window_) window_->OutputSize(w, h);
    for (IRenderLayer* layer : layers_) layer->PrepareFrame();
    g.BeginFrame(w, h);
    // Clears the bars beside the game area too, which the cameras' background fills do not reach.
    g.Clear(Color::Black());
    for (const Camera* camera : cameras_) DrawCamera(g, *camera);
    for (IRenderLayer* layer : layers_) layer->DrawOverlay(g);
    if (debugDrawing_) DrawDebug(g);
    g.EndFrame();
    ++framesDrawn_;
}

void RenderSystem::DrawCamera(Graphics& g, const Camera& camera) {
    if (camera.clearsBackground()) {
        // Fills the whole reference area, so a camera that clears hides what earlier cameras drew,
        // and one that does not draws over it.
        g.FillRect(Placement::Of({0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight}),
                   camera.backgroundColor());
    }
    sorted_.clear();
    for (IWorldDrawable* item : world_) {
        const int layer = item->DrawLayer();
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // 32 or more is undefined. Layer 5 tests the mask bit of value 32.
        if (layer >= 0 && layer < 32 && (camera.cullingMask() & (1u << layer)) != 0) sorted_.push_back(item);
    }
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const IWorldDrawable* a, const IWorldDrawable* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        // Larger depth first, so nearer items cover farther ones; full ties keep the registration
        // order of world_.
        return a->SortingDepth() > b->SortingDepth();
    });
    for (IWorldDrawable* item : sorted_) item->DrawWorld(g, camera);
}

void RenderSystem::DrawDebug(Graphics& g) {
    std::vector<DebugShape> shapes;
    // The sources are the systems that draw outlines (the UI its rectangles, physics its colliders).
    for (IDebugDrawSource* source : Engine::Current().SystemsOf<IDebugDrawSource>())
        source->CollectDebugShapes(shapes);
    const Camera* camera = Camera::main();
    for (DebugShape& shape : shapes) {
        if (!shape.screenSpace) {
            // World outlines need a main camera to be projected, so without one only screen-space
            // shapes are drawn.
            if (camera == nullptr) continue;
            // Overwriting the points is fine, as the list was collected for this frame alone.
            for (Vector2& p : shape.points) p = camera->WorldToScreenPoint(p).xy();
        }
        g.DrawPolyline(shape.points, shape.closed, shape.color);
    }
}

// Draws even while frames are held, and does not present the result to the window.
bool RenderSystem::DrawNow() {
    Graphics* g = EnsureGraphics();
    if (g == nullptr) return false;
    DrawFrame(*g);
    return true;
}

// Draws a fresh frame and reads that back, rather than the last one shown; an empty picture means
// no renderer could be had.
Picture RenderSystem::Capture() {
    return DrawNow() ? graphics_->ReadPixels() : Picture{};
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    const Picture picture = Capture();
    if (picture.Empty()) {
        Log::Error("[RenderSystem::SaveScreenshot] Nothing was drawn for '{}'", file.string());
        return false;
    }
    return ScreenshotFile::Write(picture, file);
}

}  // namespace zv

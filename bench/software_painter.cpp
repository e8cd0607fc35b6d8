// The software painter against SDL's own software renderer: one idle frame of the main menu
// drawn at the reference size, 1080 x 1920, and the reference that the frame is held to, SDL's
// software renderer blending three full-screen layers of straight-alpha RGBA onto the picture.
// Run both side by side and quote the ratio.
#include "bench/MenuBench.h"
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Three full-screen layers with soft alpha everywhere, blended as the renderer blends sprites.
void BM_SdlThreeFullScreenLayers(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> layers;
    for (int l = 0; l < 3; ++l) {
        std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0x80000000u | static_cast<std::uint32_t>((i * 2654435761u) >> 8 & 0xFFFFFFu);
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        SDL_UpdateTexture(t, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        layers.push_back(t);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (SDL_Texture* t : layers) SDL_RenderCopy(renderer, t, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }
    for (SDL_Texture* t : layers) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlThreeFullScreenLayers)->Unit(benchmark::kMillisecond);

void BM_IdleMenuFrameSoftware(benchmark::State& state) {
    bench::Menu menu(kWidth, kHeight);
    menu.Open();
    menu.engine.RunFrames(10);
    zv::RenderSystem& render = zv::RenderSystem::Get();
    render.DrawNow();  // pictures painted, text lines and shapes made once
    for (auto _ : state) {
        menu.engine.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(render.DrawNow());
    }
}
BENCHMARK(BM_IdleMenuFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

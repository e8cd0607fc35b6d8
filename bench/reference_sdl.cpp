// The reference the game's start-up is held to: a bare SDL program that opens a window with an
// accelerated, vsynced renderer, presents one cleared frame (or keeps presenting for --seconds S)
// and quits. It is linked against the same libraries as the game (the bench targets link the
// game's), so the loader's share of the start is the same. It prints "@presented NANOSECONDS" on
// the steady clock after its first present. Run with SDL_VIDEODRIVER=offscreen to compare with a
// headless start, in a window (Xvfb) to compare with the windowed one.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    double seconds = 0;
    if (argc == 3 && std::strcmp(argv[1], "--seconds") == 0) seconds = std::atof(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                          960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf(
                "@presented %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) break;
        SDL_Delay(16);  // about the pace of a display that ignores vsync
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

/*
 * Limits how far the GPU may lag behind, using fence calls held as functions so the queue itself
 * knows nothing of GL. AfterPresent adds the newest fence at the back and waits on the oldest at
 * the front.
 */
#include "engine/render/FrameFences.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

namespace zv {

std::optional<FrameFences::Api> FrameFences::ForCurrentGlContext() {
    if (SDL_GL_GetCurrentContext() == nullptr) return std::nullopt;
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (!SDL_GL_ExtensionSupported("GL_ARB_sync") && major < 3) return std::nullopt;
    auto fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    auto wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    auto remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (fence == nullptr || wait == nullptr || remove == nullptr) return std::nullopt;
    return Api{
        .fence = [fence] { return static_cast<void*>(fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)); },
        .wait =
            [wait](void* sync, std::uint64_t ns) {
                // The flush bit sends the fence itself to the GPU; unflushed, it might not signal
                // before the timeout.
                const GLenum r = wait(static_cast<GLsync>(sync), GL_SYNC_FLUSH_COMMANDS_BIT, ns);
                return r == GL_ALREADY_SIGNALED || r == GL_CONDITION_SATISFIED;
            },
        .remove = [remove](void* sync) { remove(static_cast<GLsync>(sync)); },
    };
}

FrameFences::~FrameFences() {
    for (void* f : fences_) api_.remove(f);
}

void FrameFences::AfterPresent() {
    if (void* f = api_.fence()) fences_.push_back(f);
    // With a limit of 2, the third present waits for the first frame's fence and leaves two
    // queued. A timed-out fence is dropped as well, so a stuck GPU costs a bounded wait per
    // present.
    while (fences_.size() > kMostQueued) {
        if (!api_.wait(fences_.front(), kWaitNanoseconds))
            Log::Warning("[FrameFences] A presented frame is still not done after {} s",
                         static_cast<double>(kWaitNanoseconds) / 1e9);
        api_.remove(fences_.front());
        fences_.pop_front();
    }
}

}  // namespace zv

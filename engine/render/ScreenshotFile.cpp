/*
 * Turns a picture into PNG bytes in memory and then puts those bytes on disk. EncodePng wraps a
 * copy of the pixels in an SDL surface and lets SDL_image write through a small custom stream
 * whose callbacks append to the result vector. Write treats an empty result as failure, so a file
 * is only touched once encoding has succeeded.
 */
#include "engine/render/ScreenshotFile.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace zv {
namespace {

// An SDL stream that appends to a byte vector, so the encoder writes to memory.
std::vector<std::uint8_t>& Bytes(SDL_RWops* rw) {
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
}

// SDL expects the number of items written, not bytes, so this returns count although size * count
// bytes are appended.
size_t WriteBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto& out = Bytes(rw);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), p, p + size * count);
    return count;
}
Sint64 SizeOf(SDL_RWops* rw) {
    return static_cast<Sint64>(Bytes(rw).size());
}
// No position is kept: every seek answers with the current end, so the stream only suits output
// written straight through.
Sint64 SeekEnd(SDL_RWops* rw, Sint64, int) {
    return static_cast<Sint64>(Bytes(rw).size());
}
int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::vector<std::uint8_t> ScreenshotFile::EncodePng(const Picture& picture) {
    std::vector<std::uint8_t> out;
    if (picture.Empty()) return out;
    // SDL takes a non-const pointer and does not copy the pixels, so this copy must outlive the
    // surface.
    std::vector<std::uint8_t> pixels = picture.rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height,
                                                              32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = SDL_AllocRW();
    if (surface == nullptr || rw == nullptr) {
        Log::Error("[ScreenshotFile::EncodePng] {}", SDL_GetError());
        if (surface != nullptr) SDL_FreeSurface(surface);
        if (rw != nullptr) SDL_FreeRW(rw);
        return out;
    }
    rw->hidden.unknown.data1 = &out;
    rw->write = WriteBytes;
    rw->size = SizeOf;
    rw->seek = SeekEnd;
    rw->close = CloseStream;
    // The final 1 makes SDL_image close the stream, which frees rw through CloseStream; freeing it
    // again here would be a double free.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0) {
        Log::Error("[ScreenshotFile::EncodePng] {}", IMG_GetError());
        // A failed encode may have appended some bytes already, and callers read non-empty as
        // success.
        out.clear();
    }
    return out;
}

bool ScreenshotFile::Write(const Picture& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = EncodePng(picture);
    if (png.empty()) return false;
    try {
        FileSystem::WriteAllBytesAtomic(file, png);
    } catch (const std::exception& e) {
        Log::Error("[ScreenshotFile::Write] {}", e.what());
        return false;
    }
    return true;
}

}  // namespace zv

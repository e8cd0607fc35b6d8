/*
 * Checks the image decoder by a PNG round trip, and makes the seeds that start its fuzzing: one
 * small picture as PNG and, where the encoder succeeds, as JPEG.
 */
#include "engine/platform/ImageCodec.h"
#include "fuzz/FuzzTargets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

namespace zv::fuzz {
namespace {

// Small enough that a decoded input is checked quickly; the limit itself is part of what is fuzzed.
constexpr std::int64_t kMaxPixels = 512 * 512;

}  // namespace

// Whatever decodes, encoded as PNG (lossless), decodes to the same pixels.
void FuzzPicture(const std::uint8_t* data, std::size_t size) {
    // The second decode gets the same limit, so a picture accepted here is not refused there for
    // its size.
    const ImageDecodeResult decoded = ImageCodec::Decode({data, size}, kMaxPixels);
    Check(decoded.ok() || !decoded.error.empty(), "a refused picture says why");
    if (!decoded.ok()) return;
    const ImageDecodeResult back = ImageCodec::Decode(ImageCodec::EncodePng(*decoded.texture), kMaxPixels);
    Check(back.ok(), "a decoded picture encodes to a PNG that decodes");
    Check(back.texture->width() == decoded.texture->width() &&
              back.texture->height() == decoded.texture->height() &&
              back.texture->Pixels() == decoded.texture->Pixels(),
          "a decoded picture survives a PNG round trip");
}

std::vector<std::vector<std::uint8_t>> GeneratedSeeds(const char* target) {
    if (std::string(target) != "picture") return {};
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 6 * 4; ++i)
        for (const int v : {i * 40, 255 - i * 9, i * 13, 128 + i})
            rgba.push_back(static_cast<std::uint8_t>(v));
    const auto texture = Texture::FromPixels(6, 4, rgba);
    std::vector<std::vector<std::uint8_t>> seeds{ImageCodec::EncodePng(*texture)};
    // A JPEG from SDL_image's own encoder.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture->Pixels().data()), 6, 4, 32, 6 * 4, SDL_PIXELFORMAT_RGBA32);
    // The memory stream cannot grow beyond this buffer; if saving fails, only the PNG seed is
    // returned.
    std::vector<std::uint8_t> jpeg(16 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    // The 0 leaves the stream open, as its position is still needed to trim the buffer to the
    // bytes written.
    if (surface != nullptr && rw != nullptr && IMG_SaveJPG_RW(surface, rw, 0, 80) == 0) {
        jpeg.resize(static_cast<size_t>(SDL_RWtell(rw)));
        seeds.push_back(jpeg);
    }
    if (rw != nullptr) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return seeds;
}

}  // namespace zv::fuzz

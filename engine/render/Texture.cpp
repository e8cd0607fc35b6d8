/*
 * Holds pixels that are either supplied at construction or painted on the first read. Readers on
 * several threads meet in Pixels, where call_once lets one of them run the painter, and SetPixels
 * passes the same gate before it replaces the result. Once present, the buffer is width × height ×
 * 4 bytes.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace zv {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};

size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, Painter paint)
    : width_(width),
      height_(height),
      paint_(std::move(paint)),
      pixels_(std::move(rgba)),
      id_(nextTextureId++) {
    // A painter's output cannot be checked yet; Pixels does that once it has run.
    if (width <= 0 || height <= 0 || (!paint_ && pixels_.size() != ByteCount(width, height)))
        throw std::invalid_argument("texture size does not match its pixels");
    hasPixels_ = !paint_;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return FromPixels(width, height, std::vector<std::uint8_t>(ByteCount(width, height), 0));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), nullptr));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Painter paint) {
    if (!paint) throw std::invalid_argument("a deferred texture needs a painter");
    return std::shared_ptr<Texture>(new Texture(width, height, {}, std::move(paint)));
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    std::call_once(painted_, [this] {
        if (!paint_) return;
        // If the painter throws, the once flag stays unset and paint_ is still there, so the next
        // read tries again.
        std::vector<std::uint8_t> rgba = paint_();
        // A painting of the wrong size becomes transparent black, which keeps the buffer size
        // readers count on.
        if (rgba.size() != ByteCount(width_, height_)) rgba.assign(ByteCount(width_, height_), 0);
        pixels_ = std::move(rgba);
        paint_ = nullptr;  // what the recipe captured goes with it
        std::lock_guard lock(state_);
        hasPixels_ = true;
    });
    return pixels_;
}

bool Texture::IsPainted() const {
    std::lock_guard lock(state_);
    return hasPixels_;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != ByteCount(width_, height_))
        throw std::invalid_argument("texture size does not match its pixels");
    // Without this call, an unpainted deferred texture would run its painter on the next read and
    // overwrite the new pixels.
    Pixels();  // a painting under way finishes first
    pixels_ = std::move(rgba);
    ++version_;
}

}  // namespace zv

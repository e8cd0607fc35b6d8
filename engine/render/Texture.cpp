#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace zv {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(nextTextureId++) {
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture size does not match its pixels");
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return FromPixels(width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4, 0));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) throw std::invalid_argument("texture size does not match its pixels");
    pixels_ = std::move(rgba);
    ++version_;
}

}  // namespace zv

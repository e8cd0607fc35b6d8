#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

// A picture in memory: width × height pixels of straight-alpha RGBA, 8 bits each, rows top to
// bottom. The renderer uploads it on first use and again after every change (see version()).
class Texture {
public:
    static std::shared_ptr<Texture> Create(int width, int height);
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Replaces the pixels (same size) and bumps the version.
    void SetPixels(std::vector<std::uint8_t> rgba);
    // Bumped on every change, so cached copies (GPU textures) know to refresh.
    std::uint64_t version() const { return version_; }
    // Unique for the process; a cache key that is never reused.
    std::uint64_t id() const { return id_; }

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace zv

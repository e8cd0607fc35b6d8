#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zv {

// A picture in memory: width × height pixels of straight-alpha RGBA, 8 bits each, rows top to
// bottom. The renderer uploads it on first use and again after every change (see version()).
// A deferred texture knows its size at once and paints its pixels the first time they are read,
// on whichever thread reads them first; a reader that comes while another thread paints waits for
// that painting instead of doing it again. So a picture nobody draws is never painted.
class Texture {
public:
    using Painter = std::function<std::vector<std::uint8_t>()>;

    static std::shared_ptr<Texture> Create(int width, int height);
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // `paint` must return width × height × 4 bytes; it may run on any thread.
    static std::shared_ptr<Texture> Deferred(int width, int height, Painter paint);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, painted now if they are not yet.
    const std::vector<std::uint8_t>& Pixels() const;
    bool IsPainted() const;
    // Replaces the pixels (same size) and bumps the version.
    void SetPixels(std::vector<std::uint8_t> rgba);
    // Bumped on every change, so cached copies (GPU textures) know to refresh.
    std::uint64_t version() const { return version_; }
    // Unique for the process; a cache key that is never reused.
    std::uint64_t id() const { return id_; }

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, Painter paint);

    int width_;
    int height_;
    mutable std::once_flag painted_;
    mutable Painter paint_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool hasPixels_ = false;  // written under painted_, read after it
    mutable std::mutex state_;        // guards hasPixels_ for IsPainted
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace zv

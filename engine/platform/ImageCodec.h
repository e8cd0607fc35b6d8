#pragma once

#include "engine/platform/PictureStructure.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv {

// A decoded picture, or the reason there is none.
struct ImageDecodeResult {
    std::shared_ptr<Texture> texture;
    std::string error;

    bool ok() const { return texture != nullptr; }
};

// PNG and JPEG decoding from bytes (for instance a download) and PNG encoding, through
// SDL_image. Bytes are treated as untrusted: only the PNG and JPEG decoders are reached, chosen
// by the signature, after the whole chunk or marker structure has been checked (PictureStructure);
// a picture whose header claims more than `maxPixels` is refused before anything is decoded.
class ImageCodec {
public:
    static constexpr std::int64_t kDefaultMaxPixels = 4096LL * 4096LL;

    // To straight-alpha RGBA8. Errors: "Unsupported image format", "Picture too large: …",
    // "Unreadable picture header", "Damaged picture: …" (cut short, a chunk or segment running past
    // the end), or the decoder's own text.
    static ImageDecodeResult Decode(std::span<const std::uint8_t> bytes,
                                    std::int64_t maxPixels = kDefaultMaxPixels);

    // The format by its signature; nullopt for bytes that are neither PNG nor JPEG.
    static std::optional<ImageFormat> FormatOf(std::span<const std::uint8_t> bytes);
    // The size the header claims (callers may refuse it before decoding); nullopt when the bytes
    // are not a PNG or JPEG or their header cannot be read.
    static std::optional<ImageHeader> ReadHeader(std::span<const std::uint8_t> bytes);

    // Throws std::runtime_error with SDL_image's reason.
    static std::vector<std::uint8_t> EncodePng(const Texture& texture);
    // Written whole to a temporary file and renamed over `path`; throws like FileSystem.
    static void SavePng(const Texture& texture, const std::filesystem::path& path);
};

}  // namespace zv

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zv {

enum class ImageFormat { Png, Jpeg };

// What a picture's header claims, read without decoding anything.
struct ImageHeader {
    ImageFormat format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Checks untrusted picture bytes before a decoder sees them, because the decoders trust what they
// read: libpng loops on a chunk that runs past the buffer and libjpeg fills a cut-off scan with
// grey. A PNG must be a chain of whole chunks from IHDR to IEND; a JPEG a chain of whole segments
// from SOI through a frame header and its scans to EOI. Sizes are checked against `maxPixels` in
// 64-bit unsigned arithmetic, which no header can overflow.
class PictureStructure {
public:
    // The format and size; nullopt with the reason in `error` ("Unsupported image format",
    // "Unreadable picture header", "Picture too large: …", "Damaged picture: …").
    static std::optional<ImageHeader> Check(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                                            std::string& error);

    // The format by its signature alone.
    static std::optional<ImageFormat> FormatOf(std::span<const std::uint8_t> bytes);
    // The size the header claims, read up to the PNG's IHDR or the JPEG's frame header only (so a
    // caller can refuse it early); nullopt when that much cannot be read.
    static std::optional<ImageHeader> ReadHeader(std::span<const std::uint8_t> bytes);
};

}  // namespace zv

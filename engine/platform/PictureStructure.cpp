/*
 * Walks the chunk chain of a PNG or the segment chain of a JPEG and returns the size from its
 * header, decoding no pixels. FormatOf chooses the walker by signature, which also proves that the
 * bytes the walker skips first are there. Each walker tests that a field lies inside the buffer
 * before reading it, and moves its offset only over data that is present. Check judges the pixel
 * limit as soon as the size is known; ReadHeader stops just before that.
 */
#include "engine/platform/PictureStructure.h"

#include <fmt/format.h>

#include <cstring>

namespace zv {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kPngMaxLength = 0x7FFFFFFF;  // lengths and sizes are 31-bit in PNG
constexpr std::uint64_t kPngChunkOverhead = 12;      // length, type and CRC around the data
// Width and height take four bytes each, then come five single-byte fields.
constexpr std::uint32_t kIhdrLength = 13;

// The bytes 00 00 00 0D give 13. Each byte is widened to unsigned 32 bits first, because a plain
// byte promotes to int and 0x80 shifted by 24 would reach the sign bit. The caller makes sure that
// four bytes are there.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

bool IsLetter(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Returns nullopt_t so that a check can set the reason and leave in a single return statement.
std::nullopt_t Refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

std::nullopt_t Damaged(std::string& error, std::string_view what, std::size_t at) {
    return Refuse(error, fmt::format("Damaged picture: {} at byte {}", what, at));
}

// Exactly the limit passes: with maxPixels 16777216, 4096x4096 fits and 4097x4096, which is
// 16781312, does not. A negative limit refuses every picture.
bool TooLarge(const ImageHeader& info, std::int64_t maxPixels, std::string& error) {
    const std::uint64_t pixels = std::uint64_t{info.width} * std::uint64_t{info.height};
    if (maxPixels >= 0 && pixels <= static_cast<std::uint64_t>(maxPixels)) return false;
    error = fmt::format("Picture too large: {}x{} pixels (at most {})", info.width, info.height, maxPixels);
    return true;
}

// Reads up to IHDR only when `headerOnly`, else the whole chain.
std::optional<ImageHeader> CheckPng(Bytes b, std::int64_t maxPixels, bool headerOnly, std::string& error) {
    std::optional<ImageHeader> info;
    std::size_t at = sizeof kPngSignature;
    for (;;) {
        // `at` never passes the end, because a chunk is measured before it is stepped over, so
        // this subtraction cannot wrap.
        if (b.size() - at < kPngChunkOverhead) {
            if (!info) return Refuse(error, "Unreadable picture header");
            return Damaged(error, "the file ends before its IEND chunk", at);
        }
        const std::uint32_t length = Be32(b.data() + at);
        const std::uint8_t* type = b.data() + at + 4;
        if (!info) {
            // IHDR comes first; its size is judged before the rest, which a decoder would read.
            if (length != kIhdrLength || std::memcmp(type, "IHDR", 4) != 0 ||
                b.size() - at < kPngChunkOverhead + kIhdrLength)
                return Refuse(error, "Unreadable picture header");
            // `type + 4` is the first data byte. The test above asked for 12 + 13 = 25 bytes, so
            // both sizes lie inside the buffer.
            info = ImageHeader{ImageFormat::Png, Be32(type + 4), Be32(type + 8)};
            if (info->width == 0 || info->height == 0 || info->width > kPngMaxLength ||
                info->height > kPngMaxLength)
                return Refuse(error, "Unreadable picture header");
            if (headerOnly) return info;
            if (TooLarge(*info, maxPixels, error)) return std::nullopt;
        }
        // Chunk types are four ASCII letters; other bytes mean that the chain has lost its place,
        // for example after a wrong length.
        if (length > kPngMaxLength || !IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) ||
            !IsLetter(type[3]))
            return Damaged(error, "a chunk header that is not one", at);
        if (std::uint64_t{length} + kPngChunkOverhead > b.size() - at)
            return Damaged(error, fmt::format("a chunk of {} bytes that runs past the end", length), at);
        if (std::memcmp(type, "IEND", 4) == 0) return info;
        // After IHDR `at` goes from 8 to 8 + 13 + 12 = 33, the length field of the next chunk. The
        // CRC is stepped over without being compared.
        at += static_cast<std::size_t>(length + kPngChunkOverhead);
    }
}

// Markers that stand alone, with no length after them: TEM and the restart markers.
bool IsStandalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// C4, C8 and CC lie in the range but stand for Huffman tables, a reserved extension and arithmetic
// conditioning, which carry no picture size.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The entropy-coded data of a scan runs to the next marker that is neither a stuffed zero nor a
// restart; returns its position, or the end of the bytes.
std::size_t SkipScanData(Bytes b, std::size_t at) {
    // In 12 FF 00 34 FF D9 the stuffed FF 00 is passed and 4 is returned. At FF FF the loop moves
    // on by one byte only, so the second FF can still begin a marker.
    for (; at + 1 < b.size(); ++at) {
        if (b[at] != 0xFF) continue;
        const std::uint8_t next = b[at + 1];
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) return at;
    }
    return b.size();
}

// Reads up to the frame header only when `headerOnly`, else to the end of the image.
std::optional<ImageHeader> CheckJpeg(Bytes b, std::int64_t maxPixels, bool headerOnly, std::string& error) {
    std::optional<ImageHeader> info;
    bool scanned = false;
    std::size_t at = 2;  // after SOI
    while (at < b.size()) {
        if (b[at] != 0xFF) return Damaged(error, "no marker", at);
        while (at + 1 < b.size() && b[at + 1] == 0xFF) ++at;  // fill bytes
        if (at + 1 >= b.size()) break;
        const std::uint8_t marker = b[at + 1];
        const std::size_t segment = at;
        at += 2;
        if (marker == 0xD9) {
            if (!info) return Refuse(error, "Unreadable picture header");
            if (!scanned) return Damaged(error, "an end before any scan", segment);
            return info;
        }
        if (IsStandalone(marker)) continue;
        if (marker == 0xD8) return Damaged(error, "a second start of image", segment);
        if (b.size() - at < 2) break;
        // The length counts its own two bytes but not the marker, so `at` stays on the length
        // field and the segment ends at `at + length`.
        const std::uint32_t length = Be16(b.data() + at);
        if (length < 2) return Damaged(error, "a segment shorter than its length field", segment);
        if (IsStartOfFrame(marker)) {
            if (info) return Damaged(error, "a second frame header", segment);
            // Seven bytes reach through the width: length 2, precision 1, height 2, width 2.
            // Whether the whole segment is present is tested further down, so a file cut off here
            // can still give its size.
            if (length < 8 || b.size() - at < 7) return Refuse(error, "Unreadable picture header");
            info = ImageHeader{ImageFormat::Jpeg, Be16(b.data() + at + 5), Be16(b.data() + at + 3)};
            // A height of 0 would come later in a DNL segment, which the decoder does not support.
            if (info->width == 0 || info->height == 0) return Refuse(error, "Unreadable picture header");
            if (headerOnly) return info;
            if (TooLarge(*info, maxPixels, error)) return std::nullopt;
            // Three bytes for each component follow the eight fixed ones, so three components need
            // a length of 17. A missing count byte is taken as 0 and refused.
            const std::uint32_t components = b.size() - at > 7 ? b[at + 7] : 0;
            if (components == 0 || length != 8 + 3 * components)
                return Damaged(error, "a frame header of the wrong length", segment);
        }
        if (length > b.size() - at) return Damaged(error, "a segment that runs past the end", segment);
        at += length;
        if (marker == 0xDA) {
            if (!info) return Damaged(error, "a scan before the frame header", segment);
            scanned = true;
            // Compressed scan data has no length field, so the next marker has to be searched for.
            // A progressive JPEG has several scans, and the loop comes back here for each.
            at = SkipScanData(b, at);
        }
    }
    if (!info) return Refuse(error, "Unreadable picture header");
    return Damaged(error, "the file ends before its end-of-image marker", b.size());
}

}  // namespace

std::optional<ImageFormat> PictureStructure::FormatOf(Bytes bytes) {
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return ImageFormat::Png;
    // The third byte is the start of the marker that must follow SOI.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ImageFormat::Jpeg;
    return std::nullopt;
}

std::optional<ImageHeader> PictureStructure::Check(Bytes bytes, std::int64_t maxPixels, std::string& error) {
    const std::optional<ImageFormat> format = FormatOf(bytes);
    if (!format) return Refuse(error, "Unsupported image format");
    return *format == ImageFormat::Png ? CheckPng(bytes, maxPixels, false, error)
                                       : CheckJpeg(bytes, maxPixels, false, error);
}

std::optional<ImageHeader> PictureStructure::ReadHeader(Bytes bytes) {
    const std::optional<ImageFormat> format = FormatOf(bytes);
    std::string ignored;
    if (!format) return std::nullopt;
    // The limit of 0 is never judged, since both walkers return at the header first.
    return *format == ImageFormat::Png ? CheckPng(bytes, 0, true, ignored)
                                       : CheckJpeg(bytes, 0, true, ignored);
}

}  // namespace zv

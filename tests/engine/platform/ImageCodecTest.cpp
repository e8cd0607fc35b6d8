/*
 * Encodes generated pictures to PNG and JPEG, decodes them again and compares pixels, then feeds
 * the decoder byte sequences that are damaged in one chosen way. Pattern and GreyJpeg supply sound
 * pictures; Bytes, PngHead and Append build broken ones by hand. The expected errors also fix the
 * order of the checks: format first, then a readable header, then the pixel limit, then the chunk
 * or segment structure.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// Every pixel different, alpha included, so a channel swap or premultiplication shows.
std::shared_ptr<Texture> Pattern(int w, int h) {
    // Four bytes per pixel, row by row. Pixel (1, 2) becomes 37, 106, 29, 244, and values outside
    // 0 to 255 keep only their low 8 bits.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int v : {x * 37, y * 53, (x * y * 11) + 7, 255 - x * 9 - y})
                rgba.push_back(static_cast<std::uint8_t>(v & 0xFF));
    return Texture::FromPixels(w, h, std::move(rgba));
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

TEST(ImageCodec, PngRoundTripKeepsEveryStraightAlphaPixel) {
    const auto original = Pattern(7, 5);
    const ImageDecodeResult decoded = ImageCodec::Decode(ImageCodec::EncodePng(*original));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 7);
    EXPECT_EQ(decoded.texture->height(), 5);
    // 7 × 5 pixels of 4 bytes make 140 bytes, and all of them must match exactly because PNG is
    // lossless.
    EXPECT_EQ(decoded.texture->Pixels(), original->Pixels());
}

TEST(ImageCodec, SavePngWritesAFileThatDecodes) {
    test::TempDir dir;
    const auto original = Pattern(16, 9);
    // The folder "sub" has not been made, so SavePng has to create it.
    ImageCodec::SavePng(*original, dir / "sub/picture.png");
    const ImageDecodeResult decoded = ImageCodec::Decode(FileSystem::ReadAllBytes(dir / "sub/picture.png"));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->Pixels(), original->Pixels());
}

// An opaque mid-grey picture written by SDL_image's own JPEG encoder; empty when it fails.
std::vector<std::uint8_t> GreyJpeg(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return {};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 128, 128, 128, 255));
    // A memory stream over this buffer cannot grow, so the whole JPEG has to fit in 64 KiB.
    std::vector<std::uint8_t> jpeg(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    // The 0 tells SDL_image to leave the stream open, as its position is still needed below.
    const bool saved = IMG_SaveJPG_RW(surface, rw, 0, 90) == 0;
    // The stream position after saving is the number of bytes written, which trims the buffer to
    // the real file. It has to be read before the stream is closed.
    jpeg.resize(saved ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return jpeg;
}

TEST(ImageCodec, JpegDecodesThroughTheJpegLoader) {
    const std::vector<std::uint8_t> jpeg = GreyJpeg(24, 16);
    ASSERT_FALSE(jpeg.empty()) << IMG_GetError();

    const ImageDecodeResult decoded = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 24);
    EXPECT_EQ(decoded.texture->height(), 16);
    // JPEG is lossy, so the grey may drift by up to 3. It carries no alpha, so alpha must come out
    // as 255.
    EXPECT_NEAR(decoded.texture->Pixels()[0], 128, 3);
    EXPECT_EQ(decoded.texture->Pixels()[3], 255);
}

TEST(ImageCodec, BadBytesAreRefusedWithAReason) {
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(*Pattern(64, 64));
    // The cut falls inside the first chunk after the header. That chunk starts at byte 33: 8 bytes
    // of signature, then 4 of length, 4 of type, 13 of data and 4 of CRC for IHDR. The 3122
    // expected below is what the encoder makes of this very pattern, so changing Pattern or the
    // compression changes that text.
    std::vector<std::uint8_t> truncated(png.begin(),
                                        png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // A valid signature and IHDR claiming 100000 × 100000 pixels, then nothing a decoder could use.
    std::vector<std::uint8_t> hugePng(png.begin(), png.begin() + 33);
    // Width is at bytes 16 to 19 and height at 20 to 23, most significant byte first: 0x000186A0
    // is 100000. The CRC no longer fits the data, yet the size error is the one expected.
    hugePng[16] = 0x00, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
    hugePng[20] = 0x00, hugePng[21] = 0x01, hugePng[22] = 0x86, hugePng[23] = 0xA0;
    // SOI, an APP0 segment, then a baseline frame header of 60000 × 50000.
    const auto hugeJpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                                 0xC3, 0x50, 0xEA, 0x60, 0x03});
    // The APP0 segment is complete and the file ends right after it, so the format is recognised
    // but no size can be found.
    const auto noFrameJpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00});
    std::vector<std::uint8_t> noIhdr(png.begin(), png.begin() + 33);
    // Bytes 12 to 15 hold the type of the first chunk. With IDAT there, the same 33 bytes have no
    // header to read.
    noIhdr[12] = 'I', noIhdr[13] = 'D', noIhdr[14] = 'A', noIhdr[15] = 'T';

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    } cases[] = {
        {"empty", {}, "Unsupported image format"},
        {"garbage", Bytes({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}),
         "Unsupported image format"},
        {"gif", Bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}), "Unsupported image format"},
        {"truncated png", truncated,
         "Damaged picture: a chunk of 3122 bytes that runs past the end at byte 33"},
        {"png without header", noIhdr, "Unreadable picture header"},
        {"jpeg without frame", noFrameJpeg, "Unreadable picture header"},
        {"huge png", hugePng, "Picture too large: 100000x100000 pixels (at most 16777216)"},
        {"huge jpeg", hugeJpeg, "Picture too large: 60000x50000 pixels (at most 16777216)"},
    };
    for (const auto& c : cases) {
        const ImageDecodeResult r = ImageCodec::Decode(c.bytes);
        EXPECT_FALSE(r.ok()) << c.name;
        // Compares the whole message, so the reported sizes and byte offsets are part of what is
        // tested.
        EXPECT_EQ(r.error, c.error) << c.name;
    }
    // The limit is the caller's: the 64 × 64 picture passes at 4096 pixels and not at 4095.
    EXPECT_TRUE(ImageCodec::Decode(png, 4096).ok());
    EXPECT_EQ(ImageCodec::Decode(png, 4095).error, "Picture too large: 64x64 pixels (at most 4095)");
}

TEST(ImageCodec, ReadHeaderGivesTheClaimedSizeWithoutDecoding) {
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(*Pattern(50, 3));
    const std::optional<ImageHeader> header = ImageCodec::ReadHeader(png);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->format, ImageFormat::Png);
    EXPECT_EQ(header->width, 50u);
    EXPECT_EQ(header->height, 3u);
    // SOI, an APP0 segment, then a baseline frame header of 60000 × 50000 and nothing else.
    const auto jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                             0xC3, 0x50, 0xEA, 0x60, 0x03});
    // A JPEG frame header stores height before width: C3 50 is 50000 and EA 60 is 60000. The file
    // stops before the component data, which the size does not need.
    const std::optional<ImageHeader> claimed = ImageCodec::ReadHeader(jpeg);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->format, ImageFormat::Jpeg);
    EXPECT_EQ(claimed->width, 60000u);
    EXPECT_EQ(claimed->height, 50000u);
    EXPECT_EQ(ImageCodec::FormatOf(Bytes({'<', 'h', 't', 'm', 'l', '>'})), std::nullopt);
    // The start of a JPEG alone has no frame header, so there is no size to return.
    EXPECT_EQ(ImageCodec::ReadHeader(Bytes({0xFF, 0xD8, 0xFF})), std::nullopt);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The signature and a whole IHDR chunk of the given size (CRC not checked here).
std::vector<std::uint8_t> PngHead(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> b =
        Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    // Both sizes are written most significant byte first, so 4 becomes 00 00 00 04. With the 16
    // bytes above and the 9 below, the result is 33 bytes long.
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    // Depth 8 and colour type 6, which is RGBA, then compression, filter and interlace, then four
    // CRC bytes.
    for (int v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(static_cast<std::uint8_t>(v));  // depth … CRC
    return b;
}

void Append(std::vector<std::uint8_t>& b, std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
}

// Each of these once hung libpng, overflowed a size computation or decoded a cut-off scan as grey.
TEST(ImageCodec, StructureIsCheckedBeforeAnyDecoderRuns) {
    std::vector<std::uint8_t> claims256MB = PngHead(4, 4);  // 45 bytes: a chunk claiming 256 MB
    Append(claims256MB, {0x10, 0, 0, 0, 'I', 'D', 'A', 'T', 0x78, 0x9C, 0, 0});
    // PNG allows sizes only up to 2^31-1, so this counts as an unreadable header. At exactly
    // 2^31-1 the size is readable and the pixel limit refuses it, which needs a product wider than
    // 32 bits.
    std::vector<std::uint8_t> hugeHeader = PngHead(0xFFFFFFFF, 0xFFFFFFFF);
    // 24 bytes end just after the height.
    hugeHeader.resize(24);  // the header alone, as the fault was found
    std::vector<std::uint8_t> noEnd = PngHead(4, 4);
    std::vector<std::uint8_t> badType = PngHead(4, 4);
    // A chunk of length 0 whose type has a zero byte where a letter belongs.
    Append(badType, {0, 0, 0, 0, 'I', 'D', 0, 'T', 0, 0, 0, 0});
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(*Pattern(8, 8));
    // IEND takes 12 bytes: length, type and CRC with no data. The cut therefore falls on a chunk
    // border, and the reported offset equals the file size.
    std::vector<std::uint8_t> pngNoEnd(png.begin(), png.end() - 12);

    const std::vector<std::uint8_t> jpeg = GreyJpeg(32, 32);
    ASSERT_FALSE(jpeg.empty()) << IMG_GetError();
    std::vector<std::uint8_t> halfJpeg(jpeg.begin(),
                                       jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    // The segment claims 0x7FFF, or 32767 bytes, in a file of 8.
    const auto longSegment = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x7F, 0xFF, 0x00, 0x00});
    const auto scanFirst = Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34, 0xFF, 0xD9});
    // One component needs a frame length of 8 + 3 × 1 = 11, or 0x0B, so this header is sound. It
    // starts at byte 2 and ends before byte 15, where the end marker stands without a scan.
    const auto frameNoScan = Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01,
                                    0x01, 0x11, 0x00, 0xFF, 0xD9});
    // The same header with a component count of 2, which would need 8 + 3 × 2 = 14 bytes and not
    // 11.
    const auto shortFrame = Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x02,
                                   0x01, 0x11, 0x00, 0xFF, 0xD9});

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string error;
    } cases[] = {
        {"chunk claiming 256 MB", claims256MB,
         "Damaged picture: a chunk of 268435456 bytes that runs past the end at byte 33"},
        {"4294967295 x 4294967295", hugeHeader, "Unreadable picture header"},
        {"the same header whole", PngHead(0xFFFFFFFF, 0xFFFFFFFF), "Unreadable picture header"},
        {"2^31-1 square", PngHead(0x7FFFFFFF, 0x7FFFFFFF),
         "Picture too large: 2147483647x2147483647 pixels (at most 16777216)"},
        {"zero width", PngHead(0, 5), "Unreadable picture header"},
        {"header only", noEnd, "Damaged picture: the file ends before its IEND chunk at byte 33"},
        {"chunk type not letters", badType, "Damaged picture: a chunk header that is not one at byte 33"},
        {"png without IEND", pngNoEnd,
         "Damaged picture: the file ends before its IEND chunk at byte " + std::to_string(pngNoEnd.size())},
        {"jpeg cut in half", halfJpeg, "Damaged picture: "},
        {"jpeg segment past the end", longSegment,
         "Damaged picture: a segment that runs past the end at byte 2"},
        {"jpeg scan before frame", scanFirst, "Damaged picture: a scan before the frame header at byte 2"},
        {"jpeg frame without scan", frameNoScan, "Damaged picture: an end before any scan at byte 15"},
        {"jpeg frame of the wrong length", shortFrame,
         "Damaged picture: a frame header of the wrong length at byte 2"},
    };
    for (const auto& c : cases) {
        const ImageDecodeResult r = ImageCodec::Decode(c.bytes);
        EXPECT_FALSE(r.ok()) << c.name;
        // Only the beginning is compared, because what the halved JPEG breaks on depends on the
        // encoder.
        EXPECT_TRUE(r.error.starts_with(c.error)) << c.name << ": " << r.error;
    }
    // The uncut pictures decode, so the refusals above come from the cuts.
    EXPECT_TRUE(ImageCodec::Decode(jpeg).ok());
    EXPECT_TRUE(ImageCodec::Decode(png).ok());
}

}  // namespace
}  // namespace zv

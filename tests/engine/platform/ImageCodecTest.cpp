#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "tests/engine/platform/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

// Every pixel different, alpha included, so a channel swap or premultiplication shows.
std::shared_ptr<Texture> Pattern(int w, int h) {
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
    EXPECT_EQ(decoded.texture->Pixels(), original->Pixels());
}

TEST(ImageCodec, SavePngWritesAFileThatDecodes) {
    test::TempDir dir;
    const auto original = Pattern(16, 9);
    ImageCodec::SavePng(*original, dir / "sub/picture.png");
    const ImageDecodeResult decoded = ImageCodec::Decode(FileSystem::ReadAllBytes(dir / "sub/picture.png"));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->Pixels(), original->Pixels());
}

TEST(ImageCodec, JpegDecodesThroughTheJpegLoader) {
    // An opaque mid-grey picture written by SDL_image's own JPEG encoder.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 128, 128, 128, 255));
    std::vector<std::uint8_t> jpeg(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    ASSERT_EQ(IMG_SaveJPG_RW(surface, rw, 0, 90), 0) << IMG_GetError();
    jpeg.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);

    const ImageDecodeResult decoded = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width(), 24);
    EXPECT_EQ(decoded.texture->height(), 16);
    EXPECT_NEAR(decoded.texture->Pixels()[0], 128, 3);
    EXPECT_EQ(decoded.texture->Pixels()[3], 255);
}

TEST(ImageCodec, BadBytesAreRefusedWithAReason) {
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(*Pattern(64, 64));
    std::vector<std::uint8_t> truncated(png.begin(),
                                        png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // A valid signature and IHDR claiming 100000 × 100000 pixels, then nothing a decoder could use.
    std::vector<std::uint8_t> hugePng(png.begin(), png.begin() + 33);
    hugePng[16] = 0x00, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
    hugePng[20] = 0x00, hugePng[21] = 0x01, hugePng[22] = 0x86, hugePng[23] = 0xA0;
    // SOI, an APP0 segment, then a baseline frame header of 60000 × 50000.
    const auto hugeJpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                                 0xC3, 0x50, 0xEA, 0x60, 0x03});
    const auto noFrameJpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00});
    std::vector<std::uint8_t> noIhdr(png.begin(), png.begin() + 33);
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
        {"truncated png", truncated, "Error reading the PNG file."},
        {"png without header", noIhdr, "Unreadable picture header"},
        {"jpeg without frame", noFrameJpeg, "Unreadable picture header"},
        {"huge png", hugePng, "Picture too large: 100000x100000 pixels (at most 16777216)"},
        {"huge jpeg", hugeJpeg, "Picture too large: 60000x50000 pixels (at most 16777216)"},
    };
    for (const auto& c : cases) {
        const ImageDecodeResult r = ImageCodec::Decode(c.bytes);
        EXPECT_FALSE(r.ok()) << c.name;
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
    const std::optional<ImageHeader> claimed = ImageCodec::ReadHeader(jpeg);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->format, ImageFormat::Jpeg);
    EXPECT_EQ(claimed->width, 60000u);
    EXPECT_EQ(claimed->height, 50000u);
    EXPECT_EQ(ImageCodec::FormatOf(Bytes({'<', 'h', 't', 'm', 'l', '>'})), std::nullopt);
    EXPECT_EQ(ImageCodec::ReadHeader(Bytes({0xFF, 0xD8, 0xFF})), std::nullopt);
}

}  // namespace
}  // namespace zv

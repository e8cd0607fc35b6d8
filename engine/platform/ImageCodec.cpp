#include "engine/platform/ImageCodec.h"

#include "engine/platform/FileSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace zv {
namespace {

enum class Format { Png, Jpeg };

struct Header {
    Format format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

bool IsPng(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}
bool IsJpeg(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// The first chunk of a PNG is IHDR: width and height, big-endian, after its length and type.
std::optional<Header> PngHeader(std::span<const std::uint8_t> b) {
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return Header{Format::Png, Be32(b.data() + 16), Be32(b.data() + 20)};
}

// Walks the JPEG markers up to the first start-of-frame, which holds the height and width.
std::optional<Header> JpegHeader(std::span<const std::uint8_t> b) {
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length follows
            i += 2;
            continue;
        }
        const std::uint32_t length = Be16(b.data() + i + 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (length < 7 || i + 9 > b.size()) return std::nullopt;
            return Header{Format::Jpeg, Be16(b.data() + i + 7), Be16(b.data() + i + 5)};
        }
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

std::shared_ptr<Texture> ToTexture(SDL_Surface* decoded, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    const auto w = static_cast<size_t>(rgba->w);
    const auto h = static_cast<size_t>(rgba->h);
    std::vector<std::uint8_t> pixels(w * h * 4);
    SDL_LockSurface(rgba);
    for (size_t y = 0; y < h; ++y)
        std::memcpy(pixels.data() + y * w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * static_cast<size_t>(rgba->pitch),
                    w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Texture::FromPixels(static_cast<int>(w), static_cast<int>(h), std::move(pixels));
}

// An SDL stream that appends to a byte vector, for encoders that write to a stream.
struct VectorStream {
    std::vector<std::uint8_t>* bytes;
    size_t position = 0;

    static VectorStream& Of(SDL_RWops* rw) { return *static_cast<VectorStream*>(rw->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes->size()); }
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        VectorStream& s = Of(rw);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                                    : Size(rw);
        if (base + offset < 0) return SDL_SetError("seek before the start");
        s.position = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(s.position);
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        VectorStream& s = Of(rw);
        const size_t n = size * count;
        if (s.bytes->size() < s.position + n) s.bytes->resize(s.position + n);
        std::memcpy(s.bytes->data() + s.position, data, n);
        s.position += n;
        return count;
    }
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

ImageDecodeResult ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    const bool png = IsPng(bytes);
    if (!png && !IsJpeg(bytes)) return {nullptr, "Unsupported image format"};
    const std::optional<Header> header = png ? PngHeader(bytes) : JpegHeader(bytes);
    if (!header || header->width == 0 || header->height == 0) return {nullptr, "Unreadable picture header"};
    const auto pixels = static_cast<std::int64_t>(header->width) * static_cast<std::int64_t>(header->height);
    if (pixels > maxPixels || header->width > INT_MAX || header->height > INT_MAX)
        return {nullptr, fmt::format("Picture too large: {}x{} pixels (at most {})", header->width,
                                     header->height, maxPixels)};
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, "Picture too large"};

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return {nullptr, SDL_GetError()};
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    // IMG_GetError may hold stale text after a success: only read it on failure.
    if (surface == nullptr) return {nullptr, IMG_GetError()};
    ImageDecodeResult result;
    result.texture = ToTexture(surface, result.error);
    SDL_FreeSurface(surface);
    return result;
}

std::optional<ImageFormat> ImageCodec::FormatOf(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) return ImageFormat::Png;
    if (IsJpeg(bytes)) return ImageFormat::Jpeg;
    return std::nullopt;
}

std::optional<ImageHeader> ImageCodec::ReadHeader(std::span<const std::uint8_t> bytes) {
    const std::optional<ImageFormat> format = FormatOf(bytes);
    if (!format) return std::nullopt;
    const std::optional<Header> header = *format == ImageFormat::Png ? PngHeader(bytes) : JpegHeader(bytes);
    if (!header) return std::nullopt;
    return ImageHeader{*format, header->width, header->height};
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) {
    // The surface only reads the pixels, so borrowing them without a copy is safe.
    void* pixels = const_cast<std::uint8_t*>(texture.Pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.width(), texture.height(), 32,
                                                              texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error(std::string("PNG encoding failed: ") + SDL_GetError());
    std::vector<std::uint8_t> bytes;
    VectorStream stream{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("PNG encoding failed: ") + SDL_GetError());
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->size = VectorStream::Size;
    rw->seek = VectorStream::Seek;
    rw->read = VectorStream::Read;
    rw->write = VectorStream::Write;
    rw->close = VectorStream::Close;
    const int status = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (status != 0) throw std::runtime_error(std::string("PNG encoding failed: ") + IMG_GetError());
    return bytes;
}

void ImageCodec::SavePng(const Texture& texture, const std::filesystem::path& path) {
    FileSystem::WriteAllBytesAtomic(path, EncodePng(texture));
}

}  // namespace zv

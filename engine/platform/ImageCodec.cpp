/*
 * Turns PNG and JPEG bytes into textures, and textures into PNG bytes, through SDL_image. Decode
 * has PictureStructure check the bytes, picks one decoder by the format found, and passes the
 * surface to ToTexture for repacking as RGBA. EncodePng goes the other way: it wraps the texture's
 * pixels in a surface and lets SDL_image write into a VectorStream. Decode reports failures as
 * text in its result, while encoding throws.
 */
#include "engine/platform/ImageCodec.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/PictureStructure.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace zv {
namespace {

// Leaves `decoded` to the caller and frees only its own converted copy. On failure it returns null
// with the reason in `error`.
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
    // Copied row by row because a surface row may end in padding: a picture 3 pixels wide uses 12
    // bytes per row, but its pitch may be larger. The texture's rows are packed without gaps.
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
    // Any whence other than SET or CUR counts from the end. A position past the end is accepted;
    // the next Write fills the gap with zeros.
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
        // Grows only by what reaches past the end: with 10 bytes held, writing 5 at position 8
        // gives 13, while writing 4 at position 2 overwrites in place and keeps 10.
        if (s.bytes->size() < s.position + n) s.bytes->resize(s.position + n);
        std::memcpy(s.bytes->data() + s.position, data, n);
        s.position += n;
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    }
    // Releases only the SDL handle; the VectorStream and its vector belong to EncodePng and
    // outlive it.
    static int Close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

ImageDecodeResult ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    std::string error;
    const std::optional<ImageHeader> info = PictureStructure::Check(bytes, maxPixels, error);
    if (!info) return {nullptr, error};
    // SDL takes these sizes as int, so anything larger would be cut by the casts.
    if (info->width > INT_MAX || info->height > INT_MAX || bytes.size() > static_cast<size_t>(INT_MAX))
        return {nullptr, "Picture too large"};
    const bool png = info->format == ImageFormat::Png;

    // The stream reads the caller's bytes in place, so they must stay valid until it is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return {nullptr, SDL_GetError()};
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The loaders leave the stream open; closing it before the null check covers both outcomes.
    SDL_RWclose(rw);
    // IMG_GetError may hold stale text after a success: only read it on failure.
    if (surface == nullptr) return {nullptr, IMG_GetError()};
    ImageDecodeResult result;
    result.texture = ToTexture(surface, result.error);
    SDL_FreeSurface(surface);
    return result;
}

std::optional<ImageFormat> ImageCodec::FormatOf(std::span<const std::uint8_t> bytes) {
    return PictureStructure::FormatOf(bytes);
}

std::optional<ImageHeader> ImageCodec::ReadHeader(std::span<const std::uint8_t> bytes) {
    return PictureStructure::ReadHeader(bytes);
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
    // The final 1 makes SDL_image close the stream, which ends in VectorStream::Close, so rw must
    // not be closed or used again here.
    const int status = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (status != 0) throw std::runtime_error(std::string("PNG encoding failed: ") + IMG_GetError());
    return bytes;
}

// Encoding finishes before the file is touched, so a failed encoding leaves an existing picture as
// it was.
void ImageCodec::SavePng(const Texture& texture, const std::filesystem::path& path) {
    FileSystem::WriteAllBytesAtomic(path, EncodePng(texture));
}

}  // namespace zv

#pragma once

#include "engine/platform/ImageCodec.h"
#include "engine/render/Texture.h"
#include "tests/support/LocalHttpServer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace zv::test {

// A PNG of one colour, `width` × `height`.
inline std::string Png(int width, int height, std::uint32_t rgba = 0xFFFFFFFF) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (size_t k = 0; k < 4; ++k) pixels[i + k] = static_cast<std::uint8_t>(rgba >> (24 - 8 * k));
    const std::vector<std::uint8_t> bytes =
        ImageCodec::EncodePng(*Texture::FromPixels(width, height, pixels));
    return {bytes.begin(), bytes.end()};
}

inline std::string Jpeg(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bytes(256 * 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int status = IMG_SaveJPG_RW(surface, rw, 0, 80);
    bytes.resize(status == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

// A PNG signature and an IHDR that claim the size; the rest is not a picture at all, so only a
// refusal made from the header can give "too large".
inline std::string ClaimedPng(std::uint32_t width, std::uint32_t height) {
    std::string bytes = Png(1, 1).substr(0, 33);
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<size_t>(16 + i)] = static_cast<char>(width >> (24 - 8 * i));
        bytes[static_cast<size_t>(20 + i)] = static_cast<char>(height >> (24 - 8 * i));
    }
    return bytes + std::string(64, 'x');
}

// Holds requests until the test lets them go, so a slow server needs no guessed sleep.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        open_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool released_ = false;
};

// A server of pictures and of every way a picture address can go wrong, on 127.0.0.1 with a port
// of the system's choosing, for as long as it lives:
//   /brawler/N.png  a PNG (40 + N) × 40 of its own colour, N = 0 to 99
//   /pic.png 8 × 6, /pic.jpg 24 × 16, /edge.png 4096 × 2, /avatar.png 48 × 48, /background.png 54 × 96
//   /wide.png a real 5000 × 10 PNG, /claims-4097.png a header claiming 4097 × 4097, /truncated.png
//   /page.html, /missing (404), /huge (17 MB with its length), /huge-chunked (17 MB without one)
//   /hops/N (N redirects before /pic.png), /to-file (a redirect to file://), /slow (held by the gate)
//   /slow/brawler/N.png (the brawler picture, held by the gate)
class PictureServer {
public:
    PictureServer() = default;
    ~PictureServer() { gate.Release(); }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    std::string Url(std::string_view path) const { return server_.Url(path); }
    int Port() const { return server_.Port(); }
    // The colour of /brawler/N.png.
    static std::uint32_t BrawlerColour(int n) {
        return 0x202020FFu + static_cast<std::uint32_t>(n) * 0x0A141E00u;
    }

    Gate gate;

private:
    static void Routes(httplib::Server& s, Gate& gate) {
        auto serve = [](std::string body, const char* type) {
            return [body = std::move(body), type](const httplib::Request&, httplib::Response& r) {
                r.set_content(body, type);
            };
        };
        s.Get("/pic.png", serve(Png(8, 6), "image/png"));
        s.Get("/pic.jpg", serve(Jpeg(24, 16), "image/jpeg"));
        s.Get("/edge.png", serve(Png(4096, 2), "image/png"));
        s.Get("/avatar.png", serve(Png(48, 48, 0xE05090FF), "image/png"));
        s.Get("/background.png", serve(Png(54, 96, 0x3070D0FF), "image/png"));
        s.Get("/wide.png", serve(Png(5000, 10), "image/png"));
        s.Get("/claims-4097.png", serve(ClaimedPng(4097, 4097), "image/png"));
        s.Get("/page.html", serve("<!doctype html><html><body>nope</body></html>", "text/html"));
        s.Get("/truncated.png", serve(Png(64, 64).substr(0, 60), "image/png"));
        s.Get("/huge", serve(std::string(17 * 1024 * 1024, 'z'), "application/octet-stream"));
        s.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
                const std::string megabyte(1024 * 1024, 'z');
                for (int i = 0; i < 17 && sink.is_writable(); ++i)
                    sink.write(megabyte.data(), megabyte.size());
                sink.done();
                return true;
            });
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("not here", "text/plain");
        });
        s.Get(R"(/hops/(\d+))", [](const httplib::Request& q, httplib::Response& r) {
            const int left = std::stoi(q.matches[1]);
            if (left == 0) {
                r.set_content(Png(8, 6), "image/png");
            } else {
                r.set_redirect("/hops/" + std::to_string(left - 1));
            }
        });
        s.Get("/to-file",
              [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
        s.Get("/slow", [&gate](const httplib::Request&, httplib::Response& r) {
            gate.Wait();
            r.set_content(Png(2, 2), "image/png");
        });
        s.Get(R"((/slow)?/brawler/(\d+)\.png)", [&gate](const httplib::Request& q, httplib::Response& r) {
            if (q.matches[1].length() > 0) gate.Wait();
            const int n = std::stoi(q.matches[2]);
            r.set_content(Png(40 + n, 40, BrawlerColour(n)), "image/png");
        });
    }

    LocalHttpServer server_{[this](httplib::Server& s) { Routes(s, gate); }};
};

}  // namespace zv::test

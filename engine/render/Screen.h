#pragma once

namespace zv {

// The game's screen: the reference resolution, portrait. The window shows it scaled to fit
// (letter-boxed, never stretched), so pointer positions and UI sizes are in these pixels whatever
// the window's size.
struct Screen {
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static constexpr int width() { return kReferenceWidth; }
    static constexpr int height() { return kReferenceHeight; }
};

}  // namespace zv

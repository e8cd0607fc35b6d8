#pragma once

#include "engine/core/Vector2.h"

#include <map>
#include <string_view>
#include <utility>

using TTF_Font = struct _TTF_Font;

namespace zv {

// The UI's typeface, DejaVu Sans (regular and bold, Cyrillic included) from the system's
// fonts-dejavu-core package, opened once per pixel size. Measuring needs no renderer, so layout
// works in headless runs that draw nothing. Main thread only.
class FontLibrary {
public:
    static FontLibrary& Get();

    // The font at a pixel size (em height, 1 to 512); nullptr when the font file is missing.
    TTF_Font* Font(bool bold, int pixelSize);
    // Width and height of one line of UTF-8 text at a size, in pixels.
    Vector2 Measure(std::string_view text, bool bold, int pixelSize);
    // Distance between the tops of two lines, in pixels.
    float LineHeight(bool bold, int pixelSize);

    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    ~FontLibrary();

    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    bool ready_ = false;
    bool missingReported_ = false;
};

}  // namespace zv

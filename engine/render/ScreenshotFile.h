#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zv {

// Screenshots as PNG files.
class ScreenshotFile {
public:
    // The picture encoded as PNG; empty (logged) on failure.
    static std::vector<std::uint8_t> EncodePng(const Picture& picture);
    // Written whole or not at all; false (logged) on failure.
    static bool Write(const Picture& picture, const std::filesystem::path& file);
};

}  // namespace zv

#pragma once

#include "engine/platform/Paths.h"
#include "game/art/LoadingBackgroundArt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The notice shown while the game starts.
struct Disclaimer {
    std::string title;
    std::string text;
};

// The loading screens' content in the assets folder: tips (loading_tips.json), the disclaimer
// (disclaimer.json) and the background recipes (loading_screens.json). A file that cannot be read
// is logged and gives nothing; so does a background entry with a bad colour or pattern.
class LoadingContent {
public:
    static std::vector<std::string> Tips(const std::filesystem::path& assets = zv::Paths::AssetsPath());
    static Disclaimer ReadDisclaimer(const std::filesystem::path& assets = zv::Paths::AssetsPath());
    static std::vector<art::LoadingBackgroundRecipe> Backgrounds(
        const std::filesystem::path& assets = zv::Paths::AssetsPath());
};

}  // namespace game

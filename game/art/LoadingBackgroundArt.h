#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/art/BackgroundPatterns.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// One loading background as the assets describe it: a vertical gradient and a light pattern.
struct LoadingBackgroundRecipe {
    std::string name;
    zv::Color top;
    zv::Color bottom;
    Pattern pattern = Pattern::None;
};

// The loading screens' full-screen grounds, painted from their recipes at a third of the
// reference size (360 × 640) like the menu's: the gradient, the pattern, a soft sunburst behind
// the screen's centrepiece and a darker foot where the tip and the progress bar sit.
class LoadingBackgroundArt {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;
    // Centre of the sunburst, as a fraction of the height from the top.
    static constexpr float kHaloHeight = 0.474f;

    static std::shared_ptr<zv::Sprite> Paint(const LoadingBackgroundRecipe& recipe);
    // Every recipe's ground, in order, each painted the first time it is drawn or prepared.
    static std::vector<std::shared_ptr<zv::Sprite>> Grounds(
        const std::vector<LoadingBackgroundRecipe>& recipes);

    // The pattern names of the asset file ("dots", "stripes", "stars", "zigzag", "bubbles").
    static std::optional<Pattern> PatternNamed(std::string_view name);
    // "#RRGGBB"; nothing for any other text.
    static std::optional<zv::Color> ParseColor(std::string_view hex);
};

}  // namespace game::art

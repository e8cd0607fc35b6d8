#include "game/art/BirdArt.h"
#include "game/art/PongArt.h"
#include "game/art/UiArt.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace game::art {
namespace {

// A nine-slice sprite stretches its centre bands, so they must hold no detail that stretching
// would smear: across the stretched columns every row is one colour; down the stretched rows a
// column may change only as a straight gradient does (its steps all alike, within rounding), since
// a stretched gradient is still a gradient, but an edge or a highlight there would be pulled long.
void ExpectSliceable(const std::shared_ptr<zv::Sprite>& s, bool stretchesVertically = true) {
    const zv::Texture& t = *s->texture;
    const int w = t.width(), h = t.height();
    const int left = s->border[0], bottom = s->border[1], right = s->border[2], top = s->border[3];
    ASSERT_LT(left + right, w) << s->name;
    ASSERT_LT(top + bottom, h) << s->name;
    ASSERT_GT(left + right + top + bottom, 0) << s->name;
    const auto px = [&](int x, int y) {
        const auto* p = &t.Pixels()[static_cast<size_t>((y * w + x) * 4)];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const auto near = [](std::array<int, 4> a, std::array<int, 4> b) {
        for (size_t k = 0; k < 4; ++k)
            if (std::abs(a[k] - b[k]) > 2) return false;
        return true;
    };
    if (left + right > 0) {
        for (int y = 0; y < h; ++y)
            for (int x = left + 1; x < w - right; ++x)
                ASSERT_TRUE(near(px(x, y), px(left, y))) << s->name << " row " << y << " column " << x;
    }
    if (top + bottom > 0 && stretchesVertically) {
        for (int x = 0; x < w; ++x)
            for (int y = top + 1; y < h - bottom; ++y) {
                std::array<int, 4> straight{};  // where a straight gradient would be
                const auto above = px(x, y - 1), below = y + 1 < h ? px(x, y + 1) : px(x, y);
                for (size_t k = 0; k < 4; ++k) straight[k] = (above[k] + below[k]) / 2;
                ASSERT_TRUE(near(px(x, y), straight)) << s->name << " column " << x << " row " << y;
            }
    }
}

TEST(SpriteSlices, StretchedBandsHoldNoDetail) {
    // A slider's track and fill are drawn at their own height: they stretch only sideways.
    constexpr bool kSideways = false;
    for (int c = 0; c <= static_cast<int>(ButtonColor::Grey); ++c) {
        ExpectSliceable(UiArt::Button(static_cast<ButtonColor>(c)));
        ExpectSliceable(UiArt::SliderFill(static_cast<ButtonColor>(c)), kSideways);
    }
    ExpectSliceable(UiArt::SliderTrack(), kSideways);
    for (PanelStyle p : {PanelStyle::Light, PanelStyle::Dark, PanelStyle::Blue})
        ExpectSliceable(UiArt::Panel(p));
    for (const auto& s : {UiArt::WhiteBox(), UiArt::InputField(), UiArt::SelectionFrame(),
                          BirdArt::PipeBody(), PongArt::Paddle(true)})
        ExpectSliceable(s);
}

}  // namespace
}  // namespace game::art

// The gallery drawn headless: the picture has the window's size, is not blank, and text pixels
// are where the labels are laid out (regions are checked, not a hash of the whole picture).
#include "engine/automation/ObjectFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

struct Region {
    int x0, y0, x1, y1;  // picture pixels
};

class GalleryPictureTest : public ::testing::Test {
protected:
    GalleryPictureTest() {
        game::RegisterGameScenes(engine.Scenes());
        engine.Scenes().LoadNow("Gallery");
        engine.RunFrames(2);
        picture = RenderSystem::Get().Capture();
    }

    // The picture pixels of an object's rectangle, optionally a part of it (fractions of its width).
    Region Of(const char* name, float from = 0.0f, float to = 1.0f) const {
        const GameObject* o = ObjectFinder::Find(name);
        EXPECT_NE(o, nullptr) << name;
        const Rect r = dynamic_cast<const RectTransform*>(o->transform())->WorldRect();
        const Viewport v = RenderSystem::Get().viewport();
        const Vector2 a = v.ToOutput({r.xMin() + r.width * from, r.yMax()});
        const Vector2 b = v.ToOutput({r.xMin() + r.width * to, r.yMin()});
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
    }

    // Pixels much brighter than the dark backgrounds: the light labels.
    int Bright(Region r) const {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                const std::uint8_t* p = picture.At(x, y);
                n += p[0] + p[1] + p[2] > 3 * 170 ? 1 : 0;
            }
        }
        return n;
    }

    // Mean brightness of a region.
    double Mean(Region r) const {
        double sum = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                sum += picture.At(x, y)[0] + picture.At(x, y)[1] + picture.At(x, y)[2];
        return sum / ((r.x1 - r.x0) * (r.y1 - r.y0) * 3);
    }

    Engine engine;
    Picture picture;
};

TEST_F(GalleryPictureTest, HasTheWindowSizeAndIsNotBlank) {
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        colours.insert(static_cast<std::uint32_t>(picture.rgba[i] >> 4) << 8 |
                       static_cast<std::uint32_t>(picture.rgba[i + 1] >> 4) << 4 |
                       static_cast<std::uint32_t>(picture.rgba[i + 2] >> 4));
    }
    EXPECT_GT(colours.size(), 100u);
}

TEST_F(GalleryPictureTest, LabelsHaveTextPixelsWhereTheyAreAndNoneBesideThem) {
    // The title is centred: its middle has letters, the stretch right of it none.
    EXPECT_GT(Bright(Of("Title", 0.4f, 0.6f)), 150);
    EXPECT_EQ(Bright(Of("Title", 0.7f, 0.88f)), 0);
    EXPECT_GT(Bright(Of("ButtonsPanelHeader", 0.0f, 0.2f)), 40);
    EXPECT_EQ(Bright(Of("ButtonsPanelHeader", 0.5f, 1.0f)), 0);
    EXPECT_GT(Bright(Of("ClickCounter", 0.3f, 0.7f)), 60);
    EXPECT_EQ(Bright(Of("ClickCounter", 0.0f, 0.1f)), 0);
    // Three wrapped lines of the long text, each with letters at its start.
    const Region text = Of("LongText");
    const int third = (text.y1 - text.y0) / 3;
    for (int line = 0; line < 3; ++line) {
        EXPECT_GT(Bright({text.x0, text.y0 + line * third, text.x0 + 60, text.y0 + (line + 1) * third}), 20)
            << line;
    }
    // Texts inside controls: dark letters on the light field, light ones on the list's rows.
    EXPECT_LT(Mean(Of("PromoCode/Text Area/Text", 0.0f, 0.5f)),
              Mean(Of("PlayerName/Text Area", 0.9f, 1.0f)) - 20);
    EXPECT_GT(Bright(Of("Row1/Text", 0.3f, 0.7f)), 60);
}

TEST_F(GalleryPictureTest, TheDisabledButtonLooksDisabled) {
    const double enabled = Mean(Of("OkButton", 0.02f, 0.1f));
    const double disabled = Mean(Of("DisabledButton", 0.02f, 0.1f));
    EXPECT_LT(disabled, enabled * 0.6);
}

}  // namespace
}  // namespace zv

#include "game/art/MusicRecipes.h"
#include "game/art/SoundKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace game::art {
namespace {

float Peak(const zv::AudioClip& c) {
    float peak = 0.0f;
    for (float s : c.Data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The largest jump between neighbouring samples: a click shows as one far above the rest.
float LargestStep(const zv::AudioClip& c) {
    float step = 0.0f;
    for (size_t i = 1; i < c.Data().size(); ++i)
        step = std::max(step, std::fabs(c.Data()[i] - c.Data()[i - 1]));
    return step;
}

class SoundKitTest : public ::testing::Test {
protected:
    static SoundKit& kit() {
        static SoundKit k;  // made once for the suite: synthesis is the slow part
        return k;
    }
};

TEST_F(SoundKitTest, EveryClipIsLevelledWithoutClippingAndStartsAndEndsInSilence) {
    std::set<std::string> names;
    std::vector<std::shared_ptr<zv::AudioClip>> clips;
    for (int s = 0; s <= static_cast<int>(Sound::StartupJingle); ++s)
        clips.push_back(kit().Clip(static_cast<Sound>(s)));
    for (int s = static_cast<int>(Sound::MazePellet); s <= static_cast<int>(Sound::MazeBoardRefilled); ++s)
        clips.push_back(kit().Clip(static_cast<Sound>(s)));
    for (int r = 1; r <= 4; ++r) clips.push_back(kit().Fanfare(static_cast<Rarity>(r)));
    for (const auto& c : clips) {
        names.insert(c->name());
        EXPECT_GT(c->length(), 0.04f) << c->name();
        EXPECT_LT(c->length(), 4.0f) << c->name();
        EXPECT_GE(Peak(*c), 0.5f) << c->name();   // normalised, not left faint
        EXPECT_LE(Peak(*c), 0.96f) << c->name();  // headroom: never at full scale
        EXPECT_LT(std::fabs(c->Data().front()), 0.01f) << c->name();
        EXPECT_LT(std::fabs(c->Data().back()), 0.01f) << c->name();
    }
    EXPECT_EQ(names.size(), clips.size());
}

TEST_F(SoundKitTest, FanfaresGrowWithRarity) {
    float previous = 0.0f;
    for (int r = 1; r <= 4; ++r) {
        const auto clip = kit().Fanfare(static_cast<Rarity>(r));
        EXPECT_GT(clip->length(), previous) << r;
        previous = clip->length();
    }
    EXPECT_EQ(kit().Fanfare(Rarity::None), kit().Fanfare(Rarity::Default));
}

TEST_F(SoundKitTest, TunesLoopSeamlesslyOverWholeBars) {
    std::vector<std::shared_ptr<zv::AudioClip>> tunes{kit().Clip(Sound::MenuTune)};
    for (int g = 0; g < MusicRecipes::kGameTuneVariants; ++g) tunes.push_back(kit().GameTune(g));
    for (const auto& t : tunes) {
        EXPECT_GT(t->length(), 10.0f) << t->name();
        EXPECT_LE(Peak(*t), 0.96f) << t->name();
        // Wrapping from the last sample to the first is no bigger a step than any inside.
        EXPECT_LE(std::fabs(t->Data().back() - t->Data().front()), LargestStep(*t)) << t->name();
        // Sound runs through the seam: the first tenth of a second is not silent.
        float start = 0.0f;
        for (int i = 0; i < t->sampleRate() / 10; ++i)
            start = std::max(start, std::fabs(t->Data()[static_cast<size_t>(i)]));
        EXPECT_GT(start, 0.05f) << t->name();
    }
    EXPECT_EQ(kit().GameTune(2), kit().GameTune(7));  // variants wrap
    EXPECT_NE(kit().GameTune(0)->Data(), kit().GameTune(1)->Data());
}

}  // namespace
}  // namespace game::art

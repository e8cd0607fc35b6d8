/*
 * Renders short mixes with Synth and measures the resulting clips: their level, their edges and
 * the seam of a loop. Notes are added first, each with its start time, then Render mixes them,
 * applies the echo and gives an AudioClip. Peak and Energy reduce a clip to one number, so limits
 * can be stated without comparing waveforms sample by sample. The last test checks the
 * note-to-frequency formula alone.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.Data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Sums the squares over [from, to); the upper bound must not pass the clip's sample count.
float Energy(const AudioClip& clip, size_t from, size_t to) {
    float sum = 0.0f;
    for (size_t i = from; i < to; ++i) sum += clip.Data()[i] * clip.Data()[i];
    return sum;
}

// The notes start 0.01 s apart and last 0.2 s, so between 0.07 and 0.2 s all eight sound together
// and could pass full scale if they were not scaled down.
TEST(Synth, LoudMixesAreNormalisedToThePeakAndNeverPassFullScale) {
    for (Waveform wave :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        Synth synth(22050);
        for (int i = 0; i < 8; ++i)  // eight full-volume notes on top of each other
            synth.Add({.wave = wave,
                       .start = 0.01 * i,
                       .length = 0.2,
                       .frequency = 220.0f * static_cast<float>(1 + i),
                       .frequencyEnd = 110.0f,
                       .volume = 1.0f,
                       .vibratoDepth = 0.5f,
                       .filter = FilterType::LowPass,
                       .cutoff = 3000,
                       .cutoffEnd = 300,
                       .resonance = 4});
        const auto clip =
            synth.Render("mix", {.peak = 0.8f, .echo = {.delay = 0.05, .feedback = 0.7f, .mix = 0.8f}});
        EXPECT_NEAR(Peak(*clip), 0.8f, 1e-5f) << static_cast<int>(wave);
        EXPECT_GT(clip->length(), synth.duration());  // the echo's tail is kept
    }
}

// A square wave is at full swing from its first sample, so it takes the envelope to keep the 20
// samples at either end, about 0.45 ms, under these limits.
TEST(Synth, NotesStartAndEndAtSilenceSoNothingClicks) {
    Synth synth(44100);
    synth.Add({.wave = Waveform::Square, .start = 0.0, .length = 0.1, .frequency = 440.0f, .volume = 1.0f});
    const auto clip = synth.Render("beep");
    const auto& d = clip->Data();
    // The attack and release ramp over milliseconds, so the first and last samples are near 0.
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_LT(std::fabs(d[i]), 0.1f) << i;
        EXPECT_LT(std::fabs(d[d.size() - 1 - i]), 0.05f) << i;
    }
}

TEST(Synth, LoopsFoldWhatRingsPastTheEndOntoTheStartWithoutASeam) {
    Synth synth(8000);
    // A note that is still sounding when the one-second loop comes round.
    synth.Add({.wave = Waveform::Sine,
               .start = 0.7,
               .length = 0.5,
               .frequency = 200.0f,
               .volume = 0.8f,
               .envelope = {.attack = 0.01, .decay = 0.0, .sustain = 1.0f, .release = 0.1}});
    const auto clip = synth.Render(
        "loop", {.length = 1.0, .loop = true, .echo = {.delay = 0.25, .feedback = 0.5f, .mix = 0.5f}});
    // Still 1 s × 8000 Hz, though the note runs to 1.2 s and its echo further: in a loop the
    // excess is folded back, not appended.
    ASSERT_EQ(clip->samples(), 8000);
    // 800 samples are the first 0.1 s. A plain sine of 0.8 would give about 0.32 × 800 = 256
    // there, and silence 0.
    EXPECT_GT(Energy(*clip, 0, 800), 10.0f);  // the held note carries on into the start
    const auto& d = clip->Data();
    float largestStep = 0.0f;
    for (size_t i = 1; i < d.size(); ++i) largestStep = std::max(largestStep, std::fabs(d[i] - d[i - 1]));
    EXPECT_LE(std::fabs(d.front() - d.back()), largestStep * 1.01f);  // the seam is like any other step
    EXPECT_LE(Peak(*clip), 1.0f);
}

TEST(Synth, NoteFrequencyFollowsEqualTemperament) {
    // Note 69 is the 440 Hz reference; 81 is twelve semitones up, so double, and 60 is nine down:
    // 440 × 2^(-9/12) ≈ 261.626.
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(81), 880.0f);
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.626f, 1e-3f);
}

}  // namespace
}  // namespace zv

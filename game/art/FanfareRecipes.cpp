#include "game/art/FanfareRecipes.h"

#include "engine/audio/Synth.h"
#include "game/art/Instruments.h"
#include "game/art/TuneWriter.h"

namespace game::art {

using zv::Synth;
using zv::SynthRenderOptions;

namespace {

constexpr zv::Echo kHall{.delay = 0.13, .feedback = 0.35f, .mix = 0.3f};

// Cymbal swell: noise rising into the downbeat.
void Swell(Synth& s, double start, double length) {
    s.Add({.wave = zv::Waveform::Noise,
           .start = start,
           .length = length,
           .frequency = 44100,
           .volume = 0.12f,
           .envelope = {.attack = length, .decay = 0.0, .sustain = 1.0f, .release = 0.5},
           .filter = zv::FilterType::HighPass,
           .cutoff = 5000,
           .resonance = 0.7f});
}

// Default: a bright pluck up the C major triad to the octave.
void Default(TuneWriter& w) {
    int beat = 0;
    for (int note : {72, 76, 79}) w.Note(Instruments::Pluck(), beat++ * 0.5, 0.4, note);
    w.Note(Instruments::Lead(), 1.5, 1.0, 84);
    w.Note(Instruments::Bell(), 1.5, 0.5, 96, 0.6f);
}

// Epic: a quicker run over two octaves landing on a held chord with a bell on top.
void Epic(TuneWriter& w) {
    int beat = 0;
    for (int note : {67, 72, 76, 79, 84, 88}) w.Note(Instruments::Pluck(), beat++ * 0.25, 0.3, note);
    w.Chord(Instruments::Lead(), 1.5, 1.5, {76, 79, 84}, 0.7f);
    w.Note(Instruments::Bass(), 1.5, 1.5, 48);
    for (int i = 0; i < 3; ++i) w.Note(Instruments::Bell(), 1.5 + i * 0.25, 0.3, 96 + (i % 2) * 4, 0.5f);
}

// Legendary: brass "ta-ta-ta-taaa" over drums, a held major chord and a sparkle cascade.
void Legendary(TuneWriter& w, Synth& s) {
    for (double b : {0.0, 0.33, 0.66}) w.Note(Instruments::Brass(), b, 0.25, 67);
    w.Chord(Instruments::Brass(), 1.0, 2.2, {72, 76, 79}, 0.9f);
    w.Note(Instruments::Bass(), 1.0, 2.2, 48);
    for (double b : {0.0, 0.33, 0.66}) w.Hit(Instruments::Snare(), b, 0.7f);
    w.Hit(Instruments::Kick(), 1.0);
    Swell(s, w.Seconds(0.2), w.Seconds(0.8));
    int i = 0;
    for (int note : {96, 91, 88, 84, 91, 96, 100})
        w.Note(Instruments::Bell(), 1.25 + 0.18 * i++, 0.3, note, 0.55f);
}

// Monochromatic: a sweeping two-octave arpeggio, a rich ninth chord with brass and pad, drum
// roll, cymbal swell and bells ringing on and on.
void Monochromatic(TuneWriter& w, Synth& s) {
    int beat = 0;
    for (int note : {60, 64, 67, 71, 72, 76, 79, 83, 84})
        w.Note(Instruments::Pluck(), beat++ * 0.16, 0.25, note, 0.9f);
    for (int r = 0; r < 8; ++r)
        w.Hit(Instruments::Snare(), 0.64 + r * 0.09, 0.3f + 0.07f * static_cast<float>(r));
    Swell(s, w.Seconds(0.3), w.Seconds(1.1));
    w.Hit(Instruments::Kick(), 1.45);
    w.Chord(Instruments::Brass(), 1.45, 2.8, {72, 76, 79, 83, 86}, 0.8f);
    w.Chord(Instruments::Pad(), 1.45, 3.0, {60, 67, 74}, 1.4f);
    w.Note(Instruments::Bass(), 1.45, 2.8, 36);
    int i = 0;
    for (int note : {100, 103, 107, 108, 103, 100, 96, 100, 103, 108})
        w.Note(Instruments::Bell(), 1.6 + 0.16 * i++, 0.3, note, 0.45f);
}

}  // namespace

std::shared_ptr<zv::AudioClip> FanfareRecipes::Fanfare(Rarity rarity) {
    Synth s;
    TuneWriter w(s, 150);
    switch (rarity) {
        case Rarity::Epic:
            Epic(w);
            break;
        case Rarity::Legendary:
            Legendary(w, s);
            break;
        case Rarity::Monochromatic:
            Monochromatic(w, s);
            break;
        default:
            Default(w);
            break;
    }
    static const char* const kNames[] = {"fanfare_default", "fanfare_default", "fanfare_epic",
                                         "fanfare_legendary", "fanfare_monochromatic"};
    const int index = static_cast<int>(rarity);
    // Grander rarities also play a little louder.
    const float peak = 0.72f + 0.05f * static_cast<float>(index);
    return s.Render(kNames[index >= 0 && index <= 4 ? index : 1],
                    SynthRenderOptions{.peak = peak, .echo = kHall});
}

std::shared_ptr<zv::AudioClip> FanfareRecipes::StartupJingle() {
    // A bouncy marimba "ba-da-ba-DING" with a bell and a soft chord under the last note.
    Synth s;
    TuneWriter w(s, 132);
    const double beats[] = {0.0, 0.5, 0.75, 1.25};
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) w.Note(Instruments::Marimba(), beats[i], 0.2, notes[i]);
    w.Note(Instruments::Marimba(), 2.0, 0.3, 84);
    w.Note(Instruments::Bell(), 2.0, 0.5, 96, 0.7f);
    w.Chord(Instruments::Pad(), 2.0, 1.2, {60, 64, 67, 72}, 1.3f);
    w.Note(Instruments::Bass(), 2.0, 1.0, 48);
    return s.Render("startup_jingle", {.peak = 0.8f, .echo = kHall});
}

}  // namespace game::art

/*
 * Holds the presets for the drums and melodic voices, each returned as a fresh Tone that the
 * caller may change freely. The fanfares play the drums through Hit without a note number and the
 * melodic voices through Note or Chord with one. Fields left out keep Tone's own defaults, and
 * those given must stay in the order Tone declares them.
 */
#include "game/art/Instruments.h"

namespace game::art {

using zv::FilterType;
using zv::Tone;
using zv::Waveform;

// The slide from 150 down to 45 lasts 0.09, longer than the tone's length of 0.04, so the pitch is
// still falling during the release.
Tone Instruments::Kick() {
    return {.wave = Waveform::Sine,
            .length = 0.04,
            .frequency = 150.0f,
            .frequencyEnd = 45.0f,
            .slideTime = 0.09,
            .volume = 1.0f,
            .envelope = {.attack = 0.002, .decay = 0.04, .sustain = 0.8f, .release = 0.2}};
}

Tone Instruments::Snare() {
    return {.wave = Waveform::Noise,
            .length = 0.02,
            .frequency = 44100.0f,
            .volume = 0.55f,
            .envelope = {.attack = 0.001, .decay = 0.02, .sustain = 0.6f, .release = 0.14},
            .filter = FilterType::BandPass,
            .cutoff = 2200.0f,
            .resonance = 0.9f,
            .seed = 7};
}

// Much shorter than the snare, and high-passed at 7500 so that only the hiss is left. Its seed
// differs from the snare's, so the two need not share one noise pattern.
Tone Instruments::Hat() {
    return {.wave = Waveform::Noise,
            .length = 0.008,
            .frequency = 44100.0f,
            .volume = 0.22f,
            .envelope = {.attack = 0.001, .decay = 0.01, .sustain = 0.5f, .release = 0.045},
            .filter = FilterType::HighPass,
            .cutoff = 7500.0f,
            .resonance = 0.7f,
            .seed = 11};
}

// At 110 Hz a cutoff of 900 keeps the triangle's harmonics up to the seventh, at 770, and softens
// those above.
Tone Instruments::Bass() {
    return {.wave = Waveform::Triangle,
            .length = 0.2,
            .frequency = 110.0f,
            .volume = 0.6f,
            .envelope = {.attack = 0.004, .decay = 0.12, .sustain = 0.6f, .release = 0.06},
            .filter = FilterType::LowPass,
            .cutoff = 900.0f,
            .resonance = 0.8f};
}

// A duty of 0.3 makes the pulse uneven, which sounds thinner and more nasal than an even square
// wave.
Tone Instruments::Lead() {
    return {.wave = Waveform::Square,
            .length = 0.2,
            .frequency = 440.0f,
            .volume = 0.28f,
            .duty = 0.3f,
            .vibratoDepth = 0.12f,
            .vibratoRate = 5.5f,
            .envelope = {.attack = 0.01, .decay = 0.1, .sustain = 0.7f, .release = 0.08},
            .filter = FilterType::LowPass,
            .cutoff = 2600.0f,
            .resonance = 0.9f};
}

// Sustain is 0, so the sound dies away within its decay even if the note is held, while the
// falling cutoff dulls it as a plucked string dulls.
Tone Instruments::Pluck() {
    return {.wave = Waveform::Saw,
            .length = 0.08,
            .frequency = 440.0f,
            .volume = 0.22f,
            .envelope = {.attack = 0.002, .decay = 0.18, .sustain = 0.0f, .release = 0.1},
            .filter = FilterType::LowPass,
            .cutoff = 3200.0f,
            .cutoffEnd = 700.0f,
            .resonance = 1.2f};
}

// The slow attack of 0.25 makes it swell in, so it suits long notes. The volume is low because
// chords stack several of these; the fanfares raise it by 1.3 or 1.4.
Tone Instruments::Pad() {
    return {.wave = Waveform::Saw,
            .length = 1.0,
            .frequency = 220.0f,
            .volume = 0.1f,
            .vibratoDepth = 0.06f,
            .vibratoRate = 4.0f,
            .envelope = {.attack = 0.25, .decay = 0.3, .sustain = 0.8f, .release = 0.4},
            .filter = FilterType::LowPass,
            .cutoff = 1100.0f,
            .resonance = 0.7f};
}

// Nearly all of the sound is the long release, which lets it ring on after a very short strike.
Tone Instruments::Bell() {
    return {.wave = Waveform::Sine,
            .length = 0.02,
            .frequency = 1320.0f,
            .volume = 0.3f,
            .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.6f, .release = 0.6}};
}

// The cutoff rises from 900 to 3400, the reverse of the pluck, so each note opens from dull to
// bright.
Tone Instruments::Brass() {
    return {.wave = Waveform::Saw,
            .length = 0.3,
            .frequency = 392.0f,
            .volume = 0.26f,
            .vibratoDepth = 0.1f,
            .vibratoRate = 5.0f,
            .envelope = {.attack = 0.03, .decay = 0.15, .sustain = 0.75f, .release = 0.12},
            .filter = FilterType::LowPass,
            .cutoff = 900.0f,
            .cutoffEnd = 3400.0f,
            .resonance = 1.1f};
}

// Built like the bell, but with a lower sustain and less than half the release, for a drier knock.
Tone Instruments::Marimba() {
    return {.wave = Waveform::Sine,
            .length = 0.02,
            .frequency = 523.0f,
            .volume = 0.45f,
            .envelope = {.attack = 0.002, .decay = 0.06, .sustain = 0.35f, .release = 0.28}};
}

}  // namespace game::art

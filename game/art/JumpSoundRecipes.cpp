/*
 * Builds the jump game's effects from layered synthesiser tones. Each method adds its tones to a
 * local Synth, where their start times and volumes set the timing and the balance, and then
 * renders the mix to a named clip with its own peak. The layers must all be added before Render is
 * called. Nothing is shared between the methods.
 */
#include "game/art/JumpSoundRecipes.h"

#include "engine/audio/Synth.h"

namespace game::art {

using zv::FilterType;
using zv::Synth;
using zv::Waveform;

std::shared_ptr<zv::AudioClip> JumpSoundRecipes::Spring() {
    // A long wobbling "boing" that climbs two octaves.
    Synth s;
    // From 180 to 760 Hz is a factor of about 4.2, a little over two octaves. The slide time of
    // 0.3 is longer than the note's length of 0.22.
    s.Add({.wave = Waveform::Triangle,
           .length = 0.22,
           .frequency = 180,
           .frequencyEnd = 760,
           .slideTime = 0.3,
           .volume = 0.8f,
           .vibratoDepth = 1.2f,
           .vibratoRate = 18,
           .envelope = {.attack = 0.003, .decay = 0.1, .sustain = 0.6f, .release = 0.18}});
    // A thin layer about an octave above the first (360 to 1500 Hz) and far quieter, 0.15 against
    // 0.8, so it adds an edge without taking over.
    s.Add({.wave = Waveform::Square,
           .length = 0.12,
           .frequency = 360,
           .frequencyEnd = 1500,
           .slideTime = 0.25,
           .volume = 0.15f,
           .duty = 0.2f,
           .envelope = {.attack = 0.003, .decay = 0.08, .sustain = 0.4f, .release = 0.12},
           .filter = FilterType::LowPass,
           .cutoff = 3000});
    return s.Render("jump_spring", {.peak = 0.7f});
}

std::shared_ptr<zv::AudioClip> JumpSoundRecipes::Crack() {
    // Dry wood giving way: two noise snaps over a low creak.
    Synth s;
    // The start time also feeds the seed, giving 7 for the first snap and 13 for the second, so
    // the two bursts use different noise while the seeds stay the same on every call.
    for (double at : {0.0, 0.06}) {
        s.Add({.wave = Waveform::Noise,
               .start = at,
               .length = 0.015,
               .frequency = 44100,
               .volume = 0.9f,
               .envelope = {.attack = 0.001, .decay = 0.01, .sustain = 0.7f, .release = 0.06},
               .filter = FilterType::BandPass,
               .cutoff = 2200,
               .resonance = 1.4f,
               .seed = static_cast<std::uint32_t>(7 + at * 100)});
    }
    // The creak lasts 0.12 s, so it still sounds under the second snap at 0.06 s, and it falls one
    // octave.
    s.Add({.wave = Waveform::Saw,
           .length = 0.12,
           .frequency = 140,
           .frequencyEnd = 70,
           .volume = 0.3f,
           .envelope = {.attack = 0.005, .decay = 0.05, .sustain = 0.5f, .release = 0.1},
           .filter = FilterType::LowPass,
           .cutoff = 900});
    return s.Render("jump_crack", {.peak = 0.6f});
}

std::shared_ptr<zv::AudioClip> JumpSoundRecipes::Shot() {
    // A short falling "pew".
    Synth s;
    // The slide time of 0.12 equals the length plus the release, 0.06 each.
    s.Add({.wave = Waveform::Square,
           .length = 0.06,
           .frequency = 1400,
           .frequencyEnd = 300,
           .slideTime = 0.12,
           .volume = 0.4f,
           .duty = 0.3f,
           .envelope = {.attack = 0.002, .decay = 0.04, .sustain = 0.5f, .release = 0.06},
           .filter = FilterType::LowPass,
           .cutoff = 3500});
    return s.Render("jump_shot", {.peak = 0.5f});
}

std::shared_ptr<zv::AudioClip> JumpSoundRecipes::Stomp() {
    // A squashy thump and a falling squeak.
    Synth s;
    s.Add({.wave = Waveform::Sine,
           .length = 0.05,
           .frequency = 220,
           .frequencyEnd = 60,
           .slideTime = 0.1,
           .volume = 1.0f,
           .envelope = {.attack = 0.002, .decay = 0.02, .sustain = 0.8f, .release = 0.12}});
    // The squeak starts at 0.04 s, just before the thump's 0.05 s length is over, so the two run
    // into each other.
    s.Add({.wave = Waveform::Triangle,
           .start = 0.04,
           .length = 0.12,
           .frequency = 900,
           .frequencyEnd = 250,
           .volume = 0.35f,
           .vibratoDepth = 0.8f,
           .vibratoRate = 22,
           .envelope = {.attack = 0.004, .decay = 0.05, .sustain = 0.6f, .release = 0.1}});
    return s.Render("jump_stomp", {.peak = 0.7f});
}

}  // namespace game::art

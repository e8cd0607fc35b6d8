/*
 * Builds the maze game's effects in a local Synth and renders each to a named clip. Some are a
 * single sliding tone; others are tunes, for which a TuneWriter puts instrument notes into the
 * same Synth that is rendered at the end. Those tunes choose their tempo as 60 divided by the
 * wanted seconds per beat, so note positions can be counted in whole beats.
 */
#include "game/art/MazeSoundRecipes.h"

#include "engine/audio/Synth.h"
#include "game/art/Instruments.h"
#include "game/art/TuneWriter.h"

namespace game::art {

using zv::FilterType;
using zv::Synth;
using zv::Waveform;

std::shared_ptr<zv::AudioClip> MazeSoundRecipes::Pellet() {
    Synth s;
    // The slide time of 0.03 is slightly longer than the note's length of 0.025, so the pip is
    // rising for its whole length.
    s.Add({.wave = Waveform::Triangle,
           .length = 0.025,
           .frequency = 520,
           .frequencyEnd = 880,
           .slideTime = 0.03,
           .volume = 0.6f,
           .envelope = {.attack = 0.002, .decay = 0.01, .sustain = 0.8f, .release = 0.03}});
    return s.Render("maze_pellet", {.peak = 0.5f});
}

std::shared_ptr<zv::AudioClip> MazeSoundRecipes::PowerPellet() {
    Synth s;
    // The filter opens from 900 to 3200 Hz while the pitch climbs, so the tone gets brighter as it
    // rises.
    s.Add({.wave = Waveform::Square,
           .length = 0.34,
           .frequency = 180,
           .frequencyEnd = 760,
           .volume = 0.45f,
           .duty = 0.3f,
           .vibratoDepth = 1.2f,
           .vibratoRate = 14,
           .envelope = {.attack = 0.01, .decay = 0.05, .sustain = 0.8f, .release = 0.12},
           .filter = FilterType::LowPass,
           .cutoff = 900,
           .cutoffEnd = 3200,
           .resonance = 1.6f});
    return s.Render("maze_power_pellet",
                    {.peak = 0.7f, .echo = {.delay = 0.08, .feedback = 0.25f, .mix = 0.2f}});
}

std::shared_ptr<zv::AudioClip> MazeSoundRecipes::GhostEaten() {
    Synth s;
    s.Add({.wave = Waveform::Sine,
           .length = 0.05,
           .frequency = 160,
           .frequencyEnd = 60,
           .slideTime = 0.1,
           .volume = 0.9f,
           .envelope = {.attack = 0.002, .decay = 0.02, .sustain = 0.8f, .release = 0.1}});
    // 60 / 0.05 is 1200 beats a minute, or 0.05 s a beat.
    TuneWriter w(s, 60.0 / 0.05);
    // Counting starts at 1, so the first bell comes at 0.05 s, when the thump's length is over,
    // and the last at 0.2 s.
    int beat = 1;
    for (int note : {76, 83, 88, 95}) w.Note(Instruments::Bell(), beat++, 0.6, note, 0.7f);
    return s.Render("maze_ghost_eaten", {.peak = 0.75f});
}

std::shared_ptr<zv::AudioClip> MazeSoundRecipes::Caught() {
    // The pitch falls three octaves, 880 to 110 Hz, and the cutoff sinks with it, so the sound
    // grows duller on the way down.
    Synth s;
    s.Add({.wave = Waveform::Square,
           .length = 0.75,
           .frequency = 880,
           .frequencyEnd = 110,
           .volume = 0.4f,
           .duty = 0.4f,
           .vibratoDepth = 1.5f,
           .vibratoRate = 9,
           .envelope = {.attack = 0.005, .decay = 0.2, .sustain = 0.7f, .release = 0.2},
           .filter = FilterType::LowPass,
           .cutoff = 2600,
           .cutoffEnd = 500,
           .resonance = 1.2f});
    return s.Render("maze_caught", {.peak = 0.7f});
}

std::shared_ptr<zv::AudioClip> MazeSoundRecipes::BoardRefilled() {
    Synth s;
    TuneWriter w(s, 60.0 / 0.09);
    int beat = 0;
    for (int note : {72, 76, 79, 84, 88}) w.Note(Instruments::Marimba(), beat++, 0.9, note, 0.9f);
    // After the loop the beat is 5, so the closing bell follows the last mallet note without a
    // gap, 0.45 s in at 0.09 s a beat.
    w.Note(Instruments::Bell(), beat, 2.0, 96, 0.6f);
    return s.Render("maze_board_refilled",
                    {.peak = 0.75f, .echo = {.delay = 0.12, .feedback = 0.3f, .mix = 0.25f}});
}

}  // namespace game::art

#pragma once

#include "engine/audio/Synth.h"

#include <initializer_list>

namespace game::art {

// Writes notes into a synthesiser in beats at a tempo, by MIDI note number (60 = middle C).
class TuneWriter {
public:
    TuneWriter(zv::Synth& synth, double beatsPerMinute) : synth_(synth), beat_(60.0 / beatsPerMinute) {}

    double Seconds(double beats) const { return beats * beat_; }
    // `instrument` at `beat` for `beats`, its volume scaled by `velocity`.
    void Note(const zv::Tone& instrument, double beat, double beats, int midi, float velocity = 1.0f);
    void Chord(const zv::Tone& instrument, double beat, double beats, std::initializer_list<int> midi,
               float velocity = 1.0f);
    // An unpitched hit at the instrument's own frequency.
    void Hit(const zv::Tone& instrument, double beat, float velocity = 1.0f);

private:
    zv::Synth& synth_;
    double beat_;  // seconds
};

}  // namespace game::art

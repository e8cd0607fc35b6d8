#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SynthFilter.h"

#include <cstdint>

namespace zv {

// One note for the synthesiser: a waveform with an envelope, an optional pitch slide, vibrato and
// filter. Times are seconds from the start of the clip, frequencies Hz, volume a peak amplitude
// before the clip is normalised.
struct Tone {
    Waveform wave = Waveform::Sine;
    double start = 0.0;
    double length = 0.1;  // held; the envelope's release follows
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0: no slide
    double slideTime = 0.0;     // seconds the slide takes; 0: the whole held length
    float volume = 0.5f;
    float duty = 0.5f;          // share of a square wave spent high
    float vibratoDepth = 0.0f;  // semitones
    float vibratoRate = 5.0f;   // Hz
    Envelope envelope{};
    FilterType filter = FilterType::None;
    float cutoff = 2000.0f;  // Hz
    float cutoffEnd = 0.0f;  // Hz at the end of the held length; 0: fixed
    float resonance = 0.7f;
    std::uint32_t seed = 1;  // of the noise

    // This tone as an instrument played at another time, length and pitch.
    Tone At(double startSeconds, double lengthSeconds, float frequencyHz) const {
        Tone t = *this;
        if (frequencyEnd > 0.0f) t.frequencyEnd = frequencyEnd * frequencyHz / frequency;
        t.start = startSeconds;
        t.length = lengthSeconds;
        t.frequency = frequencyHz;
        return t;
    }
    double end() const { return start + envelope.Duration(length); }
};

}  // namespace zv

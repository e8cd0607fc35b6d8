/*
 * Makes one sample per call from a phase counted in cycles, which Next reads before moving it on
 * by frequency / sampleRate. Saw and square smooth their jumps with PolyBlep; noise draws a new
 * value when the phase wraps.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

// The band-limited step correction of PolyBLEP around a discontinuity at phase 0.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 at t = 0 to 0 at t = dt; the branch below
    // climbs from 0 to 1 just before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// A xorshift step, which would stick at 0; the constructor sets the lowest bit of the seed to
// prevent that.
float Oscillator::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(double frequency, double sampleRate, float duty) {
    // At most half a cycle per sample, so one subtraction is enough to wrap the phase.
    const double dt = std::clamp(frequency / sampleRate, 0.0, 0.5);
    const double p = phase_;
    double v = 0.0;
    switch (wave_) {
        case Waveform::Sine:
            v = std::sin(2.0 * std::numbers::pi * p);
            break;
        case Waveform::Triangle:
            v = 1.0 - 4.0 * std::fabs(p - 0.5);
            break;
        case Waveform::Saw:
            v = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Waveform::Square: {
            const double d = std::clamp(static_cast<double>(duty), 0.05, 0.95);
            // At p = 0 the raw 1 and the correction -1 meet at 0, the middle of the jump. The fmod
            // shifts the falling edge at d to phase 0 for the same treatment.
            v = (p < d ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 1.0 - d, 1.0), dt);
            break;
        }
        case Waveform::Noise:
            v = noiseValue_;
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
        if (wave_ == Waveform::Noise) noiseValue_ = NextNoise();
    }
    return static_cast<float>(v);
}

}  // namespace zv

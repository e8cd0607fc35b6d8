/*
 * Filters one signal sample by sample: SetCutoff turns a frequency and q into coefficients, and
 * Process applies them, carrying two state values between calls. Until SetCutoff has run the
 * coefficients are zero, so low-pass and band-pass give silence.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

void SynthFilter::SetCutoff(double cutoff, double q) {
    // The upper bound stays below half the sample rate, where the tangent blows up: 19845 Hz at a
    // rate of 44100.
    const double fc = std::clamp(cutoff, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(std::numbers::pi * fc / sampleRate_);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float SynthFilter::Process(float input) {
    if (type_ == FilterType::None) return input;
    const double v0 = input;
    const double v3 = v0 - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type_) {
        case FilterType::LowPass:
            return static_cast<float>(v2);
        case FilterType::BandPass:
            // Scaled by k so the peak gain is 1 whatever the resonance.
            return static_cast<float>(k_ * v1);
        case FilterType::HighPass:
            return static_cast<float>(v0 - k_ * v1 - v2);
        case FilterType::None:
            break;
    }
    return input;
}

}  // namespace zv

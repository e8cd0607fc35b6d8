#pragma once

namespace zv {

enum class FilterType { None, LowPass, BandPass, HighPass };

// A resonant two-pole state-variable filter (the trapezoidal form, which stays stable while its
// cutoff moves). Low-pass softens bright waves; band-pass at voice formants makes vowels.
class SynthFilter {
public:
    SynthFilter(FilterType type, double sampleRate) : type_(type), sampleRate_(sampleRate) {}

    // Cutoff (or centre) in Hz; resonance q from 0.5 (soft) to about 10 (ringing).
    void SetCutoff(double cutoff, double q);
    float Process(float input);

private:
    FilterType type_;
    double sampleRate_;
    double k_ = 1.4;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace zv

#pragma once

#include <cstdint>

namespace zv {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One oscillator voice. Square and saw are band-limited (PolyBLEP) so high notes do not alias
// into harsh whistles; noise holds a new random value each cycle, so its frequency sets its
// colour (near the sample rate it is white).
class Oscillator {
public:
    explicit Oscillator(Waveform wave, std::uint32_t seed = 0x9E3779B9u)
        : wave_(wave), noiseState_(seed | 1u) {}

    // The next sample, from -1 to 1, at `frequency` Hz; `duty` is the square wave's high share.
    float Next(double frequency, double sampleRate, float duty = 0.5f);

private:
    float NextNoise();

    Waveform wave_;
    double phase_ = 0.0;  // cycles, from 0 to 1
    std::uint32_t noiseState_;
    float noiseValue_ = 0.0f;
};

}  // namespace zv

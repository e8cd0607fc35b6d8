#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

#include <memory>
#include <string>
#include <vector>

namespace zv {

// A feedback delay: each repeat comes `delay` seconds later at `feedback` times the loudness; the
// repeats are mixed in at `mix`.
struct Echo {
    double delay = 0.0;
    float feedback = 0.0f;
    float mix = 0.0f;
};

struct SynthRenderOptions {
    // Seconds; 0 means up to the end of the last tone (and of the echo).
    double length = 0.0;
    // Renders a seamless loop of exactly `length` seconds: whatever rings past the end (releases,
    // echoes) is folded onto the start, as it would sound when the loop comes round again.
    bool loop = false;
    // The clip is scaled so its loudest sample reaches this (0 to 1).
    float peak = 0.89f;
    Echo echo{};
};

// Renders tones into a mono clip: mixes them, adds the echo, then normalises, so no sample ever
// leaves ±peak.
class Synth {
public:
    explicit Synth(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    void Add(const Tone& tone) { tones_.push_back(tone); }
    // Seconds up to the end of the last release.
    double duration() const;
    int sampleRate() const { return sampleRate_; }

    // The clip these tones make; its length is known at once, its samples are mixed when first read.
    std::shared_ptr<AudioClip> Render(std::string name, const SynthRenderOptions& options = {}) const;

    // Equal temperament with A4 = MIDI note 69 = 440 Hz; fractions bend the pitch.
    static float NoteFrequency(float midiNote);

private:
    std::vector<float> Mix(const SynthRenderOptions& options, double tail, double length,
                           size_t frames) const;
    void RenderTone(const Tone& tone, std::vector<float>& out) const;
    static void ApplyEcho(const Echo& echo, int sampleRate, std::vector<float>& buffer);

    int sampleRate_;
    std::vector<Tone> tones_;
};

}  // namespace zv

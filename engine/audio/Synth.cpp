/*
 * Mixes a list of tones into one mono clip. Render only works out the length and returns a
 * deferred clip holding a copy of the synth; reading the samples runs Mix, which adds up the tones
 * with RenderTone, applies the echo, folds a loop's overhang back to its start and scales the
 * result to the wanted peak. The order matters: echo and folding both change the peak, so scaling
 * comes last.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr double kEchoFloor = 0.001;  // -60 dB: an echo quieter than this has died away
constexpr double kMaxEchoTail = 4.0;  // seconds

// Repeat n comes at n × delay with level fb^(n-1), and this solves for the n that reaches the
// floor. A delay of 0.25 s with feedback 0.5 gives 0.25 × (1 + 9.97), about 2.74 s.
double EchoTail(const Echo& echo) {
    if (echo.delay <= 0.0 || echo.mix <= 0.0f || echo.feedback <= 0.0f) return 0.0;
    const double fb = std::min(0.95, static_cast<double>(echo.feedback));
    return std::min(kMaxEchoTail, echo.delay * (1.0 + std::log(kEchoFloor) / std::log(fb)));
}

double SlidFrequency(const Tone& tone, double t) {
    double f = tone.frequency;
    if (tone.frequencyEnd > 0.0f) {
        const double span = tone.slideTime > 0.0 ? tone.slideTime : tone.length;
        const double x = span > 0.0 ? std::clamp(t / span, 0.0, 1.0) : 1.0;
        // Slides by equal ratios, so the pitch moves evenly to the ear: halfway from 220 to 880 Hz
        // is 440, not 550.
        f = tone.frequency * std::pow(static_cast<double>(tone.frequencyEnd) / tone.frequency, x);
    }
    // The depth is in semitones each way, hence the division by 12 to get octaves for exp2.
    if (tone.vibratoDepth != 0.0f)
        f *= std::exp2(tone.vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * tone.vibratoRate * t));
    return f;
}

}  // namespace

float Synth::NoteFrequency(float midiNote) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220.
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

double Synth::duration() const {
    double end = 0.0;
    for (const Tone& t : tones_) end = std::max(end, t.end());
    return end;
}

void Synth::RenderTone(const Tone& tone, std::vector<float>& out) const {
    const double rate = sampleRate_;
    const auto first = static_cast<size_t>(std::max(0.0, std::round(tone.start * rate)));
    const auto count = static_cast<size_t>(std::ceil(tone.envelope.Duration(tone.length) * rate));
    if (first >= out.size()) return;
    // A tone running past the buffer is cut off at its end.
    const size_t last = std::min(out.size(), first + count);
    // Fresh oscillator and filter state per tone keeps tones independent and makes repeated
    // renders of the same seed match.
    Oscillator osc(tone.wave, tone.seed);
    SynthFilter filter(tone.filter, rate);
    filter.SetCutoff(tone.cutoff, tone.resonance);
    const bool sweep = tone.filter != FilterType::None && tone.cutoffEnd > 0.0f;
    // Pitch and cutoff move at a control rate: every 16 samples (0.4 ms) is smooth to the ear
    // and saves most of the transcendental functions.
    constexpr size_t kControlStep = 16;
    double frequency = tone.frequency;
    for (size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        if ((i - first) % kControlStep == 0) {
            frequency = SlidFrequency(tone, t);
            if (sweep) {
                // The sweep spans the tone's length, so the cutoff rests at its end value during
                // the release.
                const double x = tone.length > 0.0 ? std::clamp(t / tone.length, 0.0, 1.0) : 1.0;
                filter.SetCutoff(tone.cutoff * std::pow(static_cast<double>(tone.cutoffEnd) / tone.cutoff, x),
                                 tone.resonance);
            }
        }
        const float s = filter.Process(osc.Next(frequency, rate, tone.duty));
        // Added, not assigned, so overlapping tones mix; the sum may pass 1 until Mix scales it.
        out[i] += s * tone.volume * tone.envelope.Level(t, tone.length);
    }
}

void Synth::ApplyEcho(const Echo& echo, int sampleRate, std::vector<float>& buffer) {
    const auto d = static_cast<size_t>(std::round(echo.delay * sampleRate));
    // With no delay, wet[i] would feed on itself.
    if (d == 0 || echo.mix <= 0.0f) return;
    const float fb = std::min(0.95f, echo.feedback);
    // wet[i] = dry[i - d] + fb * wet[i - d]: a delay line fed back on itself.
    std::vector<float> wet(buffer.size(), 0.0f);
    for (size_t i = d; i < buffer.size(); ++i) wet[i] = buffer[i - d] + fb * wet[i - d];
    // Added in a second pass because the loop above must read the dry signal. With feedback 0.5, a
    // lone 1 returns as 1, 0.5, 0.25, each times mix.
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] += echo.mix * wet[i];
}

std::shared_ptr<AudioClip> Synth::Render(std::string name, const SynthRenderOptions& options) const {
    const double tail = EchoTail(options.echo);
    const double length = options.length > 0.0 ? options.length : duration() + tail;
    // This count is promised to the clip in advance, so Mix resizes its result to exactly the same
    // number.
    const auto frames = static_cast<size_t>(std::ceil(length * sampleRate_));
    // The mixing is the costly part: it waits until the samples are first read.
    return AudioClip::Deferred(
        std::move(name), sampleRate_, 1, static_cast<int>(frames),
        [synth = *this, options, tail, length, frames] { return synth.Mix(options, tail, length, frames); });
}

std::vector<float> Synth::Mix(const SynthRenderOptions& options, double tail, double length,
                              size_t frames) const {
    // A loop is rendered past its end to catch releases and echoes that would otherwise be cut at
    // the seam.
    const double rendered = options.loop ? std::max(length, duration()) + tail : length;
    std::vector<float> buffer(static_cast<size_t>(std::ceil(rendered * sampleRate_)), 0.0f);
    for (const Tone& t : tones_) RenderTone(t, buffer);
    ApplyEcho(options.echo, sampleRate_, buffer);
    if (options.loop && frames > 0) {
        // With 100 frames and 130 samples, samples 100 to 129 are added onto 0 to 29; the modulo
        // wraps longer overhangs repeatedly.
        for (size_t i = frames; i < buffer.size(); ++i) buffer[i % frames] += buffer[i];
    }
    buffer.resize(frames);
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    // Silence is left alone, as dividing by its peak would fail. Otherwise quiet mixes are raised
    // as well: a peak of 0.5 with 0.8 wanted gives a gain of 1.6.
    if (peak > 0.0f) {
        const float gain = std::clamp(options.peak, 0.0f, 1.0f) / peak;
        for (float& s : buffer) s *= gain;
    }
    return buffer;
}

}  // namespace zv

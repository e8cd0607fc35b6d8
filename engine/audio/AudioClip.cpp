/*
 * Builds audio clips from float or 16-bit samples held at once, or from a maker function that runs
 * on the first request for data. All three factories end in one constructor, which checks the
 * format and marks whether samples are already there. Data() renders a deferred clip once, and
 * IsRendered() tells whether that has happened without starting it.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace zv {
namespace {
std::atomic<std::uint64_t> nextClipId{1};
constexpr int kMaxChannels = 8;
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames, std::vector<float> samples,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      make_(std::move(make)),
      data_(std::move(samples)),
      id_(nextClipId++) {
    // Reads name_ because the parameter has been moved from; a rejected clip still uses up an id.
    if (sampleRate <= 0 || channels <= 0 || channels > kMaxChannels || frames < 0)
        throw std::invalid_argument("audio clip '" + name_ + "': bad sample rate, channels or sample count");
    hasData_ = !make_;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples) {
    // Channels are tested first, since zero would divide by zero in the remainder; 5 samples in 2
    // channels are refused.
    if (channels <= 0 || samples.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("audio clip '" + name + "': bad sample rate, channels or sample count");
    const int frames = static_cast<int>(samples.size() / static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, frames, std::move(samples), nullptr));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    // Maps -32768 to -1.0 and 32767 to just under 1.0.
    for (size_t i = 0; i < samples.size(); ++i) data[i] = static_cast<float>(samples[i]) / 32768.0f;
    return FromFloat(std::move(name), sampleRate, channels, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int sampleRate, int channels, int frames,
                                               std::function<std::vector<float>()> make) {
    if (!make) throw std::invalid_argument("audio clip '" + name + "': a deferred clip needs a maker");
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, frames, {}, std::move(make)));
}

const std::vector<float>& AudioClip::Data() const {
    // Concurrent callers wait for one render; if the maker throws, the next call tries again.
    std::call_once(rendered_, [this] {
        if (!make_) return;
        std::vector<float> samples = make_();
        // Holds the maker to the declared length: 100 stereo frames give 200 floats, padded with
        // silence or cut.
        samples.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
        data_ = std::move(samples);
        make_ = nullptr;
        std::lock_guard lock(state_);
        hasData_ = true;
    });
    return data_;
}

bool AudioClip::IsRendered() const {
    std::lock_guard lock(state_);
    return hasData_;
}

}  // namespace zv

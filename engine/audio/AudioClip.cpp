#include "engine/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace zv {
namespace {
std::atomic<std::uint64_t> nextClipId{1};
constexpr int kMaxChannels = 8;
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      data_(std::move(samples)),
      id_(nextClipId++) {
    if (sampleRate <= 0 || channels <= 0 || channels > kMaxChannels ||
        data_.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("audio clip '" + name_ + "': bad sample rate, channels or sample count");
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples) {
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) data[i] = static_cast<float>(samples[i]) / 32768.0f;
    return FromFloat(std::move(name), sampleRate, channels, std::move(data));
}

}  // namespace zv

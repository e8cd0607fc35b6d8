#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zv {

// A sound in memory: interleaved PCM frames as floats from -1 to 1 at `sampleRate` frames per
// second. Clips are immutable and shared, so a playing voice can hold one safely.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);
    // 16-bit signed PCM, as decoders and recorders hand it over.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Frames (samples per channel).
    int samples() const { return static_cast<int>(data_.size() / static_cast<size_t>(channels_)); }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Data() const { return data_; }
    // Unique for the process; a cache key that is never reused.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> data_;
    std::uint64_t id_;
};

}  // namespace zv

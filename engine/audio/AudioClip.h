#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace zv {

// A sound in memory: interleaved PCM frames as floats from -1 to 1 at `sampleRate` frames per
// second. Clips are immutable and shared, so a playing voice can hold one safely. A deferred clip
// knows its length at once and makes its samples the first time they are read, on whichever
// thread reads them first (a reader that comes meanwhile waits instead of making them again).
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);
    // 16-bit signed PCM, as decoders and recorders hand it over.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples);
    // `make` must return frames × channels samples; it may run on any thread.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, int channels, int frames,
                                               std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Frames (samples per channel).
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(sampleRate_); }
    // The samples, made now if they are not yet.
    const std::vector<float>& Data() const;
    bool IsRendered() const;
    // Unique for the process; a cache key that is never reused.
    std::uint64_t id() const { return id_; }

private:
    AudioClip(std::string name, int sampleRate, int channels, int frames, std::vector<float> samples,
              std::function<std::vector<float>()> make);

    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    mutable std::once_flag rendered_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::vector<float> data_;
    mutable std::mutex state_;  // guards hasData_ for IsRendered
    mutable bool hasData_ = false;
    std::uint64_t id_;
};

}  // namespace zv

#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

// Names one playing sound for as long as the process runs (ids are never reused).
using VoiceId = std::uint64_t;

// Where voices sound: the sound card, or nowhere in headless runs. Volumes go from 0 to 1.
// Called on the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Whether Start reads the clip's samples (a silent device needs only its length).
    virtual bool NeedsSamples() const { return true; }
    // False when the voice cannot sound (no free channel, a format the device refuses); the
    // backend has logged why.
    virtual bool Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    // Voices that came to their end by themselves since the last call; the backend forgets them.
    virtual std::vector<VoiceId> CollectFinished() = 0;
};

}  // namespace zv

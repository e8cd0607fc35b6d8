#pragma once

#include "engine/audio/AudioBackend.h"

#include <unordered_map>

namespace zv {

// Sounds nothing but keeps time: a voice that does not loop ends once the engine's unscaled time
// has run its clip's length past its start, not counting paused stretches. Used in headless runs.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    bool NeedsSamples() const override { return false; }
    bool Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId /*id*/, float /*volume*/) override {}
    std::vector<VoiceId> CollectFinished() override;

private:
    struct Voice {
        double length = 0.0;  // seconds
        bool loop = false;
        double started = 0.0;  // unscaled engine time
        double pausedAt = -1.0;
        double pausedTotal = 0.0;
    };
    static double Now();

    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace zv

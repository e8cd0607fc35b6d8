#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace zv {

// One entry of the play history: what started sounding, how loud (0 to 1, mute gives 0), whether
// it was a one-shot, and when (unscaled engine time in seconds).
struct AudioPlayRecord {
    std::string clip;
    float volume = 1.0f;
    bool oneShot = false;
    bool loop = false;
    double time = 0.0;
};

// The engine's sound: owns the backend (SDL_mixer in a window, silent in headless runs) and the
// table of voices, settles finished voices at the start of every frame, and keeps a bounded
// history of what was played so tests and scripts can check it. A clip whose samples are not made
// yet (a synthesised tune) is made on a worker and its voice starts on the first frame after, so
// the main thread never synthesises; the silent backend needs no samples at all. Reach it with
// Engine::Current().System<AudioSystem>(); AudioSource does. A window run makes it before its first
// scene, so the sound device is never opened inside a frame.
class AudioSystem final : public EngineSystem {
public:
    // Picks the backend from the running engine: silent when headless, else SDL_mixer (falling
    // back to silent, with an error in the log, when no audio can be opened at all).
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    const char* backendName() const { return backend_->name(); }

    // Starts a voice of the clip; returns 0 when it could not sound.
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);
    // Started and not yet ended or stopped (a paused voice is active).
    bool IsActive(VoiceId id) const { return voices_.contains(id); }
    bool IsPaused(VoiceId id) const;
    size_t activeVoices() const { return voices_.size(); }

    const std::deque<AudioPlayRecord>& PlayHistory() const { return history_; }
    void ClearPlayHistory() { history_.clear(); }
    static constexpr size_t kHistoryCapacity = 10000;

    void OnInput() override;

private:
    struct Voice {
        bool paused = false;
        // Set while the clip's samples are being made: the voice reaches the backend once they are.
        std::shared_ptr<AudioClip> waitingFor;
        float volume = 1.0f;
        bool loop = false;
    };
    void StartWaitingVoices();

    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::deque<AudioPlayRecord> history_;
    VoiceId nextId_ = 1;
};

}  // namespace zv

#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <unordered_map>

struct Mix_Chunk;

namespace zv {

// Plays voices on the sound card through SDL_mixer, one mixer channel per voice. Clips are
// converted to the device's format once and kept while the clip lives.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; with none, SDL's dummy driver, which plays in real time to nowhere.
    // Throws std::runtime_error when even that fails.
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "SDL_mixer"; }
    bool Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    void SetVolume(VoiceId id, float volume) override;
    std::vector<VoiceId> CollectFinished() override;

private:
    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        std::vector<std::uint8_t> pcm;  // device format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<AudioClip> clip;  // keeps the chunk's clip alive while it sounds
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    // Moves voices whose channel fell silent to finished_.
    void Poll();
    void ReleaseUnusedChunks();

    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    std::unordered_map<std::uint64_t, Chunk> chunks_;  // by clip id
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> finished_;
};

}  // namespace zv

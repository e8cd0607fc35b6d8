#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace zv {

class AudioSystem;

// Plays clips from a game object: one main voice (Play, Pause, Stop, isPlaying) plus any number
// of fire-and-forget one-shots. Volumes go from 0 to 1; a muted source keeps playing silently.
// Disabling the source stops it; enabling it with playOnAwake starts its clip again.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Also changes what is sounding now, one-shots included.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The main clip is sounding (started, not paused, not at its end).
    bool isPlaying() const;

    // Starts the clip from its beginning (restarting it if it plays).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once at volume × volumeScale, alongside whatever else plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void ForEachVoice(AudioSystem& audio, void (*fn)(AudioSystem&, VoiceId));
    static AudioSystem* System();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace zv

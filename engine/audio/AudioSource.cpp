/*
 * Turns calls on a source into voice operations on the engine's AudioSystem, holding ids rather
 * than voices: voice_ for the clip, oneShots_ for the rest. Volume, mute and pause are stored here
 * first and then pushed to the voices those ids name, so later one-shots pick them up too. Ids of
 * ended voices may linger, since AudioSystem ignores ids missing from its table.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace zv {

// Null without an engine, which lets Stop, Pause and the volume setters still update the source's
// own state.
AudioSystem* AudioSource::System() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = System();
    return audio != nullptr && audio->IsActive(voice_) && !audio->IsPaused(voice_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("[AudioSource::Play] Cannot play a disabled audio source on '{}'", name());
        return;
    }
    if (!clip_) return;
    AudioSystem& audio = Engine::Current().System<AudioSystem>();
    // The old voice must end before voice_ is overwritten, or it would sound on with no id left to
    // stop it.
    audio.Stop(voice_);
    paused_ = false;
    voice_ = audio.Play(clip_, EffectiveVolume(1.0f), loop_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("[AudioSource::PlayOneShot] Cannot play a disabled audio source on '{}'", name());
        return;
    }
    if (!clip) return;
    AudioSystem& audio = Engine::Current().System<AudioSystem>();
    // Drops ended one-shots here, so the list does not grow with each shot fired.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio.IsActive(s.voice); });
    const VoiceId id = audio.Play(clip, EffectiveVolume(volumeScale), false, true);
    if (id == 0) return;
    // A one-shot fired during a pause starts held, and UnPause releases it with the rest.
    if (paused_) audio.SetPaused(id, true);
    // The scale is kept so ApplyVolume can recompute the level: volume 0.5 and scale 0.8 give 0.4.
    oneShots_.push_back({id, volumeScale});
}

void AudioSource::ForEachVoice(AudioSystem& audio, void (*fn)(AudioSystem&, VoiceId)) {
    fn(audio, voice_);
    for (const OneShot& s : oneShots_) fn(audio, s.voice);
}

void AudioSource::Stop() {
    paused_ = false;
    if (AudioSystem* audio = System()) ForEachVoice(*audio, [](AudioSystem& a, VoiceId id) { a.Stop(id); });
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
    if (AudioSystem* audio = System())
        ForEachVoice(*audio, [](AudioSystem& a, VoiceId id) { a.SetPaused(id, true); });
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioSystem* audio = System())
        ForEachVoice(*audio, [](AudioSystem& a, VoiceId id) { a.SetPaused(id, false); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioSystem* audio = System();
    if (audio == nullptr) return;
    audio->SetVolume(voice_, EffectiveVolume(1.0f));
    for (const OneShot& s : oneShots_) audio->SetVolume(s.voice, EffectiveVolume(s.volumeScale));
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace zv

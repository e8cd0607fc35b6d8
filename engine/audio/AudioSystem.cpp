/*
 * Hands out voice ids and ties each to a backend voice or to a clip still being made. Play starts
 * the voice at once if the backend can take it; otherwise it parks the settings in voices_ while a
 * background job makes the samples. OnInput drops the voices the backend reports as finished, then
 * starts the parked ones that are ready. A parked voice keeps volume changes in its Voice; a
 * started one passes them to the backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Async.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace zv {
namespace {

std::unique_ptr<AudioBackend> BackendForEngine() {
    if (Application::isHeadless()) return std::make_unique<SilentAudioBackend>();
    try {
        return std::make_unique<MixerAudioBackend>();
    } catch (const std::runtime_error& e) {
        Log::Error("[AudioSystem] No audio, playing silently: {}", e.what());
        return std::make_unique<SilentAudioBackend>();
    }
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(BackendForEngine()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

VoiceId AudioSystem::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot) {
    if (!clip) return 0;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Ids count up from 1, so 0 can mean no voice and a stale id in an AudioSource does not name a
    // later sound. A refused start uses up its id too.
    const VoiceId id = nextId_++;
    if (backend_->NeedsSamples() && !clip->IsRendered()) {
        voices_[id] = Voice{.waitingFor = clip, .volume = volume, .loop = loop};
        // The job holds its own share of the clip, so stopping the voice meanwhile does not pull
        // the clip away. Nothing is called back: StartWaitingVoices asks IsRendered.
        RunInBackground([clip] { clip->Data(); }, {}, JobKind::Discardable);
    } else {
        if (!backend_->Start(id, clip, volume, loop)) return 0;
        voices_[id] = Voice{};
    }
    // A refused start has returned by now and leaves no record; a waiting voice is recorded at its
    // request.
    if (history_.size() >= kHistoryCapacity) history_.pop_front();
    history_.push_back({.clip = clip->name(),
                        .volume = volume,
                        .oneShot = oneShot,
                        .loop = loop,
                        .time = Engine::HasCurrent() ? Time::unscaledTime() : 0.0});
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Must be read before the erase destroys the Voice. The backend has not heard of a voice that
    // still waits.
    const bool started = !it->second.waitingFor;
    voices_.erase(it);
    if (started) backend_->Stop(id);
}

void AudioSystem::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    if (!it->second.waitingFor) backend_->SetPaused(id, paused);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (it->second.waitingFor) {
        it->second.volume = volume;
    } else {
        backend_->SetVolume(id, volume);
    }
}

bool AudioSystem::IsPaused(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && it->second.paused;
}

void AudioSystem::OnInput() {
    for (VoiceId id : backend_->CollectFinished()) voices_.erase(id);
    StartWaitingVoices();
}

void AudioSystem::StartWaitingVoices() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.waitingFor || !v.waitingFor->IsRendered()) {
            ++it;
            continue;
        }
        // Clearing waitingFor marks the voice as started, so later calls go to the backend; the
        // local pointer keeps the clip alive through Start.
        const std::shared_ptr<AudioClip> clip = std::exchange(v.waitingFor, nullptr);
        if (!backend_->Start(it->first, clip, v.volume, v.loop)) {
            it = voices_.erase(it);
            continue;
        }
        // Start has no paused argument, so a pause asked for during the wait is applied here.
        if (v.paused) backend_->SetPaused(it->first, true);
        ++it;
    }
}

}  // namespace zv

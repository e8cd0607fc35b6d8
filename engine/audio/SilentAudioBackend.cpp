/*
 * Keeps a start time and a paused total for each voice and compares them with the engine clock
 * when CollectFinished is called.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace zv {

double SilentAudioBackend::Now() {
    // Without an engine the clock stands at 0.
    return Engine::HasCurrent() ? Time::unscaledTime() : 0.0;
}

bool SilentAudioBackend::Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float /*volume*/,
                               bool loop) {
    voices_[id] = Voice{.length = clip->length(), .loop = loop, .started = Now()};
    return true;
}

void SilentAudioBackend::Stop(VoiceId id) {
    voices_.erase(id);
}

void SilentAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    const bool isPaused = v.pausedAt >= 0.0;
    // Pausing again keeps the first moment, so the whole stretch is counted.
    if (paused && !isPaused) v.pausedAt = Now();
    if (!paused && isPaused) {
        v.pausedTotal += Now() - v.pausedAt;
        v.pausedAt = -1.0;
    }
}

std::vector<VoiceId> SilentAudioBackend::CollectFinished() {
    // Frame times are sums of doubles: allow a hair so a 0.5 s clip ends after 30 frames of 1/60 s.
    constexpr double kSlack = 1e-6;
    const double now = Now();
    std::vector<VoiceId> finished;
    for (const auto& [id, v] : voices_) {
        if (v.loop || v.pausedAt >= 0.0) continue;
        // A 0.5 s clip started at 1.0 and paused from 1.2 to 1.7 ends at 2.0, as 2.0 - 1.0 - 0.5 =
        // 0.5.
        if (now - v.started - v.pausedTotal + kSlack >= v.length) finished.push_back(id);
    }
    std::sort(finished.begin(), finished.end());
    // Erased after the loop, since erasing inside it would invalidate its iterator.
    for (VoiceId id : finished) voices_.erase(id);
    return finished;
}

}  // namespace zv

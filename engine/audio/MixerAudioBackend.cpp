/*
 * Converts clips to the device's format and plays them on mixer channels. Start takes a cached
 * chunk from ChunkFor, lets SDL_mixer pick a free channel and records the pair in voices_; Poll
 * compares that pair with the mixer to tell whether the voice has ended, and CollectFinished hands
 * over the ids gathered since its last call. Lifetimes form a chain: a voice holds its clip, a
 * living clip keeps its chunk cached, and the chunk points into the pcm stored beside it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace zv {
namespace {

constexpr int kFrequency = 44100;  // Hz
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
    // Undoes the init so that a second try starts the audio subsystem afresh and can obey a
    // changed driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Scales to the mixer's whole-number range, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (!OpenMixer()) {
        // Machines without a sound card (CI, containers): SDL's dummy driver keeps time instead.
        Log::Warning("[MixerAudioBackend] No sound device ({}); using SDL's dummy audio driver",
                     SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer())
            throw std::runtime_error(std::string("cannot open audio, even with the dummy driver: ") +
                                     SDL_GetError());
    }
    int channels = 0;
    // The device may open with another rate or channel count than asked for, so ChunkFor converts
    // to what is read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels);
    channels_ = channels;
    Mix_AllocateChannels(kMixChannels);
    Log::Info("[MixerAudioBackend] Audio open on '{}': {} Hz, {} channels", SDL_GetCurrentAudioDriver(),
              frequency_, channels_);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels must fall silent before their chunks are freed, as the mixer reads the samples from
    // its own thread.
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = chunks_.find(clip->id()); it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Error("[MixerAudioBackend::Start] Cannot convert clip '{}': {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    const size_t inBytes = clip->Data().size() * sizeof(float);
    // SDL converts in place, so the buffer needs len_mult times the input size to hold the largest
    // intermediate result.
    Chunk c{.clip = clip,
            .pcm = std::vector<std::uint8_t>(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)))};
    if (inBytes > 0) std::memcpy(c.pcm.data(), clip->Data().data(), inBytes);
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("[MixerAudioBackend::Start] Cannot convert clip '{}': {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    // Cuts the buffer to the bytes really produced, before the chunk takes its length. With no
    // conversion needed the input bytes are already right, and len_cvt is not used.
    c.pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : inBytes);
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (c.chunk == nullptr) {
        Log::Error("[MixerAudioBackend::Start] Cannot load clip '{}': {}", clip->name(), Mix_GetError());
        return nullptr;
    }
    // Moving the vector hands over its heap block, so the chunk's pointer into pcm stays valid
    // inside the map.
    return chunks_.emplace(clip->id(), std::move(c)).first->second.chunk;
}

bool MixerAudioBackend::Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    // A channel that fell silent may be handed out again now: settle its old voice first.
    Poll();
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return false;
    // Channel -1 asks for any free one; when all are busy the call gives -1 and the voice is
    // refused rather than cutting off another. A loop count of -1 repeats without end, 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("[MixerAudioBackend::Start] Clip '{}' not played: {}", clip->name(), Mix_GetError());
        return false;
    }
    // Volume belongs to the channel and outlasts the voice, so each start must set it or inherit
    // the level of the channel's last user.
    Mix_Volume(channel, MixVolume(volume));
    voices_[id] = Voice{.channel = channel, .chunk = chunk, .clip = clip};
    return true;
}

void MixerAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void MixerAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void MixerAudioBackend::SetVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end()) Mix_Volume(it->second.channel, MixVolume(volume));
}

void MixerAudioBackend::Poll() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        const Voice& v = it->second;
        // Paused channels count as playing; a channel playing another chunk was reused.
        if (Mix_Playing(v.channel) != 0 && Mix_GetChunk(v.channel) == v.chunk) {
            ++it;
            continue;
        }
        // Start polls too, so ids can gather here over several calls before CollectFinished takes
        // them.
        finished_.push_back(it->first);
        it = voices_.erase(it);
    }
}

void MixerAudioBackend::ReleaseUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Voices in the table own their clip, so an expired clip has no voice left that could be
        // reading this chunk.
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<VoiceId> MixerAudioBackend::CollectFinished() {
    // Polling first lets ended voices give up their clips, so their chunks can be freed in this
    // same call.
    Poll();
    ReleaseUnusedChunks();
    std::vector<VoiceId> out;
    out.swap(finished_);
    // Hash map order is unspecified; sorting reports voices in the order they were started.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zv

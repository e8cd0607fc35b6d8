/*
 * Checks how a sound gets from an AudioSource through AudioSystem to a backend, and when its voice
 * ends. The fixture's tests play on the silent backend, where a clip ends after its length in
 * frame time, so RunFrames is the clock and exact frame counts can be asserted. They read the
 * outcome from PlayHistory, isPlaying and activeVoices. The later tests bring in other backends:
 * the SDL_mixer one, which needs real time to pass, and a recording one, which shows when a clip
 * made on a worker reaches the device.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace zv {
namespace {

// Half a second of silence at 1 kHz: only its length matters to the silent backend.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds = 0.5f) {
    // The sample count is seconds × 1000 cut to a whole number: 0.25 s gives 250 samples.
    return AudioClip::FromFloat(name, 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Declared before source, since members are initialised in order and the object has to be
    // created with the engine already there.
    Engine engine;  // headless, 1/60 s frames
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    AudioSystem& audio() { return engine.System<AudioSystem>(); }
};

TEST_F(AudioSourceTest, HeadlessRunsUseTheSilentBackendAndRecordOneShotsWithTheirVolume) {
    source->SetVolume(0.5f);
    // Moves the clock off zero, to 3/60 = 0.05 s, so a record whose time was never filled in
    // cannot pass the checks below.
    engine.RunFrames(3);
    source->PlayOneShot(Clip("coin"), 0.4f);
    source->SetClip(Clip("music"));
    source->SetLoop(true);
    source->Play();

    EXPECT_STREQ(audio().backendName(), "silent");
    // Stops the test on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(audio().PlayHistory().size(), 2u);
    const AudioPlayRecord& shot = audio().PlayHistory()[0];
    EXPECT_EQ(shot.clip, "coin");
    EXPECT_FLOAT_EQ(shot.volume, 0.2f);  // source volume × one-shot scale
    EXPECT_TRUE(shot.oneShot);
    EXPECT_DOUBLE_EQ(shot.time, Time::unscaledTime());
    EXPECT_NEAR(shot.time, 3.0 / 60.0, 1e-9);
    const AudioPlayRecord& music = audio().PlayHistory()[1];
    EXPECT_EQ(music.clip, "music");
    EXPECT_FALSE(music.oneShot);
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(source->isPlaying());
}

// Counts frames of 1/60 s: 15 before the pause and 14 after make 29, or 0.483 s, so the clip still
// plays; the 30th reaches 0.5 s and ends it. The 120 paused frames alone would be 2 s, four times
// the clip.
TEST_F(AudioSourceTest, NonLoopingClipStopsByItselfAfterItsLengthNotCountingPauses) {
    source->SetClip(Clip("jingle", 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(15);  // 0.25 s
    EXPECT_TRUE(source->isPlaying());

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    engine.RunFrames(120);  // paused time does not count
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(14);
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(1);  // 0.5 s of playing in all
    EXPECT_FALSE(source->isPlaying());
}

// 60 frames are one second of unscaled time, in which the 0.25 s one-shot ends and the looping
// clip comes round four times. If voices followed scaled time, the zero scale would keep both
// alive and activeVoices would be 2.
TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSoundAndLoopsPlayUntilStopped) {
    Time::SetTimeScale(0.0f);
    source->SetClip(Clip("tune", 0.25f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("click", 0.25f));
    engine.RunFrames(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio().activeVoices(), 1u);  // the one-shot ended in unscaled time

    source->Play();  // restarts rather than layering a second voice
    EXPECT_EQ(audio().activeVoices(), 1u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopAlsoSilencesOneShotsAndDisablingStopsTheSource) {
    source->SetClip(Clip("music", 10.0f));
    source->Play();
    source->PlayOneShot(Clip("voice", 10.0f));
    source->Pause();
    source->PlayOneShot(Clip("voice", 10.0f));  // joins the pause
    // Voice ids count up from 1 in the order of play, so 3 is the one-shot started after Pause.
    // Another sound started earlier in this test would shift it.
    EXPECT_TRUE(audio().IsPaused(3));
    EXPECT_EQ(audio().activeVoices(), 3u);
    // Stop has to reach paused voices as well, one-shots included.
    source->Stop();
    EXPECT_EQ(audio().activeVoices(), 0u);

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Capturing begins once the object is off, so the warning can only come from the Play below.
    LogCapture log;
    source->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectIsActivated) {
    GameObject* go = GameObject::Create("menu music");
    // Switched off before the component is added, so nothing starts until the clip and mute are
    // set; the activation below is then the single play in the history.
    go->SetActive(false);
    auto* music = go->AddComponent<AudioSource>();
    music->SetClip(Clip("menu"));
    music->SetMute(true);
    go->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(audio().PlayHistory().size(), 1u);
    EXPECT_EQ(audio().PlayHistory()[0].volume, 0.0f);  // muted sources play silently

    // Going off stops the voice, and with the flag cleared, coming back on must neither resume nor
    // restart it.
    music->SetPlayOnAwake(false);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(music->isPlaying());
}

// The real backend over SDL's dummy driver (the tests' SDL_AUDIODRIVER) plays in real time.
TEST(MixerAudioBackend, PlaysToTheEndInRealTime) {
    Engine engine;
    AudioSystem& audio = engine.AddSystem<AudioSystem>(std::make_unique<MixerAudioBackend>());
    EXPECT_STREQ(audio.backendName(), "SDL_mixer");
    const VoiceId id = audio.Play(AudioClip::FromFloat("beep", 22050, 1, std::vector<float>(2205, 0.25f)),
                                  1.0f, false, false);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio.IsActive(id));
    // The clip's 2205 samples at 22050 Hz last 0.1 s, so the deadline matters only if the voice
    // fails to end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.IsActive(id) && std::chrono::steady_clock::now() < deadline) {
        // The sleep gives the device real time to play; the frame lets the system notice a voice
        // that has ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.RunFrames(1);
    }
    EXPECT_FALSE(audio.IsActive(id));
}

// A device that plays samples, and says which voices it was asked to start.
class RecordingBackend final : public AudioBackend {
public:
    std::vector<std::string>* started;
    explicit RecordingBackend(std::vector<std::string>* s) : started(s) {}
    const char* name() const override { return "recording"; }
    bool Start(VoiceId, const std::shared_ptr<AudioClip>& clip, float, bool) override {
        EXPECT_TRUE(clip->IsRendered()) << "the main thread would have made " << clip->name();
        started->push_back(clip->name());
        return true;
    }
    void Stop(VoiceId) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId, float) override {}
    // Reports no endings, so a voice on this backend stays active until it is stopped.
    std::vector<VoiceId> CollectFinished() override { return {}; }
};

// The length, 500 samples at 1 kHz or 0.5 s, is known before the function that makes the samples
// has run.
std::shared_ptr<AudioClip> Unmade(const char* name) {
    return AudioClip::Deferred(name, 1000, 1, 500, [] { return std::vector<float>(500, 0.1f); });
}

// A clip not made yet is made on a worker; its voice reaches the device on the frame after, unless
// it was stopped meanwhile. The silent backend never makes one.
TEST(AudioSystem, AClipStillToBeMadeStartsOnceAWorkerHasMadeIt) {
    Engine engine;
    std::vector<std::string> started;
    AudioSystem& audio = engine.AddSystem<AudioSystem>(std::make_unique<RecordingBackend>(&started));
    const auto tune = Unmade("tune");
    const VoiceId playing = audio.Play(tune, 1.0f, true, false);
    const VoiceId stopped = audio.Play(Unmade("stopped"), 1.0f, false, false);
    // Stopped before any frame has run, so its name must not turn up in started.
    audio.Stop(stopped);
    EXPECT_TRUE(audio.IsActive(playing));
    EXPECT_TRUE(started.empty());
    engine.RunFrames(2);
    EXPECT_EQ(started, std::vector<std::string>{"tune"});
    EXPECT_TRUE(audio.IsActive(playing));

    Engine silentEngine;
    const auto quiet = Unmade("quiet");
    EXPECT_NE(silentEngine.System<AudioSystem>().Play(quiet, 1.0f, false, false), 0u);
    // 40 frames are 0.667 s, past the clip's 0.5 s: the voice ends by the stated length, without
    // any samples.
    silentEngine.RunFrames(40);
    EXPECT_FALSE(quiet->IsRendered());
    EXPECT_EQ(silentEngine.System<AudioSystem>().activeVoices(), 0u) << "ended after its length";
}

// With no usable device the backend falls back in-process to the dummy driver.
TEST(MixerAudioBackend, FallsBackToTheDummyDriverWhenTheDeviceCannotOpen) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // In place before the backend is built, as its constructor logs the messages looked for.
    LogCapture log;
    {
        MixerAudioBackend backend;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound device"));
        EXPECT_TRUE(log.Contains("Audio open on 'dummy'"));
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace zv

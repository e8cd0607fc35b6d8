/*
 * Builds short sound effects from layered synthetic tones. A recipe fills a Synth of its own with
 * tones, timed in seconds or, through a TuneWriter, in beats, and renders the mix to a named clip
 * at a chosen peak. Nothing is shared between recipes, so they can run in any order. Layers are
 * placed by their start times, not by the order in which they are added. The named fields of a
 * Tone must stay in declaration order, because C++ rejects designated initialisers in another
 * order.
 */
#include "game/art/SoundRecipes.h"

#include "engine/audio/Synth.h"
#include "game/art/Instruments.h"
#include "game/art/TuneWriter.h"

namespace game::art {

using zv::FilterType;
using zv::Synth;
using zv::Tone;
using zv::Waveform;

namespace {

// Takes whole MIDI notes, so a step of 12 is an octave and 7 a fifth: 83 is B5, about 988 Hz.
float Hz(int midi) {
    return Synth::NoteFrequency(static_cast<float>(midi));
}

// A percussive envelope: instant attack, then a fall over `ring` seconds.
zv::Envelope Ping(double ring) {
    // The fall sits in the release, which follows the tone's length, so a tone of 12 ms with a
    // ring of 0.05 is heard for about 62 ms. Attack and decay together take 12 ms.
    return {.attack = 0.002, .decay = 0.01, .sustain = 0.9f, .release = ring};
}

}  // namespace

std::shared_ptr<zv::AudioClip> SoundRecipes::UiClick() {
    // A soft rising bubble pop with a faint fifth above it.
    Synth s;
    // Both layers climb exactly an octave in the same 35 ms, 620 to 1240 and 930 to 1860, so the
    // 3:2 ratio of the fifth holds during the whole slide. Change one range or slide time alone
    // and the interval drifts.
    s.Add({.wave = Waveform::Sine,
           .length = 0.012,
           .frequency = 620,
           .frequencyEnd = 1240,
           .slideTime = 0.035,
           .volume = 0.9f,
           .envelope = Ping(0.05)});
    s.Add({.wave = Waveform::Triangle,
           .length = 0.01,
           .frequency = 930,
           .frequencyEnd = 1860,
           .slideTime = 0.035,
           .volume = 0.25f,
           .envelope = Ping(0.035)});
    return s.Render("ui_click", {.peak = 0.6f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::CoinPickup() {
    // The two-note "ka-ching": B5 then a held E6, a soft square doubled an octave up by a sine.
    Synth s;
    const Tone coin{.wave = Waveform::Square,
                    .frequency = 988,
                    .volume = 0.35f,
                    .duty = 0.25f,
                    .envelope = {.attack = 0.002, .decay = 0.05, .sustain = 0.6f, .release = 0.25},
                    .filter = FilterType::LowPass,
                    .cutoff = 4200,
                    .resonance = 0.7f};
    s.Add(coin.At(0.0, 0.055, Hz(83)));
    // Starts 10 ms after the first note's length ends at 0.055, while that note's 0.25 s release
    // is still sounding, so the two run together without a gap.
    s.Add(coin.At(0.065, 0.12, Hz(88)));
    s.Add({.wave = Waveform::Sine,
           .start = 0.065,
           .length = 0.1,
           .frequency = Hz(100),
           .volume = 0.2f,
           .envelope = Ping(0.3)});
    return s.Render("coin_pickup", {.peak = 0.75f, .echo = {.delay = 0.09, .feedback = 0.25f, .mix = 0.25f}});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::GemSparkle() {
    // A quick bell arpeggio up an E major chord over a breath of high noise.
    Synth s;
    TuneWriter w(s, 60.0 * 25);  // one beat = 40 ms
    int beat = 0;
    for (int note : {88, 92, 95, 100, 104}) {
        // The counter sets both time and loudness: the notes start at 0, 40, 80, 120 and 160 ms
        // with velocities 1.0, 0.9, 0.8, 0.7 and 0.6. An eleventh note would be silent.
        w.Note(Instruments::Bell(), beat, 0.5, note, 1.0f - 0.1f * static_cast<float>(beat));
        ++beat;
    }
    s.Add({.wave = Waveform::Noise,
           .length = 0.15,
           .frequency = 44100,
           .volume = 0.08f,
           .envelope = {.attack = 0.05, .decay = 0.1, .sustain = 0.5f, .release = 0.25},
           .filter = FilterType::BandPass,
           .cutoff = 9000,
           .resonance = 1.5f});
    return s.Render("gem_sparkle", {.peak = 0.7f, .echo = {.delay = 0.11, .feedback = 0.35f, .mix = 0.35f}});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::CaseAppear() {
    // A whoosh rising into a round pop.
    Synth s;
    s.Add({.wave = Waveform::Noise,
           .length = 0.28,
           .frequency = 44100,
           .volume = 0.5f,
           .envelope = {.attack = 0.2, .decay = 0.05, .sustain = 0.8f, .release = 0.08},
           .filter = FilterType::BandPass,
           .cutoff = 400,
           .cutoffEnd = 3000,
           .resonance = 2.0f});
    // Starts exactly when the noise's length ends, so the pop lands on the peak of the whoosh and
    // covers its 80 ms release. Move this start if the noise length changes.
    s.Add({.wave = Waveform::Sine,
           .start = 0.28,
           .length = 0.02,
           .frequency = 300,
           .frequencyEnd = 700,
           .slideTime = 0.05,
           .volume = 0.8f,
           .envelope = Ping(0.12)});
    return s.Render("case_appear", {.peak = 0.7f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::CaseOpen() {
    // A deep thump and a burst of air, then a glittering run up an octave.
    Synth s;
    s.Add({.wave = Waveform::Sine,
           .length = 0.05,
           .frequency = 130,
           .frequencyEnd = 48,
           .slideTime = 0.15,
           .volume = 1.0f,
           .envelope = Ping(0.25)});
    s.Add({.wave = Waveform::Noise,
           .length = 0.03,
           .frequency = 44100,
           .volume = 0.6f,
           .envelope = Ping(0.3),
           .filter = FilterType::LowPass,
           .cutoff = 5000,
           .cutoffEnd = 400,
           .resonance = 0.8f});
    TuneWriter w(s, 60.0 / 0.045);
    int beat = 2;
    // A beat is 45 ms here, so beat 2 puts the first bell at 90 ms, after the thump's attack, and
    // the seventh starts at beat 8, 360 ms in. The notes climb a C major chord over two octaves,
    // 72 to 96.
    for (int note : {72, 76, 79, 84, 88, 91, 96}) w.Note(Instruments::Bell(), beat++, 0.6, note, 0.8f);
    return s.Render("case_open", {.peak = 0.85f, .echo = {.delay = 0.12, .feedback = 0.3f, .mix = 0.25f}});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::BrawlerFlip() {
    // Two airy swishes, the second higher, as the picture spins.
    Synth s;
    for (int i = 0; i < 2; ++i) {
        // Scales both ends of the sweep: 700 to 2600 Hz for the first swish, 1120 to 4160 Hz for
        // the second.
        const float up = i == 0 ? 1.0f : 1.6f;
        s.Add({.wave = Waveform::Noise,
               .start = 0.17 * i,
               .length = 0.12,
               .frequency = 44100,
               .volume = 0.5f,
               .envelope = {.attack = 0.06, .decay = 0.04, .sustain = 0.7f, .release = 0.08},
               .filter = FilterType::BandPass,
               .cutoff = 700 * up,
               .cutoffEnd = 2600 * up,
               .resonance = 2.5f});
    }
    return s.Render("brawler_flip", {.peak = 0.6f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::StupidVoice() {
    // "Blah-blah-blah-bluh?": a buzzing saw through two vowel formants, each syllable sliding
    // from one vowel to the next with a falling pitch; the last one rises like a silly question.
    struct Syllable {
        double length;
        float pitch, pitchEnd;
        float f1, f1End, f2, f2End;  // formants, Hz
    };
    constexpr Syllable kSyllables[] = {
        {0.11, 240, 200, 400, 800, 1000, 1250},
        {0.1, 230, 190, 420, 780, 1900, 1200},
        {0.12, 250, 205, 380, 820, 1000, 1300},
        {0.22, 190, 330, 500, 350, 900, 2100},
    };
    Synth s;
    double t = 0.0;
    for (const Syllable& y : kSyllables) {
        const zv::Envelope env{.attack = 0.015, .decay = 0.03, .sustain = 0.85f, .release = 0.04};
        const Tone source{.wave = Waveform::Saw,
                          .start = t,
                          .length = y.length,
                          .frequency = y.pitch,
                          .frequencyEnd = y.pitchEnd,
                          .volume = 0.8f,
                          .vibratoDepth = 0.3f,
                          .vibratoRate = 11,
                          .envelope = env,
                          .filter = FilterType::BandPass,
                          .resonance = 5.0f};
        // A tone has a single filter, so two formants take two copies of the same saw, alike in
        // pitch and timing but different in their band. The upper one is quieter, 0.45 against
        // 0.8.
        Tone low = source, high = source;
        low.cutoff = y.f1, low.cutoffEnd = y.f1End;
        high.cutoff = y.f2, high.cutoffEnd = y.f2End, high.volume = 0.45f;
        s.Add(low);
        s.Add(high);
        // The 35 ms pause is shorter than the 40 ms release, so the syllables just touch; they
        // start at 0, 0.145, 0.28 and 0.435 s.
        t += y.length + 0.035;
    }
    return s.Render("stupid_voice", {.peak = 0.8f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::GameOver() {
    // The sad trombone: four falling steps, the last one long and wobbling, a wah on each.
    Synth s;
    // At 100 beats a minute a beat is 0.6 s, so the steps start at 0, 0.6, 1.2 and 1.8 s.
    TuneWriter w(s, 100);
    const Tone horn{.wave = Waveform::Saw,
                    .volume = 0.4f,
                    .vibratoDepth = 0.08f,
                    .vibratoRate = 5,
                    .envelope = {.attack = 0.03, .decay = 0.1, .sustain = 0.8f, .release = 0.15},
                    .filter = FilterType::LowPass,
                    .cutoff = 500,
                    .cutoffEnd = 1800,
                    .resonance = 2.5f};
    int beat = 0;
    for (int note : {67, 66, 65}) w.Note(horn, beat++, 0.85, note);
    Tone last = horn;
    // The last note sags a semitone, from 64 to 63. Its starting frequency must agree with the 64
    // given to Note below, or the size of the fall changes.
    last.vibratoDepth = 0.5f, last.vibratoRate = 6, last.frequency = Hz(64), last.frequencyEnd = Hz(63);
    w.Note(last, 3, 2.4, 64);
    return s.Render("game_over", {.peak = 0.8f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::Jump() {
    // A springy "boing" upwards.
    Synth s;
    // The slide from 220 to 700 Hz lasts 0.14 s, longer than the tone's 0.1 s, so the pitch is
    // still rising while the sound dies away.
    s.Add({.wave = Waveform::Square,
           .length = 0.1,
           .frequency = 220,
           .frequencyEnd = 700,
           .slideTime = 0.14,
           .volume = 0.5f,
           .duty = 0.35f,
           .vibratoDepth = 0.4f,
           .vibratoRate = 28,
           .envelope = {.attack = 0.004, .decay = 0.08, .sustain = 0.5f, .release = 0.08},
           .filter = FilterType::LowPass,
           .cutoff = 2400,
           .resonance = 1.0f});
    return s.Render("jump", {.peak = 0.65f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::Hit() {
    // A dull thud with a short crunch on top.
    Synth s;
    s.Add({.wave = Waveform::Sine,
           .length = 0.04,
           .frequency = 190,
           .frequencyEnd = 55,
           .slideTime = 0.12,
           .volume = 1.0f,
           .envelope = Ping(0.16)});
    // The crunch rings for 0.1 s against the sine's 0.16, so the low thud is what remains at the
    // end.
    s.Add({.wave = Waveform::Noise,
           .length = 0.02,
           .frequency = 9000,
           .volume = 0.5f,
           .envelope = Ping(0.1),
           .filter = FilterType::LowPass,
           .cutoff = 1800,
           .resonance = 0.9f,
           .seed = 3});
    s.Add({.wave = Waveform::Square,
           .length = 0.03,
           .frequency = 110,
           .frequencyEnd = 70,
           .volume = 0.25f,
           .envelope = Ping(0.08),
           .filter = FilterType::LowPass,
           .cutoff = 900});
    return s.Render("hit", {.peak = 0.85f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::Flap() {
    // A quick whoosh of air swept upwards, with a soft low push under it.
    Synth s;
    s.Add({.wave = Waveform::Noise,
           .length = 0.06,
           .frequency = 44100,
           .volume = 0.7f,
           .envelope = {.attack = 0.01, .decay = 0.04, .sustain = 0.5f, .release = 0.07},
           .filter = FilterType::BandPass,
           .cutoff = 700,
           .cutoffEnd = 2600,
           .resonance = 1.4f,
           .seed = 11});
    // This layer has died away after about 90 ms and the noise after 130 ms, so the push supports
    // the start and the air is heard last.
    s.Add({.wave = Waveform::Sine,
           .length = 0.03,
           .frequency = 160,
           .frequencyEnd = 240,
           .volume = 0.35f,
           .envelope = Ping(0.06)});
    return s.Render("flap", {.peak = 0.5f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::Point() {
    // A bright two-step blip, C6 then G6.
    Synth s;
    // Start, length and pitch are left out because At fills them in for the two notes.
    const Tone blip{.wave = Waveform::Triangle, .volume = 0.6f, .envelope = Ping(0.08)};
    s.Add(blip.At(0.0, 0.04, Hz(84)));
    s.Add(blip.At(0.05, 0.06, Hz(91)));
    return s.Render("point", {.peak = 0.55f});
}

std::shared_ptr<zv::AudioClip> SoundRecipes::Bounce() {
    // A round "pock", falling a little as it rings.
    Synth s;
    s.Add({.wave = Waveform::Sine,
           .length = 0.015,
           .frequency = 620,
           .frequencyEnd = 470,
           .slideTime = 0.05,
           .volume = 0.9f,
           .envelope = Ping(0.07)});
    // 1240 Hz is an octave above the sine's starting pitch. With a ring of 0.03 s against 0.07 it
    // dies first and sharpens just the attack.
    s.Add({.wave = Waveform::Square,
           .length = 0.01,
           .frequency = 1240,
           .volume = 0.12f,
           .duty = 0.3f,
           .envelope = Ping(0.03),
           .filter = FilterType::LowPass,
           .cutoff = 3000});
    return s.Render("bounce", {.peak = 0.55f});
}

}  // namespace game::art

/*
 * Builds two looping music clips from note tables. Each tune pairs eight chords with one melody
 * list per bar: the method walks the bars, writing bass, chords and drums through a TuneWriter
 * tied to a local Synth, then lays the melody on top and hands both to Render. Positions and
 * lengths are counted in beats from the start of the tune, and the writer's tempo turns them into
 * seconds. Only the two melody tables outlive a call.
 */
#include "game/art/MusicRecipes.h"

#include "engine/audio/Synth.h"
#include "game/art/Instruments.h"
#include "game/art/TuneWriter.h"

#include <array>
#include <string>
#include <vector>

namespace game::art {

using zv::Synth;

namespace {

// This sizes the chord tables, the loops and the clip length. The melodies are vectors that
// WriteMelody indexes without a check, so each needs at least this many lists.
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

// Pitches are MIDI numbers, 60 being middle C. Triads are inverted to stay close together: F is
// 57, 60, 65 rather than 65, 69, 72, so voices move by small steps.
struct Bar {
    int root;                  // bass note
    std::array<int, 3> chord;  // middle-register triad
};

struct MelodyNote {
    double beat;  // within the bar
    double length;
    int midi;
};

using Melody = std::vector<std::vector<MelodyNote>>;  // one list per bar

// C | Am | F | G, twice: the V at the end leads back to the top.
constexpr Bar kMenuBars[kBars] = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                  {43, {55, 59, 62}}, {48, {60, 64, 67}}, {45, {57, 60, 64}},
                                  {41, {57, 60, 65}}, {43, {55, 59, 62}}};

const Melody& MenuMelody() {
    // Built on the first call and then shared, which makes returning a reference valid for the
    // rest of the run.
    static const Melody kMelody = {
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 81}, {2, 1.5, 79}, {3.5, 0.5, 76}},
        {{0, 1.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 69}},
        {{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 77}, {2, 1, 81}, {3, 1, 79}},
        {{0, 1.5, 79}, {1.5, 0.5, 77}, {2, 1, 76}, {3, 1, 74}},
        {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 0.5, 84}, {2, 1.5, 83}, {3.5, 0.5, 79}},
        {{0, 1, 81}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
        {{0, 1, 77}, {1, 0.5, 81}, {1.5, 0.5, 84}, {2, 1, 81}, {3, 1, 77}},
        {{0, 1.5, 79}, {1.5, 0.5, 77}, {2, 1, 74}, {3, 1, 71}},
    };
    return kMelody;
}

// Am | F | C | G, twice.
constexpr Bar kGameBars[kBars] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},
                                  {43, {55, 59, 62}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                                  {48, {55, 60, 64}}, {43, {55, 59, 62}}};

const Melody& GameMelody() {
    // Bars five and six repeat bars one and two an octave (12) higher, so the second half climbs.
    static const Melody kMelody = {
        {{0, 0.5, 76},
         {0.5, 0.5, 72},
         {1, 0.5, 69},
         {1.5, 0.5, 72},
         {2, 1, 76},
         {3, 0.5, 79},
         {3.5, 0.5, 76}},
        {{0, 0.5, 77}, {0.5, 0.5, 72}, {1, 0.5, 69}, {1.5, 0.5, 72}, {2, 1, 77}, {3, 1, 76}},
        {{0, 0.5, 79},
         {0.5, 0.5, 76},
         {1, 0.5, 72},
         {1.5, 0.5, 76},
         {2, 1, 79},
         {3, 0.5, 84},
         {3.5, 0.5, 83}},
        {{0, 1.5, 83}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 1, 74}},
        {{0, 0.5, 88},
         {0.5, 0.5, 84},
         {1, 0.5, 81},
         {1.5, 0.5, 84},
         {2, 1, 88},
         {3, 0.5, 91},
         {3.5, 0.5, 88}},
        {{0, 0.5, 89}, {0.5, 0.5, 84}, {1, 0.5, 81}, {1.5, 0.5, 84}, {2, 1, 89}, {3, 1, 88}},
        {{0, 0.5, 91}, {0.5, 0.5, 88}, {1, 0.5, 84}, {1.5, 0.5, 88}, {2, 1, 91}, {3, 1, 86}},
        {{0, 0.5, 79}, {0.5, 0.5, 81}, {1, 0.5, 83}, {1.5, 0.5, 86}, {2, 2, 83}},
    };
    return kMelody;
}

// A note at beat 2 of bar 1 lands on 1 * 4 + 2 = 6. Cutting lengths to 92% leaves a small gap, so
// repeated pitches are heard as separate notes.
void WriteMelody(TuneWriter& w, const Melody& melody, const zv::Tone& lead, int transpose) {
    for (int bar = 0; bar < kBars; ++bar)
        for (const MelodyNote& n : melody[static_cast<size_t>(bar)])
            w.Note(lead, bar * kBeatsPerBar + n.beat, n.length * 0.92, n.midi + transpose);
}

// The echo delay is given in beats, so it stays in rhythm at whatever tempo the writer has. The
// length is 32 beats, about 17.1 seconds at 112 beats a minute.
std::shared_ptr<zv::AudioClip> Render(Synth& s, const TuneWriter& w, std::string name) {
    // Exactly eight bars; what rings past the end (releases, echo) folds onto the start.
    return s.Render(std::move(name), {.length = w.Seconds(kBars * kBeatsPerBar),
                                      .loop = true,
                                      .peak = 0.8f,
                                      .echo = {.delay = w.Seconds(0.75), .feedback = 0.25f, .mix = 0.18f}});
}

}  // namespace

std::shared_ptr<zv::AudioClip> MusicRecipes::MenuTune() {
    Synth s;
    TuneWriter w(s, 112);
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = kMenuBars[bar];
        const double t = bar * kBeatsPerBar;
        // A walking bass: root, fifth, octave, root.
        w.Note(Instruments::Bass(), t, 1.4, b.root);
        // Seven semitones up is the fifth and twelve the octave: root 48 gives 48, 55, 60, 48.
        w.Note(Instruments::Bass(), t + 2, 0.9, b.root + 7);
        w.Note(Instruments::Bass(), t + 3, 0.45, b.root + 12);
        w.Note(Instruments::Bass(), t + 3.5, 0.45, b.root);
        // The plucks fall halfway between beats, answering the drums that land on them.
        for (double off : {0.5, 1.5, 2.5, 3.5})
            w.Chord(Instruments::Pluck(), t + off, 0.2, {b.chord[0], b.chord[1], b.chord[2]}, 0.55f);
        // Dropping the lowest voice an octave widens the pad, and ending 0.2 beats early keeps it
        // from running into the next bar's chord.
        w.Chord(Instruments::Pad(), t, kBeatsPerBar - 0.2, {b.chord[0] - 12, b.chord[1], b.chord[2]}, 0.8f);
        // Kick on beats 0 and 2, snare on 1 and 3, hat halfway between.
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            w.Hit(beat % 2 == 0 ? Instruments::Kick() : Instruments::Snare(), t + beat,
                  beat % 2 == 0 ? 0.6f : 0.5f);
            w.Hit(Instruments::Hat(), t + beat + 0.5, 0.8f);
        }
    }
    WriteMelody(w, MenuMelody(), Instruments::Lead(), 0);
    // Beats 15.5 and 31.5 are the last half beat of bars four and eight. Both pitches, G and B,
    // belong to the G chord sounding there.
    w.Note(Instruments::Bell(), 15.5, 0.4, 91, 0.5f);
    w.Note(Instruments::Bell(), 31.5, 0.4, 95, 0.5f);
    return Render(s, w, "menu_tune");
}

std::shared_ptr<zv::AudioClip> MusicRecipes::GameTune(int variant) {
    // Per game: key shift in semitones, tempo, and the lead's waveform.
    struct Flavour {
        int transpose;
        double bpm;
        zv::Waveform lead;
    };
    // Keep one row per variant: a row left out would be zero-filled and give a tempo of 0.
    constexpr Flavour kFlavours[kGameTuneVariants] = {{0, 140, zv::Waveform::Square},
                                                      {2, 150, zv::Waveform::Saw},
                                                      {-3, 132, zv::Waveform::Triangle},
                                                      {5, 126, zv::Waveform::Square},
                                                      {-2, 144, zv::Waveform::Saw}};
    // C++ remainders keep the sign, so the second step lifts negatives: -1 becomes -1 + 5 = 4,
    // while 7 becomes 2.
    const Flavour& f = kFlavours[((variant % kGameTuneVariants) + kGameTuneVariants) % kGameTuneVariants];
    Synth s;
    TuneWriter w(s, f.bpm);
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = kGameBars[bar];
        const double t = bar * kBeatsPerBar;
        for (int e = 0; e < 8; ++e)  // driving eighth-note bass, jumping the octave
            w.Note(Instruments::Bass(), t + e * 0.5, 0.4, b.root + f.transpose + (e % 2 == 1 ? 12 : 0), 0.9f);
        // Steps 0, 1, 2, 3 pick chord notes 0, 1, 2, 1. Untransposed A minor gives 69, 72, 76, 72,
        // an octave above the table.
        for (int x = 0; x < 16; ++x)  // sixteenth-note arpeggio up and down the chord
            w.Note(Instruments::Pluck(), t + x * 0.25, 0.15,
                   b.chord[static_cast<size_t>(x % 4 == 3 ? 1 : x % 4)] + 12 + f.transpose, 0.45f);
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            w.Hit(Instruments::Kick(), t + beat, 0.65f);
            if (beat % 2 == 1) w.Hit(Instruments::Snare(), t + beat, 0.65f);
            w.Hit(Instruments::Hat(), t + beat + 0.5, 1.0f);
            w.Hit(Instruments::Hat(), t + beat + 0.25, 0.45f);
        }
    }
    // A local copy, so the changes below affect this tune alone.
    zv::Tone lead = Instruments::Lead();
    lead.wave = f.lead;
    // A saw is rich in harmonics and a triangle poor in them, so one is turned down and filtered
    // and the other turned up. A square keeps the instrument's own settings. The comma puts both
    // assignments under the one condition.
    if (f.lead == zv::Waveform::Saw) lead.volume *= 0.8f, lead.cutoff = 2000;
    if (f.lead == zv::Waveform::Triangle) lead.volume *= 1.6f;
    WriteMelody(w, GameMelody(), lead, f.transpose);
    return Render(s, w, "game_tune_" + std::to_string(variant));
}

}  // namespace game::art

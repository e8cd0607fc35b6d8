#pragma once

#include "engine/audio/Tone.h"

namespace game::art {

// The synthesiser voices the game's sounds are written for, as tone templates: play one with
// Tone::At (start, length, frequency), or through TuneWriter. Envelopes and filters are tuned so
// each sits in its own register and none is harsh.
struct Instruments {
    // Drums: a pitch-dropping sine thump, a noisy snap with body, a short bright tick.
    static zv::Tone Kick();
    static zv::Tone Snare();
    static zv::Tone Hat();
    // A round triangle bass.
    static zv::Tone Bass();
    // A soft square lead with a little vibrato, low-passed.
    static zv::Tone Lead();
    // A plucked saw with a closing filter (arpeggios, chord stabs).
    static zv::Tone Pluck();
    // A slow, dark saw pad for held chords.
    static zv::Tone Pad();
    // A sine bell with a long ring (sparkles, jingles).
    static zv::Tone Bell();
    // A saw with a filter that opens as the note swells, like a brass section.
    static zv::Tone Brass();
    // A mallet: a sine with a quick decay, warm and wooden.
    static zv::Tone Marimba();
};

}  // namespace game::art

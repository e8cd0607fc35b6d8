/*
 * Turns beat positions into seconds and adds scaled copies of an instrument to the synthesiser,
 * which is held by reference and must outlive the writer.
 */
#include "game/art/TuneWriter.h"

namespace game::art {

void TuneWriter::Note(const zv::Tone& instrument, double beat, double beats, int midi, float velocity) {
    zv::Tone t =
        instrument.At(Seconds(beat), Seconds(beats), zv::Synth::NoteFrequency(static_cast<float>(midi)));
    t.volume *= velocity;
    synth_.Add(t);
}

void TuneWriter::Chord(const zv::Tone& instrument, double beat, double beats, std::initializer_list<int> midi,
                       float velocity) {
    for (int m : midi) Note(instrument, beat, beats, m, velocity);
}

void TuneWriter::Hit(const zv::Tone& instrument, double beat, float velocity) {
    // The length stays in the instrument's own seconds, so the tempo moves a hit but does not
    // stretch it.
    zv::Tone t = instrument.At(Seconds(beat), instrument.length, instrument.frequency);
    t.volume *= velocity;
    synth_.Add(t);
}

}  // namespace game::art

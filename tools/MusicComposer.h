// The three pieces: a stately title theme, a looping command-phase march and an ending piece.
// Each ends exactly on a bar line so that the whole-piece loop has no gap.
#pragma once

#include <vector>

#include "tools/Harmony.h"
#include "tools/MidiWriter.h"
#include "tools/Rng.h"

class MusicComposer {
public:
    static MidiWriter TitleTheme();
    static MidiWriter FieldMarch();
    static MidiWriter EndingPiece();

private:
    struct Note {
        int slot;    // start, in eighths from the phrase start
        int length;  // in eighths
        int degree;
    };
    // A melody over 'bars' bars (8 eighths each) following chords[bar * 2 + half].
    static std::vector<Note> Phrase(const Harmony& key, const std::vector<int>& chords, int bars,
                                    const std::vector<std::vector<int>>& rhythms, Rng& rng,
                                    int start, int low, int high, bool cadence);
    // The theme's first four bars, then a new four-bar close over the last four bars of 'chords'.
    static std::vector<Note> Answer(const Harmony& key, const std::vector<Note>& theme,
                                    const std::vector<int>& chords,
                                    const std::vector<std::vector<int>>& rhythms, Rng& rng, int low,
                                    int high);
    static void Place(MidiWriter& midi, int track, const Harmony& key,
                      const std::vector<Note>& notes, int barOffset, int transpose, int velocity,
                      double legato);
};

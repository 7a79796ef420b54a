// Keys, chords and voice-led chord voicings for the composer. Pitches are MIDI keys;
// degrees count scale steps from the tonic (7 = the tonic an octave up).
#pragma once

#include <vector>

class Harmony {
public:
    Harmony(int tonic, bool minor) : tonic(tonic), minor(minor) {}
    int Pitch(int degree) const;
    // Degrees of the triad (or seventh chord) built on 'root'.
    std::vector<int> ChordDegrees(int root, bool seventh) const;
    bool IsChordTone(int degree, int root) const;
    // Voices near 'previous' (same count), each a chord tone of 'root', between low and high.
    std::vector<int> Voice(int root, const std::vector<int>& previous, int low, int high) const;

private:
    int tonic;
    bool minor;
};

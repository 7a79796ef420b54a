/*
 * Turns scale degrees into MIDI pitches through a seven-step table, then voices chords by moving
 * each previous voice to the cheapest key in range.
 */
#include "tools/Harmony.h"

#include <algorithm>
#include <cstdlib>

namespace {
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// Rounds down, so degree -1 becomes octave -1, step 6, and the table index stays within 0..6.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

int Harmony::Pitch(int degree) const {
    int octave = FloorDiv(degree, 7);
    int step = degree - octave * 7;
    return tonic + octave * 12 + (minor ? kMinor : kMajor)[step];
}

std::vector<int> Harmony::ChordDegrees(int root, bool seventh) const {
    std::vector<int> d = {root, root + 2, root + 4};
    if (seventh) d.push_back(root + 6);
    return d;
}

bool Harmony::IsChordTone(int degree, int root) const {
    // The second modulo lifts negative remainders into 0..6.
    int r = ((degree - root) % 7 + 7) % 7;
    return r == 0 || r == 2 || r == 4;
}

std::vector<int> Harmony::Voice(int root, const std::vector<int>& previous, int low,
                                int high) const {
    std::vector<int> classes;
    for (int d : ChordDegrees(root, false)) classes.push_back(Pitch(d) % 12);
    std::vector<int> out;
    std::vector<int> used(3, 0);
    for (size_t v = 0; v < previous.size(); ++v) {
        int best = -1, bestDist = 1000;
        for (size_t c = 0; c < classes.size(); ++c) {
            for (int p = low; p <= high; ++p) {
                if (p % 12 != classes[c]) continue;
                // A semitone costs 4 and an earlier use of the class 5, so moving one semitone
                // beats doubling a tone; an exact unison adds 100.
                int dist = std::abs(p - previous[v]) * 4 + used[c] * 5;
                if (std::find(out.begin(), out.end(), p) != out.end()) dist += 100;
                if (dist < bestDist) bestDist = dist, best = p;
            }
        }
        // Keeps the old pitch when the range holds no chord tone.
        if (best < 0) best = previous[v];
        for (size_t c = 0; c < classes.size(); ++c)
            if (best % 12 == classes[c]) ++used[c];
        out.push_back(best);
    }
    std::sort(out.begin(), out.end());
    return out;
}

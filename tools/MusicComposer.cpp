/*
 * Composes three pieces from written chord plans and random melodies and returns each as a
 * MidiWriter ready to be written. Harmony is a list of scale degrees with two entries per bar, and
 * melodies are notes in eighth slots and scale degrees; Harmony turns degrees into pitches only
 * when notes are placed. Phrase invents a melody over the chords, Answer keeps a theme's opening
 * and gives it a new ending, and Place puts the notes on a track. Each piece seeds its own Rng
 * with a constant and shares it among these calls, so adding or reordering a call changes all
 * melodies after it.
 */
#include "tools/MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Ticks per quarter note, also handed to each MidiWriter as its division. A bar of 4/4 is 1920
// ticks and half a bar 960.
constexpr int kQuarter = 480;
constexpr int kEighth = 240;
constexpr int kBar = kQuarter * 4;

// Chord roots (scale degrees), two per bar.
std::vector<int> Bars(std::initializer_list<int> perBar) {
    std::vector<int> out;
    // Each root is entered twice, once for each half bar: {0, 4} becomes 0, 0, 4, 4.
    for (int c : perBar) {
        out.push_back(c);
        out.push_back(c);
    }
    return out;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Bars count from 0 and take two entries each, so Slice(chords, 4, 4) copies entries 8 to 15. The
// range must lie inside chords.
std::vector<int> Slice(const std::vector<int>& chords, int firstBar, int bars) {
    return std::vector<int>(chords.begin() + ptrdiff_t{2} * firstBar,
                            chords.begin() + ptrdiff_t{2} * (firstBar + bars));
}

}  // namespace

// Builds the line note by note from the previous degree: strong notes pick a nearby chord tone,
// weak ones move by step, and a cadence ends on the tonic. chords needs two entries per bar, and
// each rhythm should add up to 8 eighths. start is only where the line comes from; it is not
// itself played.
std::vector<MusicComposer::Note> MusicComposer::Phrase(const Harmony& key,
                                                       const std::vector<int>& chords, int bars,
                                                       const std::vector<std::vector<int>>& rhythms,
                                                       Rng& rng, int start, int low, int high,
                                                       bool cadence) {
    std::vector<Note> out;
    int prev = start;
    // bar rhythms follow a pattern (a b a c ...) so that the phrase hangs together
    auto pick = [&] {
        return rhythms[static_cast<size_t>(rng.Int(0, static_cast<int>(rhythms.size()) - 1))];
    };
    // Drawn once for the whole phrase: in each group of four bars the first and third use ra, the
    // second rb and the fourth rc.
    const std::vector<int> ra = pick(), rb = pick(), rc = pick();
    for (int bar = 0; bar < bars; ++bar) {
        bool last = cadence && bar == bars - 1;
        int inGroup = bar % 4;
        std::vector<int> rhythm = inGroup == 0 || inGroup == 2 ? ra : (inGroup == 1 ? rb : rc);
        // A closing bar has just two notes, 4 + 4 or 2 + 6 eighths, so that the phrase comes to
        // rest.
        if (last) rhythm = rng.Chance(0.5) ? std::vector<int>{4, 4} : std::vector<int>{2, 6};
        // the line rises toward the middle of the phrase and settles at its end
        double arch = std::sin(M_PI * (bar + 0.5) / bars);
        // For 8 bars between 0 and 11 the goal is 4 in the first bar and 9 in the fourth, then
        // falls back the same way.
        int goal = low + static_cast<int>((high - low) * (0.25 + 0.6 * arch));
        int slot = 0;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            // Slots 4 to 7 belong to the second half of the bar and so to its second chord.
            int root = chords[static_cast<size_t>(bar) * 2 + (slot >= 4 ? 1 : 0)];
            // Notes on beats one and three, and those held for three eighths or more, must fit the
            // chord, since a clash would be heard there.
            bool strong = slot == 0 || slot == 4 || rhythm[i] >= 3;
            int target;
            if (last && i + 1 == rhythm.size()) {
                // end on the tonic nearest the line
                target = prev;
                int best = 1000;
                // The double modulo also finds tonics below zero, such as -7. From 4 in the range
                // 0 to 11, degree 7 wins over 0, being 3 steps away instead of 4.
                for (int d = low; d <= high; ++d)
                    if (((d % 7) + 7) % 7 == 0 && std::abs(d - prev) < best)
                        best = std::abs(d - prev), target = d;
            } else if (strong) {
                std::vector<int> options;
                // Looks up to three degrees either way and leaves out prev, so a strong note moves
                // on if it can. With no candidate the line holds its degree, clamped to the range.
                for (int d = prev - 3; d <= prev + 3; ++d)
                    if (d >= low && d <= high && key.IsChordTone(d, root) && d != prev)
                        options.push_back(d);
                if (options.empty()) options.push_back(std::clamp(prev, low, high));
                int mid = goal;
                // Ranks by distance from prev plus half the distance from the goal, in whole
                // numbers. With prev 4 and goal 9, degree 7 costs 3 + 1 = 4 and degree 2 costs 2 +
                // 3 = 5, so 7 comes first.
                std::sort(options.begin(), options.end(), [&](int lhs, int rhs) {
                    return std::abs(lhs - prev) + std::abs(lhs - mid) / 2 <
                           std::abs(rhs - prev) + std::abs(rhs - mid) / 2;
                });
                // Takes the best candidate 65 times in 100 and otherwise any of them, the best
                // included.
                size_t choice =
                    rng.Chance(0.65)
                        ? 0
                        : static_cast<size_t>(rng.Int(0, static_cast<int>(options.size()) - 1));
                target = options[choice];
            } else {
                // Heads for the goal, but turns round a quarter of the time. The two edge checks
                // come last so that they override this and keep the line in range.
                int step = prev < goal ? 1 : (prev > goal ? -1 : (rng.Chance(0.5) ? 1 : -1));
                if (rng.Chance(0.25)) step = -step;
                if (prev >= high - 1) step = -1;
                if (prev <= low + 1) step = 1;
                target = rng.Chance(0.15) ? prev : prev + step;
            }
            // Slots count from the start of the phrase: the fourth eighth of the third bar is 2 *
            // 8 + 3 = 19.
            out.push_back({bar * 8 + slot, rhythm[i], target});
            prev = target;
            slot += rhythm[i];
        }
    }
    return out;
}

// transpose is in semitones and applied after the degree has become a pitch. legato scales the
// sounding length: three eighths at 0.95 last 684 ticks, and no note is shorter than 60.
void MusicComposer::Place(MidiWriter& midi, int track, const Harmony& key,
                          const std::vector<Note>& notes, int barOffset, int transpose,
                          int velocity, double legato) {
    for (const Note& n : notes) {
        // Slot 10 at bar offset 8 starts at 8 * 1920 + 10 * 240 = 17760.
        uint32_t start = static_cast<uint32_t>(barOffset * kBar + n.slot * kEighth);
        uint32_t len = static_cast<uint32_t>(std::max(60.0, n.length * kEighth * legato));
        // The first eighth of a bar is 10 louder, the start of its second half 4 louder.
        int accent = (n.slot % 8 == 0) ? 10 : (n.slot % 4 == 0 ? 4 : 0);
        midi.Note(track, start, len, key.Pitch(n.degree) + transpose, velocity + accent);
    }
}

// Copies the first four bars of the theme, then phrases four new ones over bars 4 to 7 of chords,
// going on from the last copied degree and closing on the tonic. The theme needs at least one note
// before slot 32, because out.back() is read without a check.
std::vector<MusicComposer::Note> MusicComposer::Answer(const Harmony& key,
                                                       const std::vector<Note>& theme,
                                                       const std::vector<int>& chords,
                                                       const std::vector<std::vector<int>>& rhythms,
                                                       Rng& rng, int low, int high) {
    std::vector<Note> out;
    for (const Note& n : theme)
        if (n.slot < 32) out.push_back(n);
    for (Note n :
         Phrase(key, Slice(chords, 4, 4), 4, rhythms, rng, out.back().degree, low, high, true))
        out.push_back({n.slot + 32, n.length, n.degree});
    return out;
}

MidiWriter MusicComposer::TitleTheme() {
    // D major, 4/4 at 76: horn and trumpet over strings, harp and timpani. 32 bars.
    MidiWriter midi(kQuarter);
    midi.Tempo(0, 76);
    midi.TimeSignature(0, 4, 2);
    Harmony key(62, false);
    Rng rng(2161);
    int horn = midi.AddTrack("Horns", 0, 60, 89, 54);
    int trumpet = midi.AddTrack("Trumpet", 1, 56, 82, 70);
    int strings = midi.AddTrack("Strings", 2, 48, 78, 64);
    int harp = midi.AddTrack("Harp", 3, 46, 71, 40);
    int bass = midi.AddTrack("Basses", 4, 43, 85, 64);
    int timpani = midi.AddTrack("Timpani", 5, 47, 85, 64);
    int drums = midi.AddTrack("Cymbals", 9, 0, 62, 64);

    std::vector<int> a = Bars({0, 4, 5, 3, 0, 3, 4, 4});
    // Shares its first four bars with a, so the opening that Answer copies from themeA still fits
    // the chords. The other two pieces keep to the same rule.
    std::vector<int> a2 = Bars({0, 4, 5, 3, 1, 4, 0, 0});
    std::vector<int> b = Bars({5, 2, 3, 0, 1, 4, 0, 4});
    std::vector<int> chords = Join({a, a2, b, a2});  // 32 bars

    const std::vector<std::vector<int>> rhythms = {
        {4, 2, 2}, {3, 1, 4}, {2, 2, 4}, {6, 2}, {3, 1, 2, 2}};
    std::vector<Note> themeA = Phrase(key, a, 8, rhythms, rng, 4, 0, 11, true);
    std::vector<Note> themeA2 = Answer(key, themeA, a2, rhythms, rng, 0, 11);
    // No cadence here: the middle section stays open and leads back into themeA2.
    std::vector<Note> themeB = Phrase(key, b, 8, rhythms, rng, 5, 2, 11, false);

    // melody: horns first, then trumpet with horns a sixth below
    Place(midi, horn, key, themeA, 0, 0, 82, 0.95);
    Place(midi, horn, key, themeA2, 8, 0, 84, 0.95);
    Place(midi, trumpet, key, themeB, 16, 0, 80, 0.9);
    Place(midi, trumpet, key, themeA2, 24, 0, 90, 0.92);
    // Each note goes to Place alone but keeps its slot, so the accents match the tune. The horns
    // play two scale degrees lower and a further octave down.
    for (Note n : themeB)
        Place(midi, horn, key, {{n.slot, n.length, n.degree - 2}}, 16, -12, 70, 0.95);
    for (Note n : themeA2)
        Place(midi, horn, key, {{n.slot, n.length, n.degree - 2}}, 24, -12, 74, 0.95);

    // Only a starting point for the first call to Voice; it is replaced before anything sounds.
    // Each voicing is then passed in for the next chord.
    std::vector<int> voices = {key.Pitch(-3), key.Pitch(0), key.Pitch(2)};
    for (size_t half = 0; half < chords.size(); ++half) {
        int bar = static_cast<int>(half / 2);
        uint32_t t = static_cast<uint32_t>(half) * (kBar / 2);
        int root = chords[half];
        bool change = half == 0 || chords[half - 1] != root;
        if (change) {
            // Counts the equal half bars ahead so that strings and bass hold one long note instead
            // of striking again. The two closing bars of a on degree 4 give a run of 4, or 3840
            // ticks.
            size_t run = 1;
            while (half + run < chords.size() && chords[half + run] == root) ++run;
            voices = key.Voice(root, voices, 52, 74);
            for (int v : voices)
                midi.Note(strings, t, static_cast<uint32_t>(run) * (kBar / 2), v, 66);
            // 14 degrees down are two octaves. Stopping 20 ticks early leaves a small gap before
            // the next bass note.
            midi.Note(bass, t, static_cast<uint32_t>(run) * (kBar / 2) - 20, key.Pitch(root - 14),
                      84);
        }
        // harp: rising arpeggio in eighths
        std::vector<int> d = key.ChordDegrees(root, false);
        // The fourth note is the first chord degree again, an octave higher. Each note lasts two
        // eighths and so rings into the next.
        for (int k = 0; k < 4; ++k) {
            int deg = d[static_cast<size_t>(k % 3)] + (k == 3 ? 7 : 0);
            midi.Note(harp, t + static_cast<uint32_t>(k) * kEighth, kEighth * 2, key.Pitch(deg),
                      58 + (k == 0 ? 8 : 0));
        }
        // One stroke per bar, on degree 4 when that is the chord's root and on the tonic
        // otherwise, stronger at the start of each four bars.
        if (half % 2 == 0) {
            midi.Note(timpani, t, kQuarter, key.Pitch(((root % 7) == 4 ? 4 : 0) - 14),
                      bar % 4 == 0 ? 92 : 70);
        }
        // The second half of every eighth bar gets a roll of eight sixteenths, 8 * 120 = 960
        // ticks, rising from 56 to 91.
        if (bar % 8 == 7 && half % 2 == 1) {
            for (int k = 0; k < 8; ++k)
                midi.Note(timpani, t + static_cast<uint32_t>(k) * 120, 110, key.Pitch(-14),
                          56 + k * 5);
        }
    }
    // A crash cymbal (percussion key 49) opens each of the four sections.
    for (int s = 0; s < 4; ++s) midi.Note(drums, static_cast<uint32_t>(s * 8 * kBar), kBar, 49, 80);
    // 32 bars are 61440 ticks. The last harp note would ring until 61680 and is cut there.
    midi.SetLength(static_cast<uint32_t>(chords.size() / 2) * kBar);
    return midi;
}

MidiWriter MusicComposer::FieldMarch() {
    // B-flat major, 4/4 at 116: trumpet tune, flute counter-line, tuba and snare. 48 bars.
    MidiWriter midi(kQuarter);
    midi.Tempo(0, 116);
    midi.TimeSignature(0, 4, 2);
    Harmony key(58, false);
    Rng rng(1111);
    int trumpet = midi.AddTrack("Trumpet", 0, 56, 127, 64);
    int flute = midi.AddTrack("Flute", 1, 72, 92, 80);
    int brass = midi.AddTrack("Brass", 2, 61, 111, 48);
    int tuba = midi.AddTrack("Tuba", 3, 58, 127, 64);
    int strings = midi.AddTrack("Strings", 4, 48, 81, 64);
    int drums = midi.AddTrack("Drums", 9, 0, 115, 64);

    std::vector<int> a = Bars({0, 3, 4, 0, 0, 5, 1, 4});
    std::vector<int> a2 = Bars({0, 3, 4, 0, 3, 4, 0, 0});
    std::vector<int> b = Bars({3, 0, 4, 0, 3, 0, 1, 4});
    const std::vector<std::vector<int>> rhythms = {
        {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {2, 2, 2, 2}, {3, 1, 4}, {1, 1, 2, 2, 2}};
    std::vector<Note> themeA = Phrase(key, a, 8, rhythms, rng, 9, 5, 12, true);
    std::vector<Note> themeA2 = Answer(key, themeA, a2, rhythms, rng, 5, 12);
    std::vector<Note> themeB = Phrase(key, b, 8, rhythms, rng, 11, 6, 13, true);
    const std::vector<std::vector<int>> slow = {{4, 4}, {6, 2}, {2, 6}};
    // Phrased over the chords of b, so it fits only the sections that use b, which are 2 and 4
    // below.
    std::vector<Note> counter = Phrase(key, b, 8, slow, rng, 9, 7, 14, true);

    // form: A A' B A' | A A' B(with flute) A'  (six-bar groups of eight)
    std::vector<int> chords;
    // Runs in parallel with tunes: entry s of both must belong together, or a melody sounds over
    // the wrong chords.
    const std::vector<int>* order[6] = {&a, &a2, &b, &a2, &b, &a2};
    const std::vector<Note>* tunes[6] = {&themeA, &themeA2, &themeB, &themeA2, &themeB, &themeA2};
    for (int s = 0; s < 6; ++s) {
        chords.insert(chords.end(), order[s]->begin(), order[s]->end());
        // The last two sections are played louder, 96 instead of 86.
        Place(midi, trumpet, key, *tunes[s], s * 8, 0, s >= 4 ? 96 : 86, 0.8);
        if (s == 4) Place(midi, flute, key, counter, s * 8, 12, 78, 0.95);
        if (s == 5) Place(midi, flute, key, themeA2, s * 8, 12, 70, 0.8);
        if (s == 2) Place(midi, strings, key, counter, s * 8, 0, 64, 1.0);
    }
    std::vector<int> voices = {key.Pitch(2), key.Pitch(4), key.Pitch(7)};
    for (size_t half = 0; half < chords.size(); ++half) {
        int bar = static_cast<int>(half / 2);
        uint32_t t = static_cast<uint32_t>(half) * (kBar / 2);
        int root = chords[half];
        voices = key.Voice(root, voices, 60, 75);
        // oom-pah: tuba on the beat, brass stab off the beat
        midi.Note(tuba, t, kQuarter - 60,
                  key.Pitch(root - 14 + (half % 2 ? 4 : 0)) - (half % 2 ? 12 : 0), 92);
        // The stab comes a quarter after the tuba and lasts an eighth. The tuba itself takes the
        // root in the first half of the bar and the fifth, put an octave down, in the second.
        for (int v : voices) midi.Note(brass, t + kQuarter, kQuarter / 2, v, 70);
        // snare: a dotted march figure, a roll into every eighth bar
        const int pattern[8] = {100, 0, 0, 70, 90, 0, 70, 60};
        bool roll = bar % 8 == 7 && half % 2 == 1;
        // Steps are sixteenths and a 0 in the pattern is a rest. Odd steps are 15 softer, so the
        // 70 at step 3 sounds at 55. The roll replaces the pattern and grows from 60 to 102.
        for (int k = 0; k < 8; ++k) {
            if (roll) midi.Note(drums, t + static_cast<uint32_t>(k) * 120, 100, 38, 60 + k * 6);
            else if (pattern[k])
                midi.Note(drums, t + static_cast<uint32_t>(k) * 120, 100, 38,
                          pattern[k] - (k % 2 ? 15 : 0));
        }
        // The bass drum (key 36) marks each half bar, and a crash opens each group of eight bars.
        midi.Note(drums, t, 200, 36, 100);
        if (bar % 8 == 0 && half % 2 == 0) midi.Note(drums, t, kBar, 49, 90);
    }
    midi.SetLength(static_cast<uint32_t>(chords.size() / 2) * kBar);
    return midi;
}

MidiWriter MusicComposer::EndingPiece() {
    // F major, 4/4 at 70: flute and strings over piano. 32 bars.
    MidiWriter midi(kQuarter);
    midi.Tempo(0, 70);
    midi.TimeSignature(0, 4, 2);
    Harmony key(65, false);
    Rng rng(5023);
    int flute = midi.AddTrack("Flute", 0, 73, 127, 70);
    int violin = midi.AddTrack("Violins", 1, 49, 120, 56);
    int piano = midi.AddTrack("Piano", 2, 0, 115, 64);
    int cello = midi.AddTrack("Cellos", 3, 42, 120, 60);
    int pad = midi.AddTrack("Pad", 4, 89, 83, 64);

    std::vector<int> a = Bars({0, 5, 3, 4, 0, 2, 3, 4});
    std::vector<int> a2 = Bars({0, 5, 3, 4, 1, 4, 0, 0});
    std::vector<int> b = Bars({3, 4, 2, 5, 1, 4, 0, 4});
    const std::vector<std::vector<int>> rhythms = {
        {4, 4}, {3, 1, 4}, {2, 2, 4}, {6, 2}, {2, 2, 2, 2}};
    std::vector<Note> themeA = Phrase(key, a, 8, rhythms, rng, 2, 0, 9, true);
    std::vector<Note> themeA2 = Answer(key, themeA, a2, rhythms, rng, 0, 9);
    std::vector<Note> themeB = Phrase(key, b, 8, rhythms, rng, 4, 2, 11, true);

    std::vector<int> chords = Join({a, a2, b, a2});
    Place(midi, flute, key, themeA, 0, 12, 76, 0.97);
    Place(midi, flute, key, themeA2, 8, 12, 78, 0.97);
    Place(midi, violin, key, themeB, 16, 0, 80, 1.0);
    Place(midi, flute, key, themeA2, 24, 12, 82, 0.97);
    // The violins double the flute's tune an octave below it, as only the flute is transposed by
    // 12.
    Place(midi, violin, key, themeA2, 24, 0, 64, 1.0);

    std::vector<int> voices = {key.Pitch(0), key.Pitch(2), key.Pitch(4)};
    for (size_t half = 0; half < chords.size(); ++half) {
        uint32_t t = static_cast<uint32_t>(half) * (kBar / 2);
        int root = chords[half];
        std::vector<int> d = key.ChordDegrees(root, false);
        // Indexes into the chord degrees, up and back down. The third note is raised an octave,
        // and the fourth lasts one eighth so that the figure ends with the half bar.
        const int arp[4] = {0, 1, 2, 1};
        for (int k = 0; k < 4; ++k)
            midi.Note(piano, t + static_cast<uint32_t>(k) * kEighth, k == 3 ? kEighth : kEighth * 2,
                      key.Pitch(d[static_cast<size_t>(arp[k])] + (k == 2 ? 7 : 0)) - 12,
                      56 + (k == 0 ? 8 : 0));
        // Cello and pad change once per bar and read only its first chord entry. That is enough
        // while the plans come from Bars, which makes both halves equal.
        if (half % 2 == 0) {
            midi.Note(cello, t, kBar - 40, key.Pitch(root - 14), 74);
            voices = key.Voice(root, voices, 55, 72);
            for (int v : voices) midi.Note(pad, t, kBar - 20, v, 48);
        }
    }
    midi.SetLength(static_cast<uint32_t>(chords.size() / 2) * kBar);
    return midi;
}

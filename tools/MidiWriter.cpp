/*
 * Collects events as raw bytes at absolute ticks and turns them into a MIDI file on request. Notes
 * and tempo changes may be added in any order, since sorting and the conversion to time
 * differences wait until EncodeTrack. Encode puts the conductor track first and the instrument
 * tracks after it, and Write stores that result. A length other than 0 gives all tracks the same
 * end.
 */
#include "tools/MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Splits the value into groups of 7 bits, lowest first, then emits them in reverse; all bytes but
// the last carry the high bit. 480 becomes 83 60 (hex). Five bytes are enough for 32 bits.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = static_cast<uint8_t>(v & 0x7F);
    while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n > 0) out.push_back(buf[--n]);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
// MIDI data bytes must keep the high bit clear, or they would read as status bytes.
uint8_t Clamp7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }
}  // namespace

// Returns the index that Note expects. Channel 9 is percussion and gets no program change.
// Controllers 7, 10 and 91 are volume, pan and reverb depth.
int MidiWriter::AddTrack(const std::string& name, int channel, int program, int volume, int pan) {
    Track t{name, channel & 15, {}};
    uint8_t ch = static_cast<uint8_t>(channel & 15);
    if (channel != 9)
        t.events.push_back({0, 1, {static_cast<uint8_t>(0xC0 | ch), Clamp7(program)}});
    t.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, Clamp7(volume)}});
    t.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, Clamp7(pan)}});
    t.events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, 40}});
    tracks.push_back(std::move(t));
    return static_cast<int>(tracks.size()) - 1;
}

// An unknown track or a zero duration is silently ignored. Velocity stays at 1 or more, because a
// note-on with velocity 0 means note-off.
void MidiWriter::Note(int track, uint32_t start, uint32_t duration, int key, int velocity) {
    if (track < 0 || track >= static_cast<int>(tracks.size()) || duration == 0) return;
    Track& t = tracks[static_cast<size_t>(track)];
    uint8_t ch = static_cast<uint8_t>(t.channel);
    t.events.push_back({start,
                        3,
                        {static_cast<uint8_t>(0x90 | ch), Clamp7(key),
                         static_cast<uint8_t>(std::clamp(velocity, 1, 127))}});
    // Order 2 sorts before the note-on's 3, so a key repeated without a gap is released before it
    // is struck again.
    t.events.push_back({start + duration, 2, {static_cast<uint8_t>(0x80 | ch), Clamp7(key), 64}});
}

void MidiWriter::Tempo(uint32_t tick, double bpm) {
    // Microseconds per quarter: 76 bpm gives 789474, or 0C 0B E2. The value must fit three bytes,
    // so bpm has to stay above about 3.6.
    uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
    conductor.events.push_back({tick,
                                0,
                                {0xFF, 0x51, 3, static_cast<uint8_t>(us >> 16),
                                 static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}});
}

// The denominator is a power of two: 4 and 2 mean 4/4.
void MidiWriter::TimeSignature(uint32_t tick, int numerator, int denominatorPower) {
    conductor.events.push_back({tick,
                                0,
                                {0xFF, 0x58, 4, static_cast<uint8_t>(numerator),
                                 static_cast<uint8_t>(denominatorPower), 24, 8}});
}

std::vector<uint8_t> MidiWriter::EncodeTrack(const Track& track) const {
    std::vector<Event> events = track.events;
    // A stable sort keeps events of equal tick and order as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    if (!track.name.empty()) {
        body.push_back(0);
        body.push_back(0xFF);
        body.push_back(0x03);
        PutVarLen(body, static_cast<uint32_t>(track.name.size()));
        body.insert(body.end(), track.name.begin(), track.name.end());
    }
    uint32_t now = 0;
    for (const Event& e : events) {
        // Events past the length move back to it, so no note-off is lost; length 0 means no limit.
        uint32_t tick = length ? std::min(e.tick, length) : e.tick;
        PutVarLen(body, tick - now);
        now = tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // Pads with silence up to the common end.
    PutVarLen(body, length > now ? length - now : 0);
    body.push_back(0xFF);
    body.push_back(0x2F);
    body.push_back(0x00);
    std::vector<uint8_t> out = {'M', 'T', 'r', 'k'};
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> MidiWriter::Encode() const {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    Put32(out, 6);
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(tracks.size() + 1));
    Put16(out, static_cast<uint32_t>(division));
    std::vector<uint8_t> t = EncodeTrack(conductor);
    out.insert(out.end(), t.begin(), t.end());
    for (const Track& track : tracks) {
        t = EncodeTrack(track);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

bool MidiWriter::Write(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes = Encode();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closes the file even after a short write, and a failing close counts as failure too.
    return std::fclose(f) == 0 && ok;
}

// Builds a standard MIDI file (format 1): a tempo track plus one track per instrument.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class MidiWriter {
public:
    explicit MidiWriter(int ticksPerQuarter) : division(ticksPerQuarter) {}

    int AddTrack(const std::string& name, int channel, int program, int volume, int pan);
    void Note(int track, uint32_t start, uint32_t duration, int key, int velocity);
    void Tempo(uint32_t tick, double bpm);
    void TimeSignature(uint32_t tick, int numerator, int denominatorPower);
    void SetLength(uint32_t ticks) { length = ticks; }

    std::vector<uint8_t> Encode() const;
    bool Write(const std::filesystem::path& path) const;

private:
    struct Event {
        uint32_t tick;
        int order;  // at equal ticks: meta and controllers first, note-offs before note-ons
        std::vector<uint8_t> bytes;
    };
    struct Track {
        std::string name;
        int channel;
        std::vector<Event> events;
    };
    std::vector<uint8_t> EncodeTrack(const Track& track) const;

    int division;
    uint32_t length = 0;
    Track conductor{"", 0, {}};
    std::vector<Track> tracks;
};

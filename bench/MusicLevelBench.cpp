// Loudness of the game's three pieces as a player hears them: each is set up
// and played as the game does (master volume -1000) and the audio device's
// output is recorded with SDL's disk driver, run without its real-time delay.
// RMS and peak in dBFS over one whole play of the piece, both channels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/MemcpyRatio.h"
#include "media/MediaManifest.h"
#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "platform/Headless.h"
#include "platform/Music.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which MidiSeconds turns into 0 and Record
// into an early return.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads n bytes, at most four, as a big-endian number, the byte order of MIDI files: 07 A1 20
// gives 500000. The caller makes sure that the bytes are there.
uint32_t Big(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Seconds from the first event to the last end of track, through the tempo map.
double MidiSeconds(const std::vector<uint8_t>& f) {
    if (f.size() < 14) return 0;
    // Ticks per beat, from the last two bytes of the 14-byte header chunk.
    const double division = Big(&f[12], 2);
    std::vector<std::pair<uint64_t, uint32_t>> tempos;  // tick, microseconds per beat
    uint64_t endTick = 0;
    size_t at = 14;
    while (at + 8 <= f.size()) {
        // The chunk's end is clamped to the file's, so a length that is too large cannot lead the
        // event loop past the data.
        const size_t len = Big(&f[at + 4], 4), end = std::min(f.size(), at + 8 + len);
        size_t i = at + 8;
        uint64_t tick = 0;
        uint8_t status = 0;
        // MIDI's variable-length number: seven bits a byte, with the high bit set on all but the
        // last. 81 48 gives 1 * 128 + 72 = 200.
        auto varLen = [&] {
            uint32_t v = 0;
            while (i < end) {
                const uint8_t b = f[i++];
                v = (v << 7) | (b & 0x7F);
                if ((b & 0x80) == 0) break;
            }
            return v;
        };
        while (i < end) {
            tick += varLen();
            if (i >= end) break;
            // A byte below 0x80 here is already data: the event repeats the previous status byte
            // (running status), so nothing is consumed.
            if (f[i] & 0x80) status = f[i++];
            if (status == 0xFF) {
                const uint8_t type = i < end ? f[i++] : 0;
                const uint32_t n = varLen();
                // Tempo changes are kept with their absolute tick, because they apply to all
                // tracks and not just to the one that holds them.
                if (type == 0x51 && n == 3 && i + 3 <= end) tempos.push_back({tick, Big(&f[i], 3)});
                i += n;
                if (type == 0x2F) break;
            } else if (status == 0xF0 || status == 0xF7) {
                i += varLen();
            } else {
                const int hi = status >> 4;
                // Program change (0xC) and channel pressure (0xD) carry one data byte, the other
                // channel messages two.
                i += (hi == 0xC || hi == 0xD) ? 1 : 2;
            }
        }
        endTick = std::max(endTick, tick);
        at += 8 + len;
    }
    // Tracks are read one after another, so their tempo changes must be put in time order before
    // they are summed.
    std::sort(tempos.begin(), tempos.end());
    double seconds = 0;
    uint64_t last = 0;
    // Until the first tempo event a MIDI file runs at 120 beats a minute, 500000 microseconds a
    // beat.
    uint32_t tempo = 500000;
    for (const auto& [tick, t] : tempos) {
        if (tick > endTick) break;
        // Each stretch is timed at the tempo in force before the change. With 480 ticks a beat,
        // 960 ticks at 500000 last 1 s; 480 more at 1000000 add another second.
        seconds += static_cast<double>(tick - last) * tempo / division / 1e6;
        last = tick;
        tempo = t;
    }
    return seconds + static_cast<double>(endTick - last) * tempo / division / 1e6;
}

void Sleep(long ms) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

struct Level {
    // -200 means nothing was heard; the logarithms in Record have the same floor.
    double rms = -200, peak = -200, seconds = 0;
};

// Plays one piece through the audio device until its whole play is on disk.
Level Record(const fs::path& raw, const char* file, int repeats) {
    Level level;
    level.seconds = MidiSeconds(ReadAll(fs::path("MUSIC") / file));
    if (level.seconds <= 0) return level;
    // SDL's disk driver reads this name when the device is opened, so it has to be set before
    // UseAudioDevice.
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    plat::music::UseAudioDevice(true);
    {
        MusicPlayer player;
        player.Init(nullptr);
        player.Load(media_manifest::kTitleMusic);
        player.SetMasterVolume(-1000);
        MusicTrack track;
        track.Init();
        track.Load(file);
        track.SetLoop(0, 0, repeats);
        player.Play(track, 1);
        // Silence before the piece starts is skipped below; two seconds spare.
        const uintmax_t want =
            uintmax_t((level.seconds + 2.0) * plat::music::kSampleRate) * 2 * sizeof(float);
        std::error_code ec;
        // Polls every 20 ms, up to 30000 times, until the file holds the piece plus two seconds of
        // stereo floats. If the limit is reached, whatever was recorded is measured.
        for (int waited = 0; waited < 600000; waited += 20) {
            if (fs::exists(raw, ec) && fs::file_size(raw, ec) >= want) break;
            Sleep(20);
        }
        plat::music::UseAudioDevice(false);  // closes the device and its file
        player.StopAll();
    }
    const std::vector<uint8_t> bytes = ReadAll(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Copied bytewise into a float vector, which gives the samples proper alignment. The
    // rounded-down count leaves out the bytes of an incomplete last sample.
    std::copy(bytes.begin(),
              bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * sizeof(float)),
              reinterpret_cast<uint8_t*>(samples.data()));
    // A file left behind would already have the wanted size and end the wait of the next Record
    // too early.
    fs::remove(raw);
    size_t first = 0;
    while (first < samples.size() && samples[first] == 0.0f) ++first;
    // Samples alternate left and right, so the start is rounded down to a left one: 7 becomes 6.
    first &= ~size_t{1};
    // Limits the measurement to one play of the piece, without the spare seconds or the start of a
    // repeat.
    const size_t count = std::min(
        samples.size() - first, static_cast<size_t>(level.seconds * plat::music::kSampleRate) * 2);
    if (count == 0) return level;
    double sum = 0, peak = 0;
    for (size_t i = first; i < first + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
    }
    // The mean square is a power, hence 10 * log10, while the peak is an amplitude and takes 20. A
    // full-scale sine has a mean square of 0.5, about -3 dBFS, and a peak of 0. The lower bounds
    // keep zero out of the logarithm.
    level.rms = 10 * std::log10(std::max(sum / static_cast<double>(count), 1e-20));
    level.peak = 20 * std::log10(std::max(peak, 1e-10));
    return level;
}

void BM_MusicLevel(benchmark::State& state, const char* file, int repeats) {
    // Set before Record opens the device, since SDL chooses its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    plat::UseHeadlessBackend(plat::HeadlessConfig{bench::GameFolder().string(), 1});
    const fs::path raw =
        fs::temp_directory_path() / ("zorvant-level-" + std::to_string(getpid()) + ".raw");
    Level level;
    for (auto _ : state) level = Record(raw, file, repeats);
    state.counters["rms_dBFS"] = level.rms;
    state.counters["peak_dBFS"] = level.peak;
    state.counters["loop_s"] = level.seconds;
    state.counters["soundfont"] = plat::music::HasSoundfont() ? 1 : 0;
}

}  // namespace

// The iteration count is fixed because the result is a level, not a time; otherwise the library
// could record the whole piece several times.
BENCHMARK_CAPTURE(BM_MusicLevel, title, media_manifest::kTitleMusic, -1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MusicLevel, command, media_manifest::kSecondMusic, -1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MusicLevel, ending, media_manifest::kEndingMusic, 2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

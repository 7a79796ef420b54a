// Peak resident size of the game's music: the application's player and three
// tracks and the command scene's player and track set up from the game
// folder's MUSIC/, then all three pieces playing (rendered offline for 2 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "media/MediaManifest.h"
#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "platform/Headless.h"
#include "platform/Music.h"
#include "platform/Platform.h"

namespace {

// VmHWM or VmRSS of this process, in kB.
long StatusKb(const char* field) {
    // Returns -1 both when the file cannot be opened and when the field is not in it.
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f) != nullptr) {
        // The colon after the name makes the match exact, so that a field whose name merely begins
        // the same way is not taken.
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            std::sscanf(line + n + 1, "%ld", &kb);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

void BM_MusicPeakResident(benchmark::State& state) {
    plat::UseHeadlessBackend(plat::HeadlessConfig{"", 1});
    // VmHWM is a high-water mark that does not drop when memory is freed. This baseline, read
    // after the backend is set up, is what the later figures are compared with: 20000 before and
    // 50000 loaded means that loading raised the peak by 30000 kB.
    const long before = StatusKb("VmHWM");
    long loaded = 0, playing = 0;
    int pieces = 0;
    for (auto _ : state) {
        MusicPlayer app, command;
        MusicTrack title, second, ending, commandTrack;
        app.Init(nullptr);
        app.Load(media_manifest::kTitleMusic);
        app.SetMasterVolume(-1000);
        title.Init();
        title.Load(media_manifest::kTitleMusic);
        title.SetLoop(0, 0, -1);
        second.Init();
        second.Load(media_manifest::kSecondMusic);
        second.SetLoop(0, 0, -1);
        ending.Init();
        ending.Load(media_manifest::kEndingMusic);
        ending.SetLoop(0, 0, 2);
        command.Init(nullptr);
        command.Load(media_manifest::kTitleMusic);
        command.SetMasterVolume(-1000);
        commandTrack.Init();
        commandTrack.Load(media_manifest::kSecondMusic);
        commandTrack.SetLoop(0, 0, -1);
        // Read when everything is loaded and nothing has played yet, so the rise from here to the
        // playing figure comes from playback.
        loaded = StatusKb("VmHWM");

        app.Play(title, 1);
        app.Play(ending, 1);
        command.Play(commandTrack, 1);
        // Room for 4410 stereo frames, two floats each. Twenty rounds make 88200 frames, 2 s at
        // 44100 Hz.
        std::vector<float> buf(size_t{2} * 4410);
        for (int i = 0; i < 20; ++i) {
            // Both players render into the same buffer, as only the memory used matters and the
            // sound is discarded.
            plat::music::Render(app.GetPerformance(), buf.data(), 4410);
            plat::music::Render(command.GetPerformance(), buf.data(), 4410);
        }
        // Counted before StopAll. Three pieces were started, so a lower count means that the
        // playing figure covers fewer of them.
        pieces = static_cast<int>(plat::music::Playing(app.GetPerformance()).size() +
                                  plat::music::Playing(command.GetPerformance()).size());
        playing = StatusKb("VmHWM");
        app.StopAll();
        command.StopAll();
    }
    state.counters["peak_before_kB"] = static_cast<double>(before);
    state.counters["peak_loaded_kB"] = static_cast<double>(loaded);
    state.counters["peak_playing_kB"] = static_cast<double>(playing);
    state.counters["pieces_playing"] = pieces;
    state.counters["soundfont"] = plat::music::HasSoundfont() ? 1 : 0;
}

}  // namespace

// A second iteration would begin with the peak of the first, and the loaded figure would then
// include playback.
BENCHMARK(BM_MusicPeakResident)->Iterations(1)->Unit(benchmark::kMillisecond);

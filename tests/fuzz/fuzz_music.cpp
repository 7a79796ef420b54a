// Feeds arbitrary bytes to the music loader as the content of a file in MUSIC/,
// then plays whatever it accepted through the synthesiser for a moment, without
// an audio device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/MusicTrack.h"
#include "platform/Music.h"
#include "platform/Platform.h"
#include "tests/fuzz/SaveFuzzInput.h"

namespace plat {
std::string CurrentDirectory() { return "."; }
}  // namespace plat

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace music = plat::music;
    static music::Performance* performance = [] {
        music::UseAudioDevice(false);
        music::Performance* p = nullptr;
        if (music::CreatePerformance(&p)) music::InitAudio(p, 0, 2, 0);
        return p;
    }();
    SetSaveFuzzInput(data, size);
    MusicTrack track;
    track.Init();
    track.Load("fuzz.mid");
    track.SetLoop(0, 0, 2);
    if (track.GetSegment() != nullptr && performance != nullptr &&
        music::PlaySegmentEx(performance, track.GetSegment(), 0, nullptr) == 0) {
        std::vector<float> out(2 * 4096);
        music::Render(performance, out.data(), 4096);
        music::StopEx(performance, track.GetSegment());
    }
    return 0;
}

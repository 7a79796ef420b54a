// MIDI playback: the DirectMusic roles the game's MusicPlayer and MusicTrack use.
// FluidSynth synthesises and sequences; SDL2 audio plays (nothing in headless).
// Safe to call before a backend is chosen and after shutdown; never blocks or
// crashes without an audio device or a soundfont (the music is then silent,
// but what plays stays observable).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::music {

struct Loader;
struct Performance;
struct Segment;
struct AudioPath;

bool CreateLoader(Loader** out);
bool SetSearchDirectory(Loader*, const std::string& dir);  // CP932
bool CreatePerformance(Performance** out);
bool InitAudio(Performance*, uint32_t pathType, uint32_t channels, uint32_t flags);
bool CreateStandardAudioPath(Performance*, uint32_t type, uint32_t channels, bool activate,
                             AudioPath** out);
bool LoadSegmentFromFile(Loader*, const char* path, Segment** out);  // "MUSIC/..."
bool SetLoopPoints(Segment*, int64_t start, int64_t end);            // 0,0 = whole piece
bool SetRepeats(Segment*, uint32_t repeats);                         // 0xFFFFFFFF = for ever
void SetStandardMidiFileParam(Segment*);
bool Download(Segment*, Performance*);
bool Unload(Segment*, Performance*);
// Starts a new instance of the piece at once, from its beginning, mixed on top
// of whatever plays on the performance. 0 on success.
int32_t PlaySegmentEx(Performance*, Segment*, uint32_t flags, AudioPath* pathOrNull);
void Stop(Performance*);              // every instance on it
void StopEx(Performance*, Segment*);  // every instance of the segment
void SetMasterVolume(Performance*, int32_t hundredthsOfDb);
void CloseDown(Performance*);  // silent for good
void Release(Loader*);
void Release(Performance*);
void Release(Segment*);
void Release(AudioPath*);

// Audio output: by default the SDL audio device is opened on the first
// InitAudio when the SDL video subsystem is running (the SDL backend), and
// never in headless. UseAudioDevice overrides that choice; false also closes
// an open device.
void UseAudioDevice(bool on);
bool AudioDeviceOpen();
// Stops output and makes every later call a no-op (safe to call twice).
void Shutdown();

// Observing (tests): the names ("MUSIC/...") of the pieces sounding on a
// performance now, in the order they were started.
std::vector<std::string> Playing(Performance*);
// Renders and advances one performance's pieces by frames of 44.1 kHz
// interleaved stereo floats, with its master volume (for use without a device).
void Render(Performance*, float* out, int frames);
constexpr int kSampleRate = 44100;
// Every play, stop, stop-all, volume and close-down so far, as
// "play <perf> <name>", "stop <perf> <name>", "stopall <perf>",
// "volume <perf> <value>", "closedown <perf>" (perf: a number per performance).
std::vector<std::string> History();
void ClearHistory();
int PerformanceNumber(Performance*);
// Tests: the next call of set-up step n fails once (1 CreateLoader,
// 2 SetSearchDirectory, 3 CreatePerformance, 4 InitAudio,
// 5 CreateStandardAudioPath; 0 none).
void FailNextStep(int step);
// Whether a soundfont was found and loaded (it loads on the first play).
bool HasSoundfont();

}  // namespace plat::music

// MIDI playback: the DirectMusic roles the game's MusicPlayer and MusicTrack use.
// FluidSynth synthesises and sequences; SDL2 audio plays (nothing in headless).
// Safe to call before a backend is chosen and after shutdown; never blocks or
// crashes without an audio device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::music {

struct Loader; struct Performance; struct Segment; struct AudioPath;

bool CreateLoader(Loader** out);
bool SetSearchDirectory(Loader*, const std::string& dir);
bool CreatePerformance(Performance** out);
bool InitAudio(Performance*, uint32_t pathType, uint32_t channels, uint32_t flags);
bool CreateStandardAudioPath(Performance*, uint32_t type, uint32_t channels, bool activate,
                             AudioPath** out);
bool LoadSegmentFromFile(Loader*, const char* path, Segment** out);  // "MUSIC/..."
bool SetLoopPoints(Segment*, int64_t start, int64_t end);          // 0,0 = whole piece
bool SetRepeats(Segment*, uint32_t repeats);                       // 0xFFFFFFFF = for ever
void SetStandardMidiFileParam(Segment*);
bool Download(Segment*, Performance*);
bool Unload(Segment*, Performance*);
int32_t PlaySegmentEx(Performance*, Segment*, uint32_t flags, AudioPath* pathOrNull);
void Stop(Performance*);               // every instance on it
void StopEx(Performance*, Segment*);   // every instance of the segment
void SetMasterVolume(Performance*, int32_t hundredthsOfDb);
void CloseDown(Performance*);
void Release(Loader*);
void Release(Performance*);
void Release(Segment*);
void Release(AudioPath*);

// Observing (tests): the names of the pieces sounding on a performance now.
std::vector<std::string> Playing(Performance*);

}  // namespace plat::music

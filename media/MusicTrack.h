// One MIDI piece from "MUSIC/<name>" with its loop settings; played and
// stopped through a MusicPlayer.
#pragma once

#include <cstdint>

#include "platform/Music.h"

class MusicTrack {
public:
    MusicTrack();
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    int32_t Init();                  // creates the loader; 0
    int32_t Load(const char* name);  // 0; no segment when the file fails
    // start, end 0, 0: the whole piece; repeats -1: for ever, 2: three plays.
    int32_t SetLoop(int64_t start, int64_t end, int32_t repeats);

    plat::music::Segment* GetSegment() const { return segment; }

private:
    void ReleaseAll();

    plat::music::Loader* loader = nullptr;
    plat::music::Segment* segment = nullptr;
};

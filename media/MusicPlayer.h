// A music performance with its loader: plays tracks as secondary segments,
// mixed on top of whatever plays. Empty, ready or silent; a silent player
// does nothing.
#pragma once

#include <cstdint>

#include "media/MusicTrack.h"
#include "platform/Music.h"
#include "platform/Platform.h"

class MusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Creates loader, performance and audio path; a failing step shows its
    // caption in a box owned by hwnd and leaves the player silent. 0.
    int32_t Init(plat::WindowHandle hwnd);
    // The player's own segment; a failure closes the player down silently. 0.
    int32_t Load(const char* name);
    // mode 2 uses the player's audio path, any other none.
    int32_t Play(plat::music::Segment* segment, int32_t mode);
    int32_t Play(const MusicTrack& track, int32_t mode) { return Play(track.GetSegment(), mode); }
    int32_t StopAll();
    int32_t StopTrack(plat::music::Segment* segment);
    int32_t StopTrack(const MusicTrack& track) { return StopTrack(track.GetSegment()); }
    int32_t SetMasterVolume(int32_t hundredthsOfDb);

    bool IsSilent() const { return performance == nullptr; }
    plat::music::Performance* GetPerformance() const { return performance; }

private:
    void CloseDown();

    plat::music::Loader* loader = nullptr;
    plat::music::Performance* performance = nullptr;
    plat::music::Segment* ownSegment = nullptr;
    plat::music::AudioPath* audioPath = nullptr;
};

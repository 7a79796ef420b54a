/*
 * Holds a loader and the one segment read through it. Init comes before Load, and SetLoop acts
 * only on a loaded segment. A failed Load releases the loader as well, so Init is needed again
 * before the next try.
 */
#include "media/MusicTrack.h"

#include <string>

#include "platform/Platform.h"

MusicTrack::MusicTrack() = default;

MusicTrack::~MusicTrack() { ReleaseAll(); }

void MusicTrack::ReleaseAll() {
    if (segment_ != nullptr) {
        plat::music::Release(segment_);
        segment_ = nullptr;
    }
    if (loader_ != nullptr) {
        plat::music::Release(loader_);
        loader_ = nullptr;
    }
}

// Replaces the loader only; a segment loaded earlier stays.
int32_t MusicTrack::Init() {
    if (loader_ != nullptr) {
        plat::music::Release(loader_);
        loader_ = nullptr;
    }
    if (plat::music::CreateLoader(&loader_)) {
        plat::music::SetSearchDirectory(loader_, plat::CurrentDirectory());
    }
    return 0;
}

int32_t MusicTrack::Load(const char* name) {
    if (segment_ != nullptr) {
        plat::music::Release(segment_);
        segment_ = nullptr;
    }
    const std::string path = std::string("MUSIC/") + (name != nullptr ? name : "");
    if (!plat::music::LoadSegmentFromFile(loader_, path.c_str(), &segment_)) ReleaseAll();
    return 0;
}

int32_t MusicTrack::SetLoop(int64_t start, int64_t end, int32_t repeats) {
    if (segment_ == nullptr) return 0;
    // Repeats are set only once the loop points are accepted. The cast turns -1 into 0xFFFFFFFF.
    if (plat::music::SetLoopPoints(segment_, start, end)) {
        plat::music::SetRepeats(segment_, static_cast<uint32_t>(repeats));
    }
    return 0;
}

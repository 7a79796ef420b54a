/*
 * Init makes the loader, Load uses it to replace the segment, and SetLoop then sets up that
 * segment, so the calls belong in this order.
 */
#include "media/MusicTrack.h"

#include <string>

#include "platform/Platform.h"

MusicTrack::MusicTrack() = default;

MusicTrack::~MusicTrack() { ReleaseAll(); }

void MusicTrack::ReleaseAll() {
    if (segment != nullptr) {
        plat::music::Release(segment);
        segment = nullptr;
    }
    if (loader != nullptr) {
        plat::music::Release(loader);
        loader = nullptr;
    }
}

int32_t MusicTrack::Init() {
    if (loader != nullptr) {
        plat::music::Release(loader);
        loader = nullptr;
    }
    if (plat::music::CreateLoader(&loader)) {
        plat::music::SetSearchDirectory(loader, plat::CurrentDirectory());
    }
    return 0;
}

int32_t MusicTrack::Load(const char* name) {
    if (segment != nullptr) {
        plat::music::Release(segment);
        segment = nullptr;
    }
    const std::string path = std::string("MUSIC/") + (name != nullptr ? name : "");
    // ReleaseAll drops the loader as well, so Init has to run again before another Load.
    if (!plat::music::LoadSegmentFromFile(loader, path.c_str(), &segment)) ReleaseAll();
    return 0;
}

int32_t MusicTrack::SetLoop(int64_t start, int64_t end, int32_t repeats) {
    if (segment == nullptr) return 0;
    if (plat::music::SetLoopPoints(segment, start, end)) {
        // Repeats are set only once the loop points are accepted. The cast turns -1 into
        // 0xFFFFFFFF.
        plat::music::SetRepeats(segment, static_cast<uint32_t>(repeats));
    }
    return 0;
}

/*
 * Drives one music performance through handles that are created together in Init and given up
 * together in CloseDown. A null performance_ is the silent state, which the play, stop and volume
 * calls test before they do anything. Init has to come first, since Load reads through its loader.
 * Play downloads a segment to the performance and starts it; stopping unloads it again.
 */
#include "media/MusicPlayer.h"

#include <string>

namespace {

constexpr uint32_t kPathSharedStereoPlusReverb = 1;
constexpr uint32_t kPathDynamic3d = 6;
constexpr uint32_t kAudioFeaturesAll = 0x3F;
constexpr uint32_t kSegmentSecondary = 0x80;
constexpr uint32_t kChannels = 64;

}  // namespace

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() { CloseDown(); }

// The performance is closed down before the path, segment and loader go, and is itself released
// last. Each pointer is nulled after its release, so a repeated call, such as the destructor's
// after a failed Init, finds nothing to do.
void MusicPlayer::CloseDown() {
    if (performance_ != nullptr) plat::music::CloseDown(performance_);
    if (audioPath_ != nullptr) {
        plat::music::Release(audioPath_);
        audioPath_ = nullptr;
    }
    if (ownSegment_ != nullptr) {
        plat::music::Release(ownSegment_);
        ownSegment_ = nullptr;
    }
    if (loader_ != nullptr) {
        plat::music::Release(loader_);
        loader_ = nullptr;
    }
    if (performance_ != nullptr) {
        plat::music::Release(performance_);
        performance_ = nullptr;
    }
}

int32_t MusicPlayer::Init(plat::WindowHandle hwnd) {
    CloseDown();  // a player set up again lets go of what it held
    // The chain ends at the first failing step, because later steps use the handles of earlier
    // ones. Null afterwards means that all five succeeded.
    const char* failed = nullptr;
    if (!plat::music::CreateLoader(&loader_)) {
        failed = "ローダの作成失敗";
    } else if (!plat::music::SetSearchDirectory(loader_, plat::CurrentDirectory())) {
        failed = "ローダの設定失敗";
    } else if (!plat::music::CreatePerformance(&performance_)) {
        failed = "パフォーマンスの作成失敗";
    } else if (!plat::music::InitAudio(performance_, kPathSharedStereoPlusReverb, kChannels,
                                       kAudioFeaturesAll)) {
        failed = "パフォーマンスとシンセサイザーの初期化失敗";
    } else if (!plat::music::CreateStandardAudioPath(performance_, kPathDynamic3d, kChannels,
                                                     false, &audioPath_)) {
        failed = "オーディオパスの作成失敗";
    }
    if (failed != nullptr) {
        plat::MessageBoxA(hwnd, "", failed, plat::kMbOk);
        CloseDown();  // silent
    }
    return 0;
}

int32_t MusicPlayer::Load(const char* name) {
    if (ownSegment_ != nullptr) {
        plat::music::Release(ownSegment_);
        ownSegment_ = nullptr;
    }
    // A null name leaves the bare folder path. The former segment is already gone here, so a
    // failed load does not bring it back.
    const std::string path = std::string("MUSIC/") + (name != nullptr ? name : "");
    if (!plat::music::LoadSegmentFromFile(loader_, path.c_str(), &ownSegment_)) CloseDown();
    return 0;
}

int32_t MusicPlayer::Play(plat::music::Segment* segment, int32_t mode) {
    if (performance_ == nullptr || segment == nullptr) return 0;
    // Both preparations come before the start. The Download is paired with the Unload in
    // StopTrack, or in StopAll for the player's own segment.
    plat::music::SetStandardMidiFileParam(segment);
    plat::music::Download(segment, performance_);
    return plat::music::PlaySegmentEx(performance_, segment, kSegmentSecondary,
                                      mode == 2 ? audioPath_ : nullptr);
}

int32_t MusicPlayer::StopAll() {
    if (performance_ == nullptr) return 0;
    plat::music::Stop(performance_);
    // Only the own segment is unloaded here; a track's segment is unloaded through StopTrack.
    if (ownSegment_ != nullptr) plat::music::Unload(ownSegment_, performance_);
    return 0;
}

int32_t MusicPlayer::StopTrack(plat::music::Segment* segment) {
    if (performance_ == nullptr || segment == nullptr) return 0;
    plat::music::StopEx(performance_, segment);
    plat::music::Unload(segment, performance_);
    return 0;
}

int32_t MusicPlayer::SetMasterVolume(int32_t hundredthsOfDb) {
    // A volume set while silent is dropped, not remembered for a later Init.
    if (performance_ == nullptr) return 0;
    plat::music::SetMasterVolume(performance_, hundredthsOfDb);
    return 0;
}

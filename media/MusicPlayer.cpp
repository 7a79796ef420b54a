/*
 * Init builds a loader, a performance and an audio path in that order, and CloseDown takes down
 * whichever of them exist. Load uses the loader to fill the player's own segment, while Play and
 * StopTrack work on a segment the caller passes in. The performance pointer is the state they
 * share: while it is null, Play, the stop calls and SetMasterVolume return 0 and do nothing.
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

void MusicPlayer::CloseDown() {
    // The performance is closed before the objects used with it are released, and is itself
    // released last. Each pointer is nulled, so a second call finds nothing to do.
    if (performance != nullptr) plat::music::CloseDown(performance);
    if (audioPath != nullptr) {
        plat::music::Release(audioPath);
        audioPath = nullptr;
    }
    if (ownSegment != nullptr) {
        plat::music::Release(ownSegment);
        ownSegment = nullptr;
    }
    if (loader != nullptr) {
        plat::music::Release(loader);
        loader = nullptr;
    }
    if (performance != nullptr) {
        plat::music::Release(performance);
        performance = nullptr;
    }
}

int32_t MusicPlayer::Init(plat::WindowHandle hwnd) {
    CloseDown();  // a player set up again lets go of what it held
    const char* failed = nullptr;
    // The first step that fails sets the caption and skips the rest, since each later step uses
    // what the earlier ones made.
    if (!plat::music::CreateLoader(&loader)) {
        failed = "ローダの作成失敗";
    } else if (!plat::music::SetSearchDirectory(loader, plat::CurrentDirectory())) {
        failed = "ローダの設定失敗";
    } else if (!plat::music::CreatePerformance(&performance)) {
        failed = "パフォーマンスの作成失敗";
    } else if (!plat::music::InitAudio(performance, kPathSharedStereoPlusReverb, kChannels,
                                       kAudioFeaturesAll)) {
        failed = "パフォーマンスとシンセサイザーの初期化失敗";
    } else if (!plat::music::CreateStandardAudioPath(performance, kPathDynamic3d, kChannels, false,
                                                     &audioPath)) {
        failed = "オーディオパスの作成失敗";
    }
    if (failed != nullptr) {
        plat::MessageBoxA(hwnd, "", failed, plat::kMbOk);
        CloseDown();  // silent
    }
    return 0;
}

int32_t MusicPlayer::Load(const char* name) {
    if (ownSegment != nullptr) {
        plat::music::Release(ownSegment);
        ownSegment = nullptr;
    }
    const std::string path = std::string("MUSIC/") + (name != nullptr ? name : "");
    // A failed load gives up the performance too, so a ready player turns silent until the next
    // Init.
    if (!plat::music::LoadSegmentFromFile(loader, path.c_str(), &ownSegment)) CloseDown();
    return 0;
}

int32_t MusicPlayer::Play(plat::music::Segment* segment, int32_t mode) {
    if (performance == nullptr || segment == nullptr) return 0;
    plat::music::SetStandardMidiFileParam(segment);
    // Stays downloaded until a matching Unload: StopTrack does it for the segment it is given,
    // StopAll only for ownSegment.
    plat::music::Download(segment, performance);
    return plat::music::PlaySegmentEx(performance, segment, kSegmentSecondary,
                                      mode == 2 ? audioPath : nullptr);
}

int32_t MusicPlayer::StopAll() {
    if (performance == nullptr) return 0;
    plat::music::Stop(performance);
    if (ownSegment != nullptr) plat::music::Unload(ownSegment, performance);
    return 0;
}

int32_t MusicPlayer::StopTrack(plat::music::Segment* segment) {
    if (performance == nullptr || segment == nullptr) return 0;
    plat::music::StopEx(performance, segment);
    plat::music::Unload(segment, performance);
    return 0;
}

int32_t MusicPlayer::SetMasterVolume(int32_t hundredthsOfDb) {
    if (performance == nullptr) return 0;
    plat::music::SetMasterVolume(performance, hundredthsOfDb);
    return 0;
}

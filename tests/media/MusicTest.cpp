/*
 * Drives MusicPlayer and MusicTrack on the headless backend and reads the outcome back from
 * plat::music: the names a performance is playing, the history of calls and the rendered samples.
 * A player is initialised, loads a piece of its own and gets its volume; a track is initialised,
 * loaded and, unless it is to play once, given its loop; then the player starts and stops the
 * track. Outside the audio device test, sound time advances by rendering, so a test steps through
 * seconds of music without waiting for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "media/MusicPlayer.h"
#include "media/MusicTrack.h"
#include "platform/Music.h"
#include "tests/media/MediaFixture.h"
#include "tests/media/TestFiles.h"
#include "tests/support/HeadlessWindow.h"

namespace {

namespace music = plat::music;

// Load takes the bare file name, while music::Playing reports the piece with its MUSIC/ folder, so
// expected values use these paths. SetUp writes the files under the same names.
const std::string kField03 = "MUSIC/tessamorvind_4_field03.mid";
const std::string kField11 = "MUSIC/tessamorvind_4_field11.mid";
const std::string kTown23 = "MUSIC/tessamorvind_5_town23.mid";
using Names = std::vector<std::string>;

class Music : public MediaFixture {
protected:
    // The base class runs first because it replaces MUSIC/ with an empty folder for the pieces
    // written here. The history is cleared last, so a test finds only what followed.
    void SetUp() override {
        MediaFixture::SetUp();
        // Four-second pieces (3840 ticks at 120 bpm).
        testfiles::WriteFile(kField03, testfiles::Midi(3840, 240));
        testfiles::WriteFile(kField11, testfiles::Midi(3840, 240, 48));
        testfiles::WriteFile(kTown23, testfiles::Midi(3840, 240));
        music::ClearHistory();
    }

    // Also sets a used player up again, which gives it a new performance. The volume is in
    // hundredths of a decibel: -1000 is -10 dB.
    static void SetUpPlayer(MusicPlayer& p) {
        p.Init(nullptr);
        p.Load("tessamorvind_4_field03.mid");
        p.SetMasterVolume(-1000);
    }
    // Repeats come on top of the first play: 2 gives three plays, and -1 goes on until stopped. A
    // file that fails to load is allowed; the track then holds no segment.
    static void SetUpTrack(MusicTrack& t, const char* file, int repeats) {
        t.Init();
        t.Load(file);
        t.SetLoop(0, 0, repeats);
    }
    static Names Playing(const MusicPlayer& p) { return music::Playing(p.GetPerformance()); }
    // Advances a performance's pieces by ms of sound.
    static void Advance(const MusicPlayer& p, int ms) {
        // Room for 100 ms of interleaved stereo at 44100 Hz. The loop renders chunks of that size
        // and cuts the last: 250 ms becomes 4410, 4410 and 2205 frames. Multiplying before
        // dividing keeps a part chunk from becoming 0.
        std::vector<float> buf(size_t{2} * 4410);
        for (int left = ms; left > 0; left -= 100) {
            music::Render(p.GetPerformance(), buf.data(), 4410 * std::min(left, 100) / 100);
        }
    }
};

TEST_F(Music, PlayerSetUpIsReadyWithoutBoxes) {
    MusicPlayer p;
    EXPECT_TRUE(p.IsSilent());  // empty
    SetUpPlayer(p);
    EXPECT_FALSE(p.IsSilent());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Playing(p).empty());
}

TEST_F(Music, TitleStoppedAndCommandPieceOnTheOtherPlayerLeavesOnePiece) {
    MusicPlayer app, command;
    MusicTrack title, second, ending, commandTrack;
    SetUpPlayer(app);
    SetUpTrack(title, "tessamorvind_4_field03.mid", -1);
    SetUpTrack(second, "tessamorvind_4_field11.mid", -1);
    SetUpTrack(ending, "tessamorvind_5_town23.mid", 2);
    SetUpPlayer(command);
    SetUpTrack(commandTrack, "tessamorvind_4_field11.mid", -1);

    app.Play(title, 1);
    EXPECT_EQ(Playing(app), Names{kField03});
    app.StopTrack(title);
    command.Play(commandTrack, 1);
    EXPECT_TRUE(Playing(app).empty());
    EXPECT_EQ(Playing(command), Names{kField11});

    // Field to ending: the command piece stops, the ending plays on the app player.
    command.StopTrack(commandTrack);
    app.Play(ending, 1);
    EXPECT_TRUE(Playing(command).empty());
    EXPECT_EQ(Playing(app), Names{kTown23});
}

TEST_F(Music, StopTrackOnOnePerformanceLeavesTheOther) {
    MusicPlayer a, b;
    MusicTrack t;
    SetUpPlayer(a);
    SetUpPlayer(b);
    SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
    a.Play(t, 1);
    b.Play(t, 1);
    // The same segment plays on both performances, so a stop has to match the performance as well
    // as the segment.
    a.StopTrack(t);
    EXPECT_TRUE(Playing(a).empty());
    EXPECT_EQ(Playing(b), Names{kField11});
    a.Play(t, 1);
    b.StopAll();
    EXPECT_EQ(Playing(a), Names{kField11});
    EXPECT_TRUE(Playing(b).empty());
}

TEST_F(Music, OnWhilePlayingPlaysTwiceAndOneStopEndsBoth) {
    MusicPlayer p;
    MusicTrack t;
    SetUpPlayer(p);
    SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
    p.Play(t, 1);
    p.Play(t, 1);
    EXPECT_EQ(Playing(p), (Names{kField11, kField11}));
    // A stop goes by segment, not by single start.
    p.StopTrack(t);
    EXPECT_TRUE(Playing(p).empty());
}

TEST_F(Music, StopAllStopsEveryPieceOfThePlayer) {
    MusicPlayer p;
    MusicTrack a, b;
    SetUpPlayer(p);
    SetUpTrack(a, "tessamorvind_4_field03.mid", -1);
    SetUpTrack(b, "tessamorvind_5_town23.mid", 2);
    p.Play(a, 1);
    p.Play(b, 1);
    EXPECT_EQ(Playing(p), (Names{kField03, kTown23}));
    p.StopAll();
    EXPECT_TRUE(Playing(p).empty());
    // The tracks stay usable.
    p.Play(b, 1);
    EXPECT_EQ(Playing(p), Names{kTown23});
}

TEST_F(Music, RepeatsTwoEndsAfterThreePlaysAndForEverDoesNot) {
    MusicPlayer p;
    MusicTrack thrice, always, once;
    SetUpPlayer(p);
    SetUpTrack(thrice, "tessamorvind_5_town23.mid", 2);
    SetUpTrack(always, "tessamorvind_4_field03.mid", -1);
    once.Init();
    once.Load("tessamorvind_4_field11.mid");  // no loop: one play
    p.Play(thrice, 1);
    p.Play(always, 1);
    p.Play(once, 1);
    // A piece ends 2 s after its last play (the release tail): one play of
    // 4 s ends at 6 s, three plays at 14 s.
    Advance(p, 5000);
    EXPECT_EQ(Playing(p), (Names{kTown23, kField03, kField11}));
    // 7 s: the single play ended at 6 s.
    Advance(p, 2000);
    EXPECT_EQ(Playing(p), (Names{kTown23, kField03}));
    Advance(p, 6000);  // 13 s: two plays would have ended at 10 s
    EXPECT_EQ(Playing(p), (Names{kTown23, kField03}));
    Advance(p, 2000);  // 15 s: four plays would go on to 18 s
    EXPECT_EQ(Playing(p), Names{kField03});
    Advance(p, 20000);
    EXPECT_EQ(Playing(p), Names{kField03});
}

TEST_F(Music, SwitchingOffAndOnStartsThePieceFromItsBeginning) {
    MusicPlayer p;
    MusicTrack t;
    SetUpPlayer(p);
    t.Init();
    t.Load("tessamorvind_4_field11.mid");
    p.Play(t, 1);  // one play: it ends 6 s after its start
    Advance(p, 3000);
    p.StopTrack(t);
    EXPECT_TRUE(Playing(p).empty());
    p.Play(t, 1);
    Advance(p, 4000);  // 7 s after the first start, 4 s into the new one
    EXPECT_EQ(Playing(p), Names{kField11});
    // 9.5 s in all: the second start, made at 3 s, ended at 9 s. A piece resumed from its middle
    // would have been gone at the check before.
    Advance(p, 2500);
    EXPECT_TRUE(Playing(p).empty());
}

TEST_F(Music, PlayerSetUpAgainLetsGoOfItsPerformance) {
    MusicPlayer p;
    MusicTrack ending;
    SetUpPlayer(p);
    SetUpTrack(ending, "tessamorvind_5_town23.mid", 2);
    p.Play(ending, 1);
    // The number is kept, not the pointer, because a new performance could be placed at the old
    // one's address and would then look the same.
    const int before = music::PerformanceNumber(p.GetPerformance());
    SetUpPlayer(p);
    SetUpTrack(ending, "tessamorvind_5_town23.mid", 2);
    EXPECT_TRUE(Playing(p).empty());
    EXPECT_NE(music::PerformanceNumber(p.GetPerformance()), before);
    const Names h = music::History();
    EXPECT_NE(std::find(h.begin(), h.end(), "closedown " + std::to_string(before)), h.end());
    p.StopAll();
    p.Play(ending, 1);
    EXPECT_EQ(Playing(p), Names{kTown23});
}

TEST_F(Music, MissingOwnPieceLeavesThePlayerSilentWithoutABox) {
    // Removed before any set-up, as both players load this piece as their own and are silent
    // without it. The command track's file is intact, so its segment exists and its zero results
    // come from the player.
    std::filesystem::remove(kField03);
    MusicPlayer app, command;
    MusicTrack title, commandTrack;
    SetUpPlayer(app);
    SetUpPlayer(command);
    SetUpTrack(title, "tessamorvind_4_field03.mid", -1);
    SetUpTrack(commandTrack, "tessamorvind_4_field11.mid", -1);
    EXPECT_TRUE(app.IsSilent());
    EXPECT_TRUE(command.IsSilent());
    EXPECT_EQ(title.GetSegment(), nullptr);
    EXPECT_NE(commandTrack.GetSegment(), nullptr);
    EXPECT_EQ(app.Play(title, 1), 0);
    EXPECT_EQ(command.Play(commandTrack, 1), 0);
    EXPECT_EQ(command.StopTrack(commandTrack), 0);
    EXPECT_EQ(command.StopAll(), 0);
    EXPECT_EQ(command.SetMasterVolume(0), 0);
    EXPECT_TRUE(boxes.empty());
    // rfind with position 0 tests for the prefix only. No entry may begin with "play", so the
    // calls above ended in the player.
    for (const std::string& e : music::History())
        EXPECT_EQ(e.rfind("play", 0), std::string::npos) << e;
}

TEST_F(Music, MissingOrBrokenTrackHasNoSegmentAndDoesNothing) {
    testfiles::WriteFile("MUSIC/broken.mid", {'M', 'T', 'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                                              1,   1,   0xE0, 'M', 'T', 'r', 'k', 0, 0, 1, 0});
    testfiles::WriteFile("MUSIC/noise.mid", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    MusicPlayer p;
    SetUpPlayer(p);
    // One file that was not written, one that ends before its track data and one without a MIDI
    // header. The player has its own piece, so here it is the missing segment that makes Play and
    // StopTrack do nothing.
    for (const char* file : {"nothing.mid", "broken.mid", "noise.mid"}) {
        MusicTrack t;
        SetUpTrack(t, file, -1);
        EXPECT_EQ(t.GetSegment(), nullptr) << file;
        p.Play(t, 1);
        p.StopTrack(t);
        EXPECT_TRUE(Playing(p).empty());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Music, MasterVolumeIsMinusTenDecibels) {
    if (!music::HasSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
    // 1920 ticks are 2 s, the stretch rendered below, and the note is held until 10 ticks before
    // the end, so nearly all of it carries sound.
    testfiles::WriteFile("MUSIC/long.mid", testfiles::Midi(4 * 480, 4 * 480 - 10, 0));
    MusicPlayer loud, quiet;
    MusicTrack t;
    loud.Init(nullptr);
    loud.Load("long.mid");
    SetUpPlayer(quiet);
    SetUpTrack(t, "long.mid", 0);
    loud.Play(t, 1);
    quiet.Play(t, 1);
    const int frames = 2 * music::kSampleRate;
    std::vector<float> a(size_t{2} * frames), b(size_t{2} * frames);
    music::Render(loud.GetPerformance(), a.data(), frames);
    music::Render(quiet.GetPerformance(), b.data(), frames);
    double ea = 0, eb = 0;
    float peak = 0;
    // Left and right samples alternate, hence twice the frame count.
    for (int i = 0; i < 2 * frames; ++i) {
        ea += static_cast<double>(a[i]) * a[i];
        eb += static_cast<double>(b[i]) * b[i];
        peak = std::max(peak, std::fabs(b[i]));
    }
    ASSERT_GT(ea, 0.0);
    EXPECT_GT(peak, 0.001f);
    // The sums are energies, so the factor is 10: a tenth of the energy, about 0.316 of the
    // amplitude, gives -10 dB.
    const double db = 10 * std::log10(eb / ea);
    EXPECT_NEAR(db, -10.0, 0.1);
}

}  // namespace

namespace {

// The audio callback runs beside the game's thread (SDL's dummy driver).
TEST_F(Music, PlaysAndStopsBesideARunningAudioDevice) {
    // SDL reads the variable when its audio starts, so it is set before the device is switched on.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    music::UseAudioDevice(true);
    {
        // Player and track are destroyed at the end of this block, while the device is still on.
        MusicPlayer p;
        MusicTrack t;
        // Each round sets the same player up again while the callback runs. Even rounds leave a
        // piece playing, so the next set-up replaces a sounding performance; odd rounds end with
        // StopAll.
        for (int round = 0; round < 20; ++round) {
            SetUpPlayer(p);
            SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
            if (round == 0) {
                EXPECT_TRUE(music::AudioDeviceOpen());
            }
            p.Play(t, 1);
            p.Play(t, 1);
            p.SetMasterVolume(-500);
            EXPECT_EQ(Playing(p).size(), 2u);
            p.StopTrack(t);
            p.Play(t, 1);
            if (round % 2) p.StopAll();
        }
    }
    music::UseAudioDevice(false);
    EXPECT_FALSE(music::AudioDeviceOpen());
    EXPECT_TRUE(boxes.empty());
}

}  // namespace

namespace {

TEST_F(Music, ReloadingATrackWhileItPlaysKeepsThePlayingPiece) {
    MusicPlayer p;
    MusicTrack t;
    SetUpPlayer(p);
    SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
    // From here the performance keeps the started segment going, whatever the track loads later.
    // StopTrack compares segments, so the reloaded track cannot reach the old piece and it takes
    // StopAll to end it.
    p.Play(t, 1);
    SetUpTrack(t, "tessamorvind_5_town23.mid", -1);  // releases the playing segment
    Advance(p, 1000);
    EXPECT_EQ(Playing(p), Names{kField11});
    p.StopTrack(t);  // another segment: the old piece plays on
    EXPECT_EQ(Playing(p), Names{kField11});
    p.StopAll();
    EXPECT_TRUE(Playing(p).empty());
}

}  // namespace

namespace {

TEST_F(Music, AFailingSetUpStepShowsItsCaptionAndLeavesThePlayerSilent) {
    // In the order in which Init takes the steps: failing step n must show captions[n - 1].
    const char* const captions[] = {
        "ローダの作成失敗", "ローダの設定失敗", "パフォーマンスの作成失敗",
        "パフォーマンスとシンセサイザーの初期化失敗", "オーディオパスの作成失敗"};
    support::HeadlessWindow::Options options;
    options.startBackend = false;  // the fixture's, with its game folder and box handler
    options.windowClass = "music";
    options.title = "m";
    options.x = options.y = plat::kDefaultPos;
    options.settle = false;
    const support::HeadlessWindow window(&support::HeadlessWindow::Ignore, options);
    plat::WindowHandle owner = window.Handle();
    ASSERT_NE(owner, nullptr);
    for (int step = 1; step <= 5; ++step) {
        boxes.clear();
        MusicPlayer p;
        MusicTrack t;
        // The track is set up before the failure is armed, so that p.Init is the next call to meet
        // it.
        SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
        music::FailNextStep(step);
        p.Init(owner);
        ASSERT_EQ(boxes.size(), 1u) << step;
        EXPECT_TRUE(boxes[0].owned);
        EXPECT_EQ(boxes[0].text, "");
        EXPECT_EQ(boxes[0].caption, captions[step - 1]);
        EXPECT_EQ(boxes[0].type, plat::kMbOk);
        EXPECT_TRUE(p.IsSilent());
        p.Load("tessamorvind_4_field03.mid");
        p.SetMasterVolume(-1000);
        EXPECT_EQ(p.Play(t, 1), 0);
        EXPECT_TRUE(p.IsSilent());
        // Set up again, it works.
        SetUpPlayer(p);
        p.Play(t, 1);
        EXPECT_EQ(Playing(p), Names{kField11});
    }
}

}  // namespace

namespace {

// After the layer shut down (the end of the process), every call is harmless.
TEST_F(Music, CallsAfterShutdownDoNothing) {
    // EXPECT_EXIT runs the block in a child process, so the shutdown does not reach the other
    // tests. Failed expectations in the child would not count in the parent, so the checks are
    // gathered in one flag and returned as the exit code.
    EXPECT_EXIT(
        {
            MusicPlayer p;
            MusicTrack t;
            SetUpPlayer(p);
            SetUpTrack(t, "tessamorvind_4_field11.mid", -1);
            p.Play(t, 1);
            music::Shutdown();
            music::Shutdown();
            bool fine = Playing(p).empty();
            p.Play(t, 1);
            fine = fine && Playing(p).empty();
            p.StopTrack(t);
            p.StopAll();
            p.SetMasterVolume(0);
            SetUpPlayer(p);  // closes down and releases, then builds again
            p.Play(t, 1);
            fine = fine && Playing(p).empty();
            std::exit(fine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// The game folder's own three pieces load, play and sound.
TEST(GamePieces, LoadPlayAndSound) {
    // Built without MediaFixture, which would replace the linked MUSIC/ with an empty folder.
    TempGameDir dir;  // MUSIC/ linked to the built media
    plat::UseHeadlessBackend(plat::HeadlessConfig{dir.Path().string(), 1});
    for (const char* file : {"tessamorvind_4_field03.mid", "tessamorvind_4_field11.mid",
                             "tessamorvind_5_town23.mid"}) {
        if (!std::filesystem::exists(std::string("MUSIC/") + file)) {
            GTEST_SKIP() << "no MUSIC pieces in the game folder";
        }
    }
    MusicPlayer p;
    p.Init(nullptr);
    p.Load("tessamorvind_4_field03.mid");
    p.SetMasterVolume(-1000);
    ASSERT_FALSE(p.IsSilent());
    MusicTrack title, command, ending;
    title.Init();
    title.Load("tessamorvind_4_field03.mid");
    title.SetLoop(0, 0, -1);
    command.Init();
    command.Load("tessamorvind_4_field11.mid");
    command.SetLoop(0, 0, -1);
    ending.Init();
    ending.Load("tessamorvind_5_town23.mid");
    ending.SetLoop(0, 0, 2);
    // One player takes the pieces in turn. The StopAll at the end of each pass keeps the count at
    // one for the next.
    for (MusicTrack* t : {&title, &command, &ending}) {
        ASSERT_NE(t->GetSegment(), nullptr);
        p.Play(*t, 1);
        std::vector<float> buf(size_t{2} * music::kSampleRate);
        float peak = 0;
        for (int s = 0; s < 3; ++s) {
            music::Render(p.GetPerformance(), buf.data(), music::kSampleRate);
            for (float v : buf) peak = std::max(peak, std::fabs(v));
        }
        EXPECT_EQ(music::Playing(p.GetPerformance()).size(), 1u);
        if (music::HasSoundfont()) {
            EXPECT_GT(peak, 0.001f);
        }
        // Full scale is 1.0, so a peak that reaches it would mean clipping.
        EXPECT_LT(peak, 1.0f);
        p.StopAll();
    }
}

}  // namespace

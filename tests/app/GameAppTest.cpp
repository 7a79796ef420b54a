/*
 * Drives the whole application on the headless platform and checks it from outside: mode, scene
 * state, the log of platform calls and the music history. AppHarness creates the application and
 * its window for most tests, so creation has already been logged when a test body starts, and
 * tests that judge later calls clear the log or history first. Scenes are often put straight into
 * a late state by setters, and then one tick or click shows the switch of mode. Tests of the
 * pieces played skip themselves when the music files are absent. The last two call GameMain itself
 * instead of using the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/GameTimer.h"
#include "platform/Headless.h"
#include "platform/MousePosition.h"
#include "platform/Music.h"
#include "tests/support/AppHarness.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/TempGameDir.h"

namespace {

uint32_t Pack(int x, int y) { return plat::MouseLParam(x, y); }

// Compares whole lines: "KillTimer 1" is not found in "KillTimer 12".
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Members are initialised in the order of declaration, so harness must stay first: app and hwnd
// are taken from it.
class GameAppTest : public ::testing::Test {
protected:
    AppHarness harness;
    GameApp& app = harness.App();
    plat::WindowHandle hwnd = harness.Hwnd();
};

TEST_F(GameAppTest, CreationLeavesTheTitleIn640By480At150WithTimer100) {
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(app.GetMode(), GameMode::Title);
    EXPECT_EQ(plat::headless::ClientWidth(), 640);
    EXPECT_EQ(plat::headless::ClientHeight(), 480);
    EXPECT_EQ(plat::headless::WindowX(), 150);
    EXPECT_EQ(plat::headless::WindowY(), 150);
    EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(100));
    EXPECT_NE(app.GetFont(), nullptr);
    // The ending's 200 ms and 646x512 come first and are overridden.
    const auto timers = AppHarness::LogLines("SetTimer");
    // Stops the test here if there are fewer than two entries, since size() - 2 would otherwise
    // wrap round and index far outside the vector.
    ASSERT_GE(timers.size(), 2u);
    EXPECT_EQ(timers[timers.size() - 2], "SetTimer 1 200");
    EXPECT_EQ(timers.back(), "SetTimer 1 100");
    const auto moves = AppHarness::LogLines("MoveWindow");
    ASSERT_FALSE(moves.empty());
    // This is the outer size. The frame takes 6 of the width and 28 of the height, which leaves
    // the client of 640 by 480 checked above; in the same way a width of 846 gives a client of
    // 840.
    EXPECT_EQ(moves.back(), "MoveWindow 150 150 646 508");
}

TEST_F(GameAppTest, SeedsTheGeneratorWithTheTime) {
    // Nothing has drawn since creation.
    const int32_t next = plat::Rand();
    // Replays the sequence from the time the harness is expected to report. The application's
    // number has to be drawn before this, because seeding restarts the generator.
    plat::SRand(1000000);
    EXPECT_EQ(next, plat::Rand());
}

// The scenes are set up before the seed: the command scene's first turn order
// comes from the generator's starting state, the one of a seed of 1.
TEST_F(GameAppTest, TheFirstTurnOrderIsDrawnBeforeTheSeed) {
    // The turn orders are copied out now because NewWorld below rebuilds the countries.
    std::vector<int32_t> drawn;
    drawn.reserve(app.GetCountries().GetCount());
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        drawn.push_back(app.GetCountries().At(i)->GetTurnOrder());
    }
    app.NewWorld(hwnd);
    // The seed comes after NewWorld, so numbers drawn by the rebuild cannot shift the sequence
    // that the shuffle uses.
    plat::SRand(1);
    app.GetCountries().ShuffleTurnOrder();
    std::vector<int32_t> fromSeedOne;
    fromSeedOne.reserve(app.GetCountries().GetCount());
    for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
        fromSeedOne.push_back(app.GetCountries().At(i)->GetTurnOrder());
    }
    EXPECT_EQ(drawn, fromSeedOne);
}

// The parameter is the mode number to put the application in.
class OtherModeTest : public GameAppTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(OtherModeTest, HandlersDoNothing) {
    StrategyScene& command = app.GetCommandScene();
    FieldScene& field = app.GetFieldScene();
    app.SetMode(GetParam());
    plat::headless::ClearLog();
    // Starting values are taken after the mode is set, so the comparisons below cover the input
    // alone.
    const int32_t turnTick = command.GetTurnTick();
    const int32_t menuState = command.GetMenuState();
    const int32_t fieldTicks = field.GetTotalTickCount();
    const int32_t ending = app.GetEndingScene().GetState();
    for (int i = 0; i < 30; ++i) app.OnTimer(hwnd, plat::kGameTimerId);
    app.OnMouseMove(hwnd, Pack(100, 100));
    // The points are ones that do something elsewhere: 740, 100 is on the field's minimap and
    // would move the view, and 300, 430 lies in the title's new game button.
    app.OnLeftClick(hwnd, Pack(740, 100));
    app.OnLeftClick(hwnd, Pack(300, 430));
    app.OnRightClick(hwnd, Pack(300, 300));
    EXPECT_EQ(command.GetTurnTick(), turnTick);
    EXPECT_EQ(command.GetMenuState(), menuState);
    EXPECT_EQ(field.GetTotalTickCount(), fieldTicks);
    EXPECT_EQ(field.GetViewX(), 0);
    EXPECT_EQ(app.GetEndingScene().GetState(), ending);
    EXPECT_EQ(app.GetMode(), GetParam());
    // Even a repaint would leave a line in the log, so this also proves that the handlers did not
    // call Redraw.
    EXPECT_TRUE(plat::headless::Log().empty());

    // A paint is only BeginPaint and EndPaint: the frame stays as it was.
    const uint32_t* pixels = plat::headless::Pixels();
    // A copy is needed, as the pointer leads to the live frame. The stride counts pixels, so
    // stride times 480 covers all rows, padding included.
    const std::vector<uint32_t> before(
        pixels, pixels + static_cast<ptrdiff_t>(plat::headless::PixelStride()) * 480);
    app.Redraw(hwnd, 0, 0, 840, 480);
    EXPECT_EQ(AppHarness::LogLines("Paint").size(), 1u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), plat::headless::Pixels()));

    // Destruction skips only the scene hook.
    plat::headless::RequestClose();
    plat::headless::RunUntilIdle();
    EXPECT_FALSE(plat::headless::WindowExists());
    EXPECT_TRUE(Contains(AppHarness::LogLines("KillTimer"), "KillTimer 1"));
    EXPECT_TRUE(Contains(AppHarness::LogLines("Quit"), "Quit 0"));
}

// -1 and 100 stand for numbers far from the other values, which must be ignored in the same way.
INSTANTIATE_TEST_SUITE_P(ModesWithoutAScene, OtherModeTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 10, -1, 100));

TEST_F(GameAppTest, ATitleClickShortOfStartChangesNothing) {
    plat::headless::ClearLog();
    // The point lies outside both menu buttons, so the title stays in its menu state.
    app.OnLeftClick(hwnd, Pack(10, 10));
    EXPECT_EQ(app.GetMode(), GameMode::Title);
}

TEST_F(GameAppTest, ATitleStartSwitchesToCommandAndRepaintsTheWholeClient) {
    // Setting the state replaces the choice of a country. The click itself hits nothing; it only
    // gives the application an occasion to see Start.
    app.GetTitleScene().SetState(TitleState::Start);
    plat::headless::ClearLog();
    app.OnLeftClick(hwnd, Pack(10, 10));
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    // The title is back in its menu state, so a later return to it does not start a game at once.
    EXPECT_EQ(app.GetTitleScene().GetState(), 0);
    EXPECT_EQ(app.GetCommandScene().GetMenuState(), 0);
    const auto paints = AppHarness::LogLines("Paint");
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.back(), "Paint 0 0 640 480");  // the 840 rectangle clipped to the client
}

TEST_F(GameAppTest, ATitleLoadOpensTheSystemMenu) {
    app.GetTitleScene().SetState(TitleState::Start);
    // The same flag that a click on a complete slot sets after loading; it is all that differs
    // from the test above, where the menu state stays 0.
    app.GetTitleScene().MarkLoaded();
    app.OnLeftClick(hwnd, Pack(10, 10));
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(app.GetCommandScene().GetMenuState(), MenuState::System);
}

TEST_F(GameAppTest, MouseMessagesReachTheSceneOfTheModeWithTheirPosition) {
    // At the client width of 640 the minimap at x 740 would lie outside the window.
    plat::MoveWindow(hwnd, 150, 150, 846, 508, true);
    app.SetMode(GameMode::Field);
    plat::headless::LeftClick(740, 100);  // the minimap
    // These messages go through the window's queue rather than straight to a handler, so they have
    // to be delivered before the result is read.
    plat::headless::RunUntilIdle();
    EXPECT_EQ(app.GetFieldScene().GetViewX(), 640);
    EXPECT_EQ(app.GetFieldScene().GetViewY(), 720);
    plat::headless::MouseMove(20, 30);
    plat::headless::RunUntilIdle();
    // The view's x is added and its y subtracted: with the view at 640, 720 the point 20, 30
    // becomes 660, -690.
    EXPECT_EQ(app.GetFieldScene().GetPointerX(), 20 + 640);
    EXPECT_EQ(app.GetFieldScene().GetPointerQ(), 30 - 720);
}

TEST_F(GameAppTest, TheCommandPhaseDoneStartsTheFieldPhase) {
    app.SetMode(GameMode::Command);
    // Set to 1 beforehand, so that the 0 expected at the end shows that the switch cleared it.
    app.GetFieldScene().SetPhaseDone(1);
    app.GetCommandScene().SetMenuState(MenuState::PhaseDone);
    // An index equal to the count is one past the last country: all turns have been taken.
    app.GetCommandScene().SetTurnIndex(app.GetCountries().GetCount());
    app.GetCommandScene().SetTurnTick(0);
    app.OnTimer(hwnd, plat::kGameTimerId);
    EXPECT_EQ(app.GetMode(), GameMode::Field);
    EXPECT_EQ(app.GetFieldScene().IsPhaseDone(), 0);
}

TEST_F(GameAppTest, TheEndFadeRunsFifteenFieldTicksAt300MsThenTheEnding) {
    StrategyScene& command = app.GetCommandScene();
    FieldScene& field = app.GetFieldScene();
    app.SetMode(GameMode::Field);
    command.SetEndingPending(1);
    field.SetPhaseDone(1);
    // Any values other than 0 would do; they make the reset at the end visible.
    field.SetPointer(123, 45);

    // The tick on which the phase is done: the 300 ms period begins, count 1.
    plat::headless::Advance(100);
    EXPECT_EQ(field.GetEndFadeCount(), 1);
    EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(300));
    EXPECT_EQ(app.GetMode(), GameMode::Field);
    const int32_t ticksBefore = field.GetTotalTickCount();

    for (int k = 2; k <= 15; ++k) {
        plat::headless::Advance(300);
        EXPECT_EQ(field.GetEndFadeCount(), k);
        EXPECT_EQ(app.GetMode(), GameMode::Field);
    }
    plat::headless::ClearLog();
    // One millisecond short of the sixteenth tick nothing may happen yet; the next millisecond
    // brings the switch.
    plat::headless::Advance(299);
    EXPECT_EQ(app.GetMode(), GameMode::Field);
    plat::headless::Advance(1);
    EXPECT_EQ(app.GetMode(), GameMode::Ending);
    // ticksBefore was read after the first tick, so this counts the 14 of the loop and the last
    // one.
    EXPECT_EQ(field.GetTotalTickCount() - ticksBefore, 15);
    EXPECT_EQ(field.GetEndFadeCount(), 0);
    EXPECT_EQ(command.IsEndingPending(), 0);
    EXPECT_EQ(field.GetPointerX(), 0);
    EXPECT_EQ(field.GetPointerQ(), 0);
    EXPECT_TRUE(AppHarness::LogLines("SetTimer").empty());
    EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(300));
    // No month was closed: nothing saved, the calendar stands.
    EXPECT_EQ(command.GetMonth(), 1);
}

// Runs the ending to its last state on the application's ticks.
void RunEnding(GameApp& app, plat::WindowHandle hwnd) {
    for (int i = 0; i < 340 && app.GetEndingScene().GetState() != EndingState::Finished; ++i)
        app.OnTimer(hwnd, plat::kGameTimerId);
}

TEST_F(GameAppTest, AClickBeforeTheEndingHasFinishedChangesNothing) {
    app.SetMode(GameMode::Ending);
    for (int i = 0; i < 339; ++i) app.OnTimer(hwnd, plat::kGameTimerId);
    ASSERT_EQ(app.GetEndingScene().GetState(), 8);
    app.OnLeftClick(hwnd, Pack(300, 300));
    EXPECT_EQ(app.GetMode(), GameMode::Ending);
    app.OnTimer(hwnd, plat::kGameTimerId);
    ASSERT_EQ(app.GetEndingScene().GetState(), 13);
}

TEST_F(GameAppTest, AClickAfterTheEndingBuildsANewWorldForTheTitle) {
    // Window, timer, countries and month are all moved away from their first values, so each check
    // below can only pass if the new world restores it.
    plat::MoveWindow(hwnd, 150, 150, 846, 508, true);
    plat::SetTimer(hwnd, 1, 300);
    app.SetMode(GameMode::Ending);
    app.GetCountries().RemoveById(2);
    app.GetCommandScene().SetMonth(9);
    RunEnding(app, hwnd);
    ASSERT_EQ(app.GetEndingScene().GetState(), 13);
    app.OnLeftClick(hwnd, Pack(300, 300));
    EXPECT_EQ(app.GetMode(), GameMode::Title);
    EXPECT_EQ(app.GetCountries().GetCount(), 6);
    EXPECT_EQ(app.GetCommandScene().GetMonth(), 1);
    EXPECT_EQ(app.GetEndingScene().GetState(), 1);
    EXPECT_EQ(plat::headless::TimerPeriod(1), std::optional<uint32_t>(100));
    EXPECT_EQ(plat::headless::ClientWidth(), 640);
    EXPECT_EQ(plat::headless::WindowX(), 150);
    EXPECT_EQ(plat::headless::WindowY(), 150);
}

// Every music call of a whole game's mode changes, with the switch off.
TEST_F(GameAppTest, WithTheMusicOffNoModeChangeStartsOrStopsMusic) {
    app.GetCommandScene().SetMusicOff(1);
    plat::music::ClearHistory();

    app.GetTitleScene().SetState(TitleState::Start);
    app.OnLeftClick(hwnd, Pack(10, 10));
    ASSERT_EQ(app.GetMode(), GameMode::Command);

    app.SetMode(GameMode::Field);
    app.GetCommandScene().SetEndingPending(1);
    app.GetFieldScene().SetPhaseDone(1);
    // One tick begins the fade, fourteen more count it to 15, and the sixteenth changes the mode.
    // Calling OnTimer directly makes the timer's period irrelevant.
    for (int i = 0; i < 16; ++i) app.OnTimer(hwnd, plat::kGameTimerId);
    ASSERT_EQ(app.GetMode(), GameMode::Ending);
    RunEnding(app, hwnd);
    app.OnLeftClick(hwnd, Pack(10, 10));
    ASSERT_EQ(app.GetMode(), GameMode::Title);

    for (const std::string& call : plat::music::History()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Other
        // entries, such as volume calls, are allowed.
        EXPECT_NE(call.rfind("play", 0), 0u) << call;
        EXPECT_NE(call.rfind("stop", 0), 0u) << call;
    }
}

TEST_F(GameAppTest, WithTheMusicOnTheModeChangesSwitchThePieces) {
    // Drops the title piece's own start at creation, so the expected list begins with its stop.
    plat::music::ClearHistory();
    app.GetTitleScene().SetState(TitleState::Start);
    app.OnLeftClick(hwnd, Pack(10, 10));
    app.SetMode(GameMode::Field);
    app.GetCommandScene().SetEndingPending(1);
    app.GetFieldScene().SetPhaseDone(1);
    for (int i = 0; i < 16; ++i) app.OnTimer(hwnd, plat::kGameTimerId);
    ASSERT_EQ(app.GetMode(), GameMode::Ending);

    // The history names a player by its performance number, which tells the application's player
    // from the command scene's.
    const int appPlayer = plat::music::PerformanceNumber(app.GetMusicPlayer().GetPerformance());
    const int commandPlayer =
        plat::music::PerformanceNumber(app.GetCommandScene().GetMusicPlayer().GetPerformance());
    if (app.GetMusicPlayer().IsSilent() || app.GetCommandScene().GetMusicPlayer().IsSilent()) {
        GTEST_SKIP() << "no MUSIC pieces in the game folder";
    }
    std::vector<std::string> calls;
    for (const std::string& call : plat::music::History()) {
        if (call.rfind("play", 0) == 0 || call.rfind("stop", 0) == 0) calls.push_back(call);
    }
    const std::string a = std::to_string(appPlayer), c = std::to_string(commandPlayer);
    // The title piece gives way to the command scene's piece, which runs until the ending. SetMode
    // to the field adds no entry, as it only stores the mode.
    const std::vector<std::string> expected = {
        "stop " + a + " MUSIC/tessamorvind_4_field03.mid",
        "play " + c + " MUSIC/tessamorvind_4_field11.mid",
        "stop " + c + " MUSIC/tessamorvind_4_field11.mid",
        "play " + a + " MUSIC/tessamorvind_5_town23.mid",
    };
    EXPECT_EQ(calls, expected);
}

// The set-up of the application's player, then the title piece, before the
// scenes' own set-up.
TEST(GameAppMusic, CreationPlaysTheTitleOnceThePlayerIsSetUp) {
    // Cleared before the harness is built, since the calls of interest are made during its
    // construction. For the same reason this test does not use the fixture.
    plat::music::ClearHistory();
    AppHarness harness;
    GameApp& app = harness.App();
    if (app.GetMusicPlayer().IsSilent() || app.GetCommandScene().GetMusicPlayer().IsSilent()) {
        GTEST_SKIP() << "no MUSIC pieces in the game folder";
    }
    const std::string a =
        std::to_string(plat::music::PerformanceNumber(app.GetMusicPlayer().GetPerformance()));
    const std::string c = std::to_string(
        plat::music::PerformanceNumber(app.GetCommandScene().GetMusicPlayer().GetPerformance()));
    const std::vector<std::string> expected = {
        "volume " + a + " -1000",
        "play " + a + " MUSIC/tessamorvind_4_field03.mid",
        "volume " + c + " -1000",
    };
    EXPECT_EQ(plat::music::History(), expected);
}

// The new world sets the player up again, which silences the ending piece; then
// the title piece starts on the new performance.
TEST_F(GameAppTest, AClickAfterTheEndingLetsTheEndingPieceGoAndPlaysTheTitle) {
    app.SetMode(GameMode::Ending);
    // Entering the ending through SetMode starts no music, so the piece is started by hand to give
    // the click something to silence.
    app.GetMusicPlayer().Play(app.GetEndingTrack(), 1);
    RunEnding(app, hwnd);
    ASSERT_EQ(app.GetEndingScene().GetState(), 13);
    if (app.GetMusicPlayer().IsSilent()) GTEST_SKIP() << "no MUSIC pieces in the game folder";
    // The number has to be read before the click, because the new set-up replaces the performance;
    // `now` is read after it for the new one.
    const std::string old =
        std::to_string(plat::music::PerformanceNumber(app.GetMusicPlayer().GetPerformance()));
    plat::music::ClearHistory();
    app.OnLeftClick(hwnd, Pack(300, 300));
    ASSERT_EQ(app.GetMode(), GameMode::Title);
    const std::string now =
        std::to_string(plat::music::PerformanceNumber(app.GetMusicPlayer().GetPerformance()));
    const std::vector<std::string> expected = {
        "closedown " + old,
        "volume " + now + " -1000",
        "stopall " + now,
        "play " + now + " MUSIC/tessamorvind_4_field03.mid",
    };
    EXPECT_EQ(plat::music::History(), expected);
}

TEST(GameAppTexts, WindowClassAndTitleAreTheirCp932Bytes) {
    // The expected text is spelled in byte escapes, so the comparison does not depend on the
    // encoding the compiler assumes for the source.
    EXPECT_EQ(std::string(GameApp::kWindowTitle), "ZORVANT\x87\x55");
    EXPECT_EQ(std::string(GameApp::kWindowClass),
              "\x83\x81\x83\x43\x83\x93\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45");
}

TEST_F(GameAppTest, RandomIsBasePlusRandModuloRange) {
    plat::SRand(5);
    std::vector<int32_t> expected;
    expected.reserve(50);
    // One draw per number, in the range 1 to 10: a draw of 37 gives 1 + 7 = 8. Seeding again with
    // 5 lets Random repeat the same draws, and a second draw inside it would break the match from
    // there on.
    for (int i = 0; i < 50; ++i) expected.push_back(1 + plat::Rand() % 10);
    plat::SRand(5);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(GameApp::Random(10, 1), expected[i]);
}

TEST(GameAppFiles, DataFileExistsOnlyForAFileThatOpens) {
    TempGameDir dir;
    EXPECT_FALSE(GameApp::DataFileExists("datafile1t.dat"));
    // The file is created and closed without content: being able to open it is enough, its size
    // does not count.
    std::FILE* f = std::fopen("DATAFILE/datafile1t.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(GameApp::DataFileExists("datafile1t.dat"));
}

// The entry function on the program's own application object: closing the
// window stops both players, kills timer 1 and ends the loop with 0.
TEST(GameMainTest, ClosingTheWindowEndsTheLoopWithZero) {
    plat::HeadlessConfig config;
    config.fixedTime = 99;
    // There is no harness here, because GameMain makes the window itself; the backend must be in
    // place before it runs.
    plat::UseHeadlessBackend(config);
    plat::music::ClearHistory();
    int idleCalls = 0;
    plat::headless::SetIdleHandler([&idleCalls] {
        ++idleCalls;
        // The close is requested only once, the first time the loop has nothing left to do. By
        // then creation is complete, so the mode and window size can be checked.
        if (idleCalls == 1) {
            EXPECT_EQ(TheGameApp().GetMode(), GameMode::Title);
            EXPECT_EQ(plat::headless::ClientWidth(), 640);
            plat::headless::RequestClose();
        }
        return true;
    });
    EXPECT_EQ(GameMain(), 0);
    EXPECT_GE(idleCalls, 1);
    EXPECT_FALSE(plat::headless::WindowExists());
    EXPECT_TRUE(Contains(AppHarness::LogLines("KillTimer"), "KillTimer 1"));
    EXPECT_TRUE(Contains(AppHarness::LogLines("Quit"), "Quit 0"));
    EXPECT_FALSE(plat::headless::TimerPeriod(1).has_value());
    // The application object outlives the loop, so its players can still be asked for their
    // numbers after GameMain has returned.
    const int appPlayer =
        plat::music::PerformanceNumber(TheGameApp().GetMusicPlayer().GetPerformance());
    const int commandPlayer = plat::music::PerformanceNumber(
        TheGameApp().GetCommandScene().GetMusicPlayer().GetPerformance());
    const auto history = plat::music::History();
    // A number of 0 is taken to mean that the player has no performance, and then no stop is
    // expected.
    if (appPlayer != 0) {
        EXPECT_TRUE(Contains(history, "stopall " + std::to_string(appPlayer)));
    }
    if (commandPlayer != 0) {
        EXPECT_TRUE(Contains(history, "stopall " + std::to_string(commandPlayer)));
    }
}

TEST(GameMainTest, ReturnsZeroWhenTheWindowCannotBeMade) {
    // A window already exists, so the entry's creation fails.
    support::HeadlessWindow::Options options;
    options.windowClass = "other";
    options.title = "x";
    options.settle = false;
    const support::HeadlessWindow window(&support::HeadlessWindow::Ignore, options);
    // Without this window nothing would stand in the way of GameMain, and it would go on into its
    // message loop.
    ASSERT_NE(window.Handle(), nullptr);
    // The result is the same 0 as after a normal close, so the return value does not tell a failed
    // start from a finished game.
    EXPECT_EQ(GameMain(), 0);
}

}  // namespace

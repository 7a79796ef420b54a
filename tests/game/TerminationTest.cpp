// SIGTERM and SIGINT end the game through the window's destruction even while a
// box waits for its answer; the process ends with 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

// Index of the first log entry that begins with the text, or -1.
int LogIndex(const std::string& text) {
    const auto& log = hl::Log();
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].what.rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
}

// In a child: a watched game whose month-end autosave fails (DATAFILE is a file),
// the signal sent while its box is open and the box left unanswered, as a player
// away from the desk would. Exit 0 only if the window went while the box was open
// and the entry loop ended with the code 0.
[[noreturn]] void RunChild(int signal) {
    int code = 1;
    {
        GameSession game(1800000000, false);
        plat::EndOnTerminationSignals();
        std::filesystem::remove_all("DATAFILE");
        std::ofstream("DATAFILE") << "not a folder";
        bool boxSeen = false;
        int box = -1;
        hl::SetBoxHandler([&](const hl::BoxInfo& info) {
            if (info.text.rfind("エラー！！", 0) != 0 || boxSeen) return plat::kIdOk;
            boxSeen = true;
            box = static_cast<int>(hl::Log().size()) - 1;
            kill(getpid(), signal);
            // The box stays open; ticks go on until the window is gone.
            for (int i = 0; i < 200 && hl::WindowExists(); ++i) hl::Advance(100);
            return plat::kIdOk;
        });
        game.StartSpectatorGame();
        for (int i = 0; i < 4000 && hl::WindowExists(); ++i) game.Tick();
        plat::Message msg{};
        while (plat::GetMessage(msg)) plat::DispatchMessage(msg);
        const int destroy = LogIndex("Destroy");
        int answer = -1;
        for (size_t i = static_cast<size_t>(std::max(box, 0)); i < hl::Log().size() && answer < 0;
             ++i)
            if (hl::Log()[i].what.rfind("MessageBox answer", 0) == 0) answer = static_cast<int>(i);
        if (boxSeen && box >= 0 && box < destroy && destroy < answer && msg.wParam == 0 &&
            !hl::WindowExists())
            code = 0;
        else
            std::fprintf(stderr, "box seen %d, box %d, destroy %d, answer %d, code %u\n",
                         static_cast<int>(boxSeen), box, destroy, answer, msg.wParam);
    }
    _exit(code);
}

class Termination : public ::testing::TestWithParam<int> {};

TEST_P(Termination, EndsTheGameWithABoxOpen) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunChild(GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal killed the process";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, Termination, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? std::string("Term") : "Int";
                         });

}  // namespace
}  // namespace game_test

// While SDL's start-up message box waits in a forked child, SIGTERM or SIGINT to the
// game ends that child too: no box stays on screen after the game has gone.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/TerminationSignal.h"

namespace {

// Waits up to about two seconds for pid to end; its status, or -1 if it did not.
int WaitEnded(pid_t pid) {
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        usleep(10000);
    }
    return -1;
}

TEST(ChildEnding, TheSignalEndsTheBoxChildAndThenTheGame) {
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        // Orphans come to this process, so that the box child can be waited for.
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            alarm(10);
            plat::TerminationSignal::EndChildrenToo(true);
            const pid_t box = fork();  // as SDL shows its box
            if (box == 0) {
                for (;;) pause();
            }
            if (write(fds[1], &box, sizeof box) != static_cast<ssize_t>(sizeof box)) _exit(3);
            int status = 0;
            waitpid(box, &status, 0);
            _exit(2);  // the box went first: not what a signal to the game does
        }
        close(fds[1]);
        pid_t box = 0;
        ASSERT_EQ(read(fds[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
        close(fds[0]);
        ASSERT_EQ(kill(game, sig), 0);
        const int gameStatus = WaitEnded(game);
        const int boxStatus = WaitEnded(box);
        if (boxStatus == -1) kill(box, SIGKILL), WaitEnded(box);
        if (gameStatus == -1) kill(game, SIGKILL), WaitEnded(game);
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 0), 0);
        ASSERT_NE(gameStatus, -1) << "the game did not end";
        EXPECT_TRUE(WIFSIGNALED(gameStatus) && WTERMSIG(gameStatus) == sig) << gameStatus;
        ASSERT_NE(boxStatus, -1) << "the box child stayed";
        EXPECT_TRUE(WIFSIGNALED(boxStatus)) << boxStatus;
    }
}

// Off again, the handlers there were before are back.
TEST(ChildEnding, OffPutsBackTheHandlersBefore) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    plat::TerminationSignal::EndChildrenToo(true);
    struct sigaction during {};
    sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    plat::TerminationSignal::EndChildrenToo(false);
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace

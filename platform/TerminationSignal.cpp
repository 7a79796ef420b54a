#include "platform/TerminationSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace plat {

namespace {

volatile sig_atomic_t gRequested = 0;

void OnSignal(int) { gRequested = 1; }

// "/proc/self/task/<pid>/children" of the main thread, written before the handler is in place.
char gChildrenPath[64];
struct sigaction gBefore[2];
constexpr int kSignals[2] = {SIGTERM, SIGINT};

// Only calls that are safe in a handler: the children listed by /proc get the
// signal, then the game ends by it as it would without a handler. In a child that
// inherited the handler the list does not open, and it ends alone.
void EndWithChildren(int sig) {
    const int fd = open(gChildrenPath, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf);
        close(fd);
        pid_t pid = 0;
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] >= '0' && buf[i] <= '9') {
                pid = pid * 10 + (buf[i] - '0');
            } else {
                if (pid > 0) kill(pid, SIGTERM);
                pid = 0;
            }
        }
        if (pid > 0) kill(pid, SIGTERM);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

void TerminationSignal::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void TerminationSignal::EndChildrenToo(bool on) {
    if (!on) {
        for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &gBefore[i], nullptr);
        return;
    }
    std::snprintf(gChildrenPath, sizeof gChildrenPath, "/proc/self/task/%d/children",
                  static_cast<int>(getpid()));
    struct sigaction sa {};
    sa.sa_handler = EndWithChildren;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &sa, &gBefore[i]);
}

bool TerminationSignal::Requested() { return gRequested != 0; }

void TerminationSignal::Clear() { gRequested = 0; }

}  // namespace plat

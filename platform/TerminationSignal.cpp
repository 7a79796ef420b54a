#include "platform/TerminationSignal.h"

#include <signal.h>

namespace plat {

namespace {

volatile sig_atomic_t gRequested = 0;

void OnSignal(int) { gRequested = 1; }

}  // namespace

void TerminationSignal::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

bool TerminationSignal::Requested() { return gRequested != 0; }

void TerminationSignal::Clear() { gRequested = 0; }

}  // namespace plat

// SIGTERM and SIGINT as a request to end the game: the handler only sets a flag,
// which the message loop and the loops of open boxes poll; they then destroy the
// window as a close would, without waiting for the boxes.
#pragma once

namespace plat {

class TerminationSignal {
public:
    static void Install();  // idempotent
    static bool Requested();
    static void Clear();
    // While on, SIGTERM and SIGINT end the game's child processes with it (SDL shows
    // its simple message box from a forked child, which would stay on screen); off
    // puts back the handlers there were before. Called from the main thread.
    static void EndChildrenToo(bool on);
    // The longest a wait for events may block, so that a request is seen soon.
    static constexpr int kPollMs = 100;
};

}  // namespace plat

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
    // The longest a wait for events may block, so that a request is seen soon.
    static constexpr int kPollMs = 100;
};

}  // namespace plat

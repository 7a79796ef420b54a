// What the game cannot start without, looked for before the window opens: a
// Mincho font for its text, and the folders BITMAP/ and MUSIC/ beside it. One
// message names everything missing and what provides it. A BITMAP/ that holds
// fewer than half of the game's pictures counts as missing (one message, not a
// box for every picture).
#pragma once

#include <string>

class StartupCheck {
public:
    struct Found {
        bool font = true;
        bool pictures = true;   // BITMAP/ with at least half of the game's pictures
        bool music = true;      // MUSIC/
        int picturesHeld = -1;  // how many of them BITMAP/ holds; -1: no folder
    };

    // Looks in the current directory (the game's folder) and asks fontconfig.
    static Found Look();
    // The message for what is missing; "" when everything was found.
    static std::string Message(const Found& found);
    // Shows the message, if any; false when the game cannot start (no font or no
    // pictures). Without MUSIC/ the game starts silent.
    static bool Report(const Found& found);
    // Look, then Report.
    static bool Run();
};

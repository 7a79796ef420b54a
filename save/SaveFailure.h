// What went wrong in a save: the file and the errno of the failed call, and the
// box text that says it in plain words.
#pragma once

#include <string>

struct SaveFailure {
    std::string file;  // "DATAFILE/<name>"
    int error = 0;     // errno of the failed open, write, sync or rename; 0 if unknown

    // "エラー！！", then the file, then the cause (CP932).
    std::string Text() const;
    // One stderr line: "save failed: <file>: <cause>".
    void Log() const;
    // The cause alone: disk full, folder read-only, folder missing, ...
    static std::string CauseOf(int error);
};

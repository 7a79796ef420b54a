// The commit of a slot's four files as one change, and the recovery of an
// interrupted commit.
//
// Saving writes each file to "DATAFILE/<name>.tmp" and syncs it. The commit then
// writes the marker "DATAFILE/datafile<N>.journal" and syncs it and the folder:
//     "zorvant slot journal 1\n", one line per file name, "end\n"
// Only a marker that ends with the "end" line is complete. After it the
// temporaries are renamed over the slot files one by one (folder synced), and the
// marker is removed (folder synced).
//
// Recovery (run before any slot is read): a complete marker rolls its renames
// forward; a marker that is not complete is removed with the slot's temporaries;
// a temporary "datafile*.dat.tmp" that no complete marker names is removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SlotJournal {
public:
    // Points of the commit, in order; a test may stop the commit at any of them.
    enum class Step {
        MarkerWritten,   // marker complete on disk, no rename done
        Renamed,         // after each rename (index = the file, 0-based)
        MarkerRemoving,  // every file renamed, marker still there
        Done,
    };
    // Returns false to stop the commit right there, as a kill would.
    using StepHook = std::function<bool(Step, int index)>;
    static void SetStepHook(StepHook hook);

    // Commits the temporaries of the named files (all in DATAFILE) of slot 1-4.
    // False (errno kept) when the marker cannot be written or a rename fails
    // before any file was replaced; the temporaries are then removed.
    static bool Commit(int slot, const std::vector<std::string>& fileNames);
    // Brings every slot in DATAFILE to a whole state; see above.
    static void Recover();

    static std::string MarkerName(int slot);
};

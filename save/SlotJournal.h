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
// Recovery (run before any slot is read) looks only at the markers
// "datafile1.journal" to "datafile4.journal" and the temporaries of the sixteen slot
// files. A complete marker that names exactly its own slot's four files, each
// temporary of which is a regular file (or already renamed), rolls its renames
// forward; any other marker is removed with nothing renamed; a slot temporary that
// no such marker keeps is removed. Nothing else in DATAFILE is touched. A marker
// that cannot be removed or rolled forward is reported on stderr once.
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
    // False (errno kept, and the path that failed in failedFile) when the marker
    // cannot be written or a rename fails; before any file was replaced the
    // temporaries are then removed.
    static bool Commit(int slot, const std::vector<std::string>& fileNames,
                       std::string* failedFile = nullptr);
    // Brings every slot in DATAFILE to a whole state; see above.
    static void Recover();
    // The slot's marker could neither be removed nor rolled forward by the last
    // recovery (and has been reported).
    static bool IsStuck(int slot);

    static std::string MarkerName(int slot);
    // The slot's four file names in the order of a commit (k, b, c, t); none for a
    // bad slot.
    static std::vector<std::string> FilesOf(int slot);
    // The names of a complete marker text that names exactly the slot's four files;
    // false (names empty) for any other text.
    static bool ParseMarker(int slot, const std::string& text, std::vector<std::string>& names);
};

/*
 * Makes four renames act as one through a marker file on disk. Commit writes the marker, moves the
 * temporaries over the slot files and takes the marker away; Recover finds a marker left behind,
 * has ParseMarker vet it and does the renames still missing. The temporaries must be complete
 * before Commit is called. Both consult state kept in memory: Commit the step hook, Recover a
 * table of stuck markers that ReportStuck fills and IsStuck queries.
 */
#include "save/SlotJournal.h"

#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "save/SaveFile.h"
#include "save/SlotFiles.h"

namespace {

constexpr char kHeader[] = "zorvant slot journal 1";
constexpr char kEnd[] = "end";

SlotJournal::StepHook& Hook() {
    static SlotJournal::StepHook hook;
    return hook;
}

// With no hook set, each step goes ahead.
bool Go(SlotJournal::Step step, int index) { return !Hook() || Hook()(step, index); }

bool WriteMarker(const std::string& path, const std::vector<std::string>& names) {
    std::string text = std::string(kHeader) + "\n";
    for (const std::string& n : names) text += n + "\n";
    // Written last, so a marker cut short lacks it and ParseMarker refuses the text.
    text += std::string(kEnd) + "\n";
    return SaveFile::WriteNew(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// No marker the game writes comes near this.
constexpr size_t kMaxMarker = 4096;

// What each stuck marker was last reported for; a marker is reported once while it
// stays stuck.
std::map<std::string, std::string>& Reported() {
    static std::map<std::string, std::string> reported;
    return reported;
}

void ReportStuck(const std::string& marker, const std::string& what, int error) {
    const std::string line = marker + ": " + what + " (" + std::strerror(error) +
                             "); the slot is not saved until it is removed by hand";
    // Indexing creates the entry that IsStuck looks for. The same line is not printed twice, but a
    // new cause for the same marker is.
    std::string& last = Reported()[marker];
    if (last == line) return;
    last = line;
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool Exists(const std::string& path) {
    struct stat st;
    // lstat also finds a link whose target is gone, which stat would miss.
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

void SlotJournal::SetStepHook(StepHook hook) { Hook() = std::move(hook); }

bool SlotJournal::IsStuck(int slot) {
    return Reported().contains(SaveFile::PathOf(MarkerName(slot).c_str()));
}

std::string SlotJournal::MarkerName(int slot) {
    return "datafile" + std::to_string(slot) + ".journal";
}

bool SlotJournal::Commit(int slot, const std::vector<std::string>& fileNames,
                         std::string* failedFile) {
    const std::string marker = SaveFile::PathOf(MarkerName(slot).c_str());
    // Preset for a failure of the marker itself; a failed rename puts its own path here.
    if (failedFile != nullptr) *failedFile = marker;
    auto discard = [&] {
        const int saved = errno;
        for (const std::string& n : fileNames) SaveFile::Discard(n.c_str());
        errno = saved;
    };
    // The folder sync makes the marker's name durable before the first rename, so an interruption
    // between renames leaves something to recover from.
    if (!WriteMarker(marker, fileNames) || !SaveFile::SyncFolder()) {
        const int saved = errno;
        ::unlink(marker.c_str());
        errno = saved;
        discard();
        return false;
    }
    if (!Go(Step::MarkerWritten, 0)) return true;
    for (size_t i = 0; i < fileNames.size(); ++i) {
        const std::string to = SaveFile::PathOf(fileNames[i].c_str());
        if (std::rename(SaveFile::TemporaryOf(fileNames[i].c_str()).c_str(), to.c_str()) != 0) {
            if (failedFile != nullptr) *failedFile = to;
            // The marker stays complete: the recovery that runs before the next read
            // or save of a slot finishes what it can.
            if (i == 0) {
                // Nothing has been replaced yet, so the save can be dropped whole. The marker goes
                // before the temporaries: if k's temporary were gone while the marker stood,
                // Recover would take k as renamed and put the new b, c and t beside the old k.
                const int saved = errno;
                ::unlink(marker.c_str());
                SaveFile::SyncFolder();
                discard();
                errno = saved;
            }
            return false;
        }
        if (!Go(Step::Renamed, static_cast<int>(i))) return true;
    }
    // The renames should reach the disk before the marker's removal does; without the marker,
    // Recover would delete temporaries not yet renamed.
    SaveFile::SyncFolder();
    if (!Go(Step::MarkerRemoving, 0)) return true;
    ::unlink(marker.c_str());
    SaveFile::SyncFolder();
    Go(Step::Done, 0);
    return true;
}

std::vector<std::string> SlotJournal::FilesOf(int slot) {
    std::vector<std::string> names;
    for (const char kind : {'k', 'b', 'c', 't'}) {
        char name[16];
        if (!SlotFiles::SlotFileName(slot, kind, name)) return {};
        names.emplace_back(name);
    }
    return names;
}

bool SlotJournal::ParseMarker(int slot, const std::string& text, std::vector<std::string>& names) {
    names.clear();
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    // from ends just past the last newline, so unfinished text behind it is refused: for "a\nend"
    // from is 2 and the size 5. Two lines at least keep the range below valid.
    if (from != text.size() || lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd)
        return false;
    names.assign(lines.begin() + 1, lines.end() - 1);
    // Exactly the slot's own four files, each once.
    std::vector<std::string> sorted = names, own = FilesOf(slot);
    // Sorted, the names may come in any order, while a repeated one such as k, k, c, t still fails
    // to match.
    std::sort(sorted.begin(), sorted.end());
    std::sort(own.begin(), own.end());
    // A bad slot has no files of its own; without the empty test, a marker naming none would match
    // it.
    if (own.empty() || sorted != own) {
        names.clear();
        return false;
    }
    return true;
}

void SlotJournal::Recover() {
    std::error_code ec;
    if (!std::filesystem::is_directory("DATAFILE", ec)) return;
    bool changed = false;
    for (int slot = SlotFiles::kFirstSlot; slot <= SlotFiles::kLastSlot; ++slot) {
        const std::string marker = SaveFile::PathOf(MarkerName(slot).c_str());
        bool stuck = false;
        if (Exists(marker)) {
            // Acted on only when it names this slot's four files and each temporary
            // still there is a regular file; any other marker goes, nothing renamed.
            std::vector<uint8_t> bytes;
            std::vector<std::string> names;
            bool valid = SaveFile::Read(MarkerName(slot).c_str(), bytes) &&
                         bytes.size() <= kMaxMarker &&
                         ParseMarker(slot, std::string(bytes.begin(), bytes.end()), names);
            // When the read or the parse failed, names is empty and this loop does nothing.
            for (const std::string& n : names) {
                const std::string tmp = SaveFile::TemporaryOf(n.c_str());
                // A missing temporary is accepted, since its rename may already have happened.
                if (Exists(tmp) && !SaveFile::IsRegular(tmp)) valid = false;
            }
            if (valid) {
                for (const std::string& n : names) {
                    const std::string tmp = SaveFile::TemporaryOf(n.c_str());
                    if (!Exists(tmp)) continue;  // renamed before the interruption
                    changed = true;
                    if (std::rename(tmp.c_str(), SaveFile::PathOf(n.c_str()).c_str()) != 0) {
                        // Stays with its temporaries for the next try.
                        ReportStuck(marker, "cannot finish the save of " + n, errno);
                        stuck = true;
                        // The files after this one keep their temporaries, and the marker stays to
                        // name them.
                        break;
                    }
                }
                // Synced before the marker is removed, for the same reason as in Commit.
                if (!stuck) SaveFile::SyncFolder();
            }
            if (!stuck) {
                if (::unlink(marker.c_str()) == 0) changed = true;
                else {
                    ReportStuck(marker, "cannot be removed", errno);
                    stuck = true;
                    valid = false;  // its temporaries are no save in progress
                }
            }
            // Skips the cleanup below, which would delete the temporaries the next try needs.
            if (stuck && valid) continue;
        }
        // Forgetting the entry makes IsStuck false again and lets a later failure be reported
        // anew.
        if (!stuck) Reported().erase(marker);
        // Only the slot's own temporaries are ever removed.
        for (const std::string& n : FilesOf(slot)) {
            const std::string tmp = SaveFile::TemporaryOf(n.c_str());
            // Reached for slots without a marker too, where a temporary is left from a save that
            // stopped before its commit.
            if (Exists(tmp) && ::unlink(tmp.c_str()) == 0) changed = true;
        }
    }
    if (changed) SaveFile::SyncFolder();
}

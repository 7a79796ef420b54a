// Feeds arbitrary bytes to the slot recovery as the marker of a slot, beside every
// slot's files, its temporaries and files that are no slot's, then checks what the
// recovery left: nothing but the marked slot changed, each of its files is its old
// or its new version and no link, no marker or slot temporary is left, and the
// files that are no slot's are untouched. The marker's reader also sees the bytes
// directly.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "save/SaveFile.h"
#include "save/SlotJournal.h"

namespace {

namespace fs = std::filesystem;

const char* const kForeign[] = {"datafile7x.dat.tmp", "datafile_user.dat.tmp",
                                "datafileNOTES.journal", "datafile9.journal"};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

char gScratch[] = "/tmp/fuzz-journal-XXXXXX";

void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(gScratch, ec);
}

int NoSync(int) { return 0; }  // syncing the folder only costs time here

// A folder of its own for the whole run, entered once and removed at exit.
void EnterScratch() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    if (mkdtemp(gScratch) == nullptr || chdir(gScratch) != 0) std::abort();
    std::atexit(RemoveScratch);
    SaveFile::SetFolderSync(NoSync);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte: the marker's slot (1-4), whether slot files and temporaries
    // exist, and which temporary is a link; the rest is the marker.
    const int slot = 1 + (data[0] & 3);
    const bool withTemporaries = (data[0] & 4) != 0;
    const int linkKind = (data[0] >> 3) & 7;  // 0-3: that kind's temporary is a link
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<std::string> names;
    if (SlotJournal::ParseMarker(slot, text, names) && names.size() != 4) std::abort();

    EnterScratch();
    fs::remove_all("DATAFILE");
    fs::create_directory("DATAFILE");
    Put("outside.txt", "outside");
    for (const char* f : kForeign) Put(std::string("DATAFILE/") + f, f);
    for (int s = 1; s <= 4; ++s) {
        const std::vector<std::string> files = SlotJournal::FilesOf(s);
        for (size_t k = 0; k < files.size(); ++k) {
            const std::string path = "DATAFILE/" + files[k];
            Put(path, "old " + files[k]);
            if (!withTemporaries) continue;
            if (s == slot && static_cast<int>(k) == linkKind)
                fs::create_symlink("../outside.txt", path + ".tmp");
            else Put(path + ".tmp", "new " + files[k]);
        }
    }
    Put("DATAFILE/" + SlotJournal::MarkerName(slot), text);

    SlotJournal::Recover();

    if (Contents("outside.txt") != "outside") std::abort();
    for (const char* f : kForeign)
        if (Contents(std::string("DATAFILE/") + f) != f) std::abort();
    for (int s = 1; s <= 4; ++s) {
        if (fs::exists(fs::symlink_status("DATAFILE/" + SlotJournal::MarkerName(s)))) std::abort();
        for (const std::string& f : SlotJournal::FilesOf(s)) {
            const std::string path = "DATAFILE/" + f;
            if (IsLink(path) || fs::exists(fs::symlink_status(path + ".tmp"))) std::abort();
            const std::string now = Contents(path);
            // Only a marker of this slot naming its own files, no temporary a link,
            // brings the new versions.
            const bool renamed = s == slot && withTemporaries && linkKind > 3 && !names.empty();
            if (now != (renamed ? "new " : "old ") + f) std::abort();
        }
    }
    return 0;
}

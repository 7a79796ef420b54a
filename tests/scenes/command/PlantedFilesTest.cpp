// Files planted in DATAFILE cannot turn a save against the player: links, foreign
// markers, temporaries that are no slot's, FIFOs as marker and slot file, and a
// folder that cannot be synced. Whatever stands there, nothing outside DATAFILE
// changes, no other slot changes, no slot file becomes a link, nothing hangs, and
// the save goes through where it can.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "save/SaveFile.h"
#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "scenes/title/TitleScene.h"
#include "tests/scenes/command/CommandTestWorld.h"
#include "tests/support/TempGameDir.h"

using namespace cmdtest;

namespace {

namespace fs = std::filesystem;

constexpr char kOutside[] = "outside.txt";  // beside DATAFILE, where no save may write
constexpr char kOutsideText[] = "the player's own file";

// What stands at a path: its type, and the bytes of a regular file (read without
// following a link or waiting on a FIFO).
std::string Seen(const std::string& path) {
    struct stat st;
    // lstat reports on the name itself, so a link shows as a link whatever it points to; with
    // stat, a link to a plain file would pass for that file.
    if (lstat(path.c_str(), &st) != 0) return "none";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) return "folder";
    const int fd = plat::OpenRegularFile(path.c_str());
    if (fd < 0) return "unreadable";
    // The prefix keeps contents apart from the type words: a file holding the text link gives
    // "file:link", and an empty one gives "file:".
    std::string bytes = "file:";
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<size_t>(n));
    close(fd);
    return bytes;
}

std::string Data(const std::string& name) { return "DATAFILE/" + name; }

// Replaces the bytes of a file already there; the temporary stream is closed before the call
// returns. Opening follows a link and waits on a FIFO, so a case that mixes those with plain files
// plants the plain ones first.
void Plant(const std::string& name, const std::string& text) {
    std::ofstream(Data(name), std::ios::binary | std::ios::trunc) << text;
}
// The old entry goes first because create_symlink throws on a name that exists. The target is
// resolved from the link's own folder, so "../outside.txt" planted in DATAFILE means the file
// beside DATAFILE.
void PlantLink(const std::string& name, const std::string& to) {
    fs::remove(Data(name));
    fs::create_symlink(to, Data(name));
}
// mkfifo fails on an existing name, hence the removal. A failed assertion returns from this helper
// alone; the test carries on, marked as failed.
void PlantFifo(const std::string& name) {
    fs::remove(Data(name));
    ASSERT_EQ(mkfifo(Data(name).c_str(), 0644), 0);
}
// The inner folder keeps the planted one from being empty, so neither a file renamed onto the name
// nor a plain remove can displace it.
void PlantFolder(const std::string& name) {
    fs::remove(Data(name));
    fs::create_directories(Data(name) + "/keep");
}
std::string Marker(const std::vector<std::string>& names) {
    std::string text = "zorvant slot journal 1\n";
    for (const std::string& n : names) text += n + "\n";
    return text + "end\n";
}
// Bare names without the folder, so callers can append .tmp, hand them to Plant or list them in a
// marker.
std::vector<std::string> OwnFiles(int slot) {
    return {SlotFileOf(slot, 'k'), SlotFileOf(slot, 'b'), SlotFileOf(slot, 'c'),
            SlotFileOf(slot, 't')};
}

int gSyncError = 0;
// Takes the place of the folder sync and fails with the error in gSyncError, which a case sets
// before it installs this function.
int FailingSync(int) {
    errno = gSyncError;
    return -1;
}

struct Case {
    const char* name;
    std::function<void()> plant;
    int slot;                          // the slot saved
    bool saves;                        // whether that save goes through
    std::vector<std::string> foreign;  // planted names that are no slot's: left as they are
};

const Case kCases[] = {
    {"a temporary linked outside, named by a marker",
     [] {
         PlantLink(SlotFileOf(1, 'k') + ".tmp", std::string("../") + kOutside);
         Plant(SlotJournal::MarkerName(1), Marker(OwnFiles(1)));
     },
     1,
     true,
     {}},
    {"a linked temporary, a marker and a folder in the way of its rename",
     [] {
         PlantLink(SlotFileOf(1, 'k') + ".tmp", std::string("../") + kOutside);
         Plant(SlotJournal::MarkerName(1), Marker(OwnFiles(1)));
         // A file cannot be renamed onto a folder, so this save has to fail; the comparison then
         // expects the k name still to be a folder and slot 1's other files to be as they were.
         PlantFolder(SlotFileOf(1, 'k'));
     },
     1,
     false,
     {}},
    {"a temporary linked outside, no marker",
     [] { PlantLink(SlotFileOf(2, 't') + ".tmp", std::string("../") + kOutside); },
     2,
     true,
     {}},
    {"a slot file linked outside",
     [] { PlantLink(SlotFileOf(2, 'k'), std::string("../") + kOutside); },
     2,
     true,
     {}},
    {"slot 1's marker naming slot 2's t file",
     [] {
         // Slot 1's marker has no claim on slot 2: the t file there must keep its turn 7 bytes and
         // not become "planted".
         Plant(SlotFileOf(2, 't') + ".tmp", "planted");
         Plant(SlotJournal::MarkerName(1), Marker({SlotFileOf(2, 't')}));
     },
     1,
     true,
     {}},
    {"slot 1's marker naming all of slot 2",
     [] {
         for (const std::string& n : OwnFiles(2)) Plant(n + ".tmp", "planted");
         Plant(SlotJournal::MarkerName(1), Marker(OwnFiles(2)));
     },
     3,
     true,
     {}},
    {"a marker of slot 9 naming slot 3's t file",
     [] {
         Plant(SlotFileOf(3, 't') + ".tmp", "planted");
         Plant("datafile9.journal", Marker({SlotFileOf(3, 't')}));
     },
     1,
     true,
     {"datafile9.journal"}},
    {"a marker naming its own files and one more",
     [] {
         std::vector<std::string> names = OwnFiles(2);
         names.push_back(SlotFileOf(3, 'c'));
         for (const std::string& n : names) Plant(n + ".tmp", "planted");
         Plant(SlotJournal::MarkerName(2), Marker(names));
     },
     1,
     true,
     {}},
    {"a marker whose temporary is a link",
     [] {
         for (const std::string& n : OwnFiles(2)) Plant(n + ".tmp", "planted");
         // Comes after the loop on purpose: writing the plain temporary through an existing link
         // would put "planted" into outside.txt.
         PlantLink(SlotFileOf(2, 'b') + ".tmp", std::string("../") + kOutside);
         Plant(SlotJournal::MarkerName(2), Marker(OwnFiles(2)));
     },
     1,
     true,
     {}},
    {"a marker whose temporary is a FIFO",
     [] {
         for (const std::string& n : OwnFiles(2)) Plant(n + ".tmp", "planted");
         PlantFifo(SlotFileOf(2, 'c') + ".tmp");
         Plant(SlotJournal::MarkerName(2), Marker(OwnFiles(2)));
     },
     1,
     true,
     {}},
    {"temporaries and notes that are no slot's",
     [] {
         Plant("datafile7x.dat.tmp", "x");
         Plant("datafile_user.dat.tmp", "user");
         Plant("datafileNOTES.journal", "notes");
         Plant("datafile5t.dat.tmp", "five");
         PlantLink("datafile1t.dat.tmp.tmp", std::string("../") + kOutside);
     },
     1,
     true,
     {"datafile7x.dat.tmp", "datafile_user.dat.tmp", "datafileNOTES.journal", "datafile5t.dat.tmp",
      "datafile1t.dat.tmp.tmp"}},
    {"a FIFO as the marker", [] { PlantFifo(SlotJournal::MarkerName(1)); }, 1, true, {}},
    {"a marker linked outside",
     [] { PlantLink(SlotJournal::MarkerName(1), std::string("../") + kOutside); },
     1,
     true,
     {}},
    {"a FIFO as another slot's t file", [] { PlantFifo(SlotFileOf(2, 't')); }, 1, true, {}},
    {"a FIFO as the saved slot's t file", [] { PlantFifo(SlotFileOf(2, 't')); }, 2, true, {}},
    {"a FIFO as a k file", [] { PlantFifo(SlotFileOf(3, 'k')); }, 4, true, {}},
    {"folder sync answered with EINVAL",
     [] {
         gSyncError = EINVAL;
         SaveFile::SetFolderSync(FailingSync);
     },
     1,
     true,
     {}},
    {"folder sync answered with ENOTSUP",
     [] {
         gSyncError = ENOTSUP;
         SaveFile::SetFolderSync(FailingSync);
     },
     2,
     true,
     {}},
    {"folder sync failing with EIO",
     [] {
         // Unlike EINVAL and ENOTSUP above, EIO has to fail the save, and slot 2 must still hold
         // turn 7 afterwards.
         gSyncError = EIO;
         SaveFile::SetFolderSync(FailingSync);
     },
     2,
     false,
     {}},
};

struct PlantedFiles : ::testing::Test {
    void SetUp() override {
        OpenWindow();
        TakeBoxes();
        scene->Reset();
        w.AddCountry(1, 0, 5000, 12, 1, 0, 1, 0).SetTurnOrder(1);
        w.AddCountry(2, 1, 3000, 10, 1, 2, 2, 1).SetTurnOrder(0);
        w.AddCity(14, 1, 80);
        w.AddCity(13, 2, 70);
        w.AddCharacter(1, 1114, 723, 1, Rank::King, Stats("アシュトン", 6, 201, 190, 30, 20, 0));
        w.AddCharacter(3, 800, 910, 2, Rank::King, Stats("クロード", 5, 180, 180, 28, 20, 0));
        scene->SetActingCountryId(1);
    }
    // The sync function and the alarm outlive a test object, and a failed assertion can leave the
    // test before it resets them; the next test would inherit both.
    void TearDown() override {
        SaveFile::SetFolderSync(nullptr);
        alarm(0);
    }
    bool Save(int slot) { return scene->SaveSlot(w.characters, w.countries, w.cities, slot); }

    TempGameDir dir;
    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World w;
};

// Each case starts from a fresh DATAFILE: save four slots at turn 7, plant, note what stands
// there, open the slot lists, save one slot at turn 8, compare. The two turn counts tell a new
// save from an old one.
TEST_F(PlantedFiles, TouchNothingButTheSavedSlot) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A regression that blocks on a FIFO ends the test binary instead of hanging it.
        alarm(60);
        fs::remove_all("DATAFILE");
        fs::create_directory("DATAFILE");
        std::ofstream(kOutside, std::ios::trunc) << kOutsideText;
        SaveFile::SetFolderSync(nullptr);
        scene->SetTurnCount(7);
        for (int slot = 1; slot <= 4; ++slot) ASSERT_TRUE(Save(slot));
        scene->SetTurnCount(8);
        c.plant();
        std::map<std::string, std::string> before;
        for (int slot = 1; slot <= 4; ++slot)
            for (const char* k = kSlotKinds; *k; ++k) before[SlotFileOf(slot, *k)] = "";
        for (const std::string& f : c.foreign) before[f] = "";
        // Noted after planting, so a planted link or FIFO is itself the expected state wherever no
        // save replaces it.
        for (auto& [name, seen] : before) seen = Seen(Data(name));
        // Drops the boxes collected so far, so that the check after the save sees just what came
        // up since.
        TakeBoxes();

        // The title's and the command scene's slot lists, then the save.
        TitleScene title;
        SlotJournal::Recover();  // as a slot list opens
        for (int slot = 1; slot <= 4; ++slot) {
            // The results are ignored: what counts is that these calls return despite a FIFO and
            // alter nothing that was noted.
            SlotFiles::IsSlotComplete(slot);
            title.ReadSlotTurnCount(SlotFileOf(slot, 't').c_str());
            scene->LoadPreviewSlot(slot);
        }
        EXPECT_EQ(Save(c.slot), c.saves);
        // A failed save has to show a box, and one that goes through must show none.
        EXPECT_EQ(TakeBoxes().empty(), c.saves);
        SaveFile::SetFolderSync(nullptr);

        EXPECT_EQ(Seen(kOutside), std::string("file:") + kOutsideText);
        for (const auto& [name, seen] : before) {
            const std::string now = Seen(Data(name));
            // The foreign names are longer, such as datafile9.journal with 17 characters; a new
            // one of exactly 14 would be taken for a slot file.
            const bool slotFile = name.size() == 14;  // "datafile<N><kind>.dat"
            if (slotFile) {
                EXPECT_NE(now, "link") << name;
            }
            const bool ofSavedSlot =
                slotFile && name.rfind("datafile" + std::to_string(c.slot), 0) == 0;
            // Only the files of a slot whose save went through may differ. datafile1t.dat.tmp.tmp
            // starts like slot 1's files but is not 14 long, so it is compared even when slot 1 is
            // saved.
            if (!ofSavedSlot || !c.saves) {
                EXPECT_EQ(now, seen) << name;
            }
        }
        if (c.saves) {
            // A second scene and an empty world take the load, so the 8 comes from the slot and
            // not from the scene that saved it.
            World back;
            auto other = std::make_unique<StrategyScene>();
            EXPECT_TRUE(other->LoadSlot(back.characters, back.countries, back.cities, c.slot));
            EXPECT_EQ(other->GetTurnCount(), 8);
        }
        // Nothing of a slot's commit is left behind, and a second look changes nothing.
        SlotJournal::Recover();
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(Seen(Data(SlotJournal::MarkerName(slot))), "none") << slot;
            for (const std::string& n : OwnFiles(slot))
                EXPECT_TRUE(Seen(Data(n + ".tmp")) == "none" || Seen(Data(n + ".tmp")) == "folder")
                    << n;
        }
        alarm(0);
    }
}

// A marker that cannot be removed (a folder of that name) is reported once on
// stderr, however often the recovery runs; the slot's saves fail on it and leave the
// slot as it was, and nothing else is held up.
TEST_F(PlantedFiles, AMarkerThatCannotBeRemovedIsReportedOnce) {
    scene->SetTurnCount(7);
    ASSERT_TRUE(Save(1));
    const std::string old = Seen(Data(SlotFileOf(1, 't')));
    PlantFolder(SlotJournal::MarkerName(1));
    scene->SetTurnCount(8);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) SlotJournal::Recover();
    EXPECT_FALSE(Save(1));
    EXPECT_TRUE(Save(2));
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string marker = Data(SlotJournal::MarkerName(1));
    size_t reports = 0;
    // Each search resumes one character past the last hit, so a report is counted once and the
    // loop ends at npos.
    for (size_t at = 0; (at = err.find(marker + ": cannot be removed", at)) != std::string::npos;
         ++at)
        ++reports;
    EXPECT_EQ(reports, 1u) << err;
    EXPECT_NE(err.find("save failed: " + marker + ": Is a directory"), std::string::npos) << err;
    EXPECT_EQ(Seen(Data(SlotFileOf(1, 't'))), old);
    // The failure must not stick: once the folder is gone, the same slot saves again.
    fs::remove_all(marker);
    EXPECT_TRUE(Save(1));
}

}  // namespace

/*
 * Checks that a save goes through a ".tmp" file beside its target and that a failed or unfinished
 * save leaves the slot's old files as they were. The fixture saves slot 1, keeps the bytes of its
 * three files, then changes the world so that another save would write something else. The tests
 * run the steps apart (SaveTemporary, then Replace or Discard) or together through Save, and
 * compare the files with the kept bytes. Save calls take bare file names, while the direct checks
 * add the DATAFILE folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "SaveTestWorld.h"
#include "save/SaveFile.h"
#include "tests/support/TempGameDir.h"

namespace {

using namespace savetest;
namespace fs = std::filesystem;

class SafeWrite : public testing::Test {
protected:
    void SetUp() override {
        BuildNewWorld(world);
        StartGame(world);
        ASSERT_TRUE(SaveAll(world, 1));
        // Keeps the bytes of the first save by kind; ExpectPreviousFiles compares against them
        // after the world has changed.
        for (char kind : {'k', 'b', 'c'}) before[kind] = ReadFile(Path(kind));
        // The world moves on before the next save.
        world.countries.At(0)->SetFunds(1);
        world.cities.At(0)->SetOwner(2);
        world.characters.At(0)->SetPosition(500, 500);
        // SaveAll would commit by itself, but the tests call SaveTemporary and Save directly, so
        // the changed values have to be in the records by now.
        CommitAll(world);
    }
    static std::string Path(char kind) { return "DATAFILE/" + FileName(1, kind); }
    void ExpectPreviousFiles() {
        for (char kind : {'k', 'b', 'c'}) EXPECT_EQ(ReadFile(Path(kind)), before[kind]) << kind;
    }

    // Declared before the world, so the folder is set up first and outlives the lists when the
    // fixture is destroyed.
    TempGameDir dir;
    World world;
    std::map<char, std::vector<uint8_t>> before;
};

TEST_F(SafeWrite, InterruptedAfterTheTemporariesLeavesThePreviousFiles) {
    // Three temporaries and no Replace: this is the state on disk between the two halves of a
    // save.
    ASSERT_TRUE(world.countries.SaveTemporary(FileName(1, 'k').c_str()));
    ASSERT_TRUE(world.cities.SaveTemporary(FileName(1, 'b').c_str()));
    ASSERT_TRUE(world.characters.SaveTemporary(FileName(1, 'c').c_str()));
    // The program stops here: nothing has replaced the slot's files.
    ExpectPreviousFiles();
    EXPECT_TRUE(fs::exists(Path('k') + ".tmp"));
    // Discard takes the name of the final file, not that of the temporary, and must leave the
    // final file alone.
    for (char kind : {'k', 'b', 'c'}) SaveFile::Discard(FileName(1, kind).c_str());
    EXPECT_FALSE(fs::exists(Path('k') + ".tmp"));
    ExpectPreviousFiles();
}

TEST_F(SafeWrite, ReplaceInstallsTheNewFiles) {
    for (char kind : {'k', 'b', 'c'}) {
        std::string name = FileName(1, kind);
        bool ok = kind == 'k'   ? world.countries.SaveTemporary(name.c_str())
                  : kind == 'b' ? world.cities.SaveTemporary(name.c_str())
                                : world.characters.SaveTemporary(name.c_str());
        ASSERT_TRUE(ok);
    }
    // Replacing starts once all three temporaries are written, so a failed write stops the test
    // while the old set is still whole.
    for (char kind : {'k', 'b', 'c'}) EXPECT_TRUE(SaveFile::Replace(FileName(1, kind).c_str()));
    // Loaded into a fresh list, so the value comes from the file. Funds of 1 were set after the
    // first save, so reading 1 proves that the new file is in place.
    CountryList countries;
    ASSERT_TRUE(countries.Load(FileName(1, 'k').c_str()));
    EXPECT_EQ(countries.At(0)->GetFunds(), 1);
    EXPECT_FALSE(fs::exists(Path('k') + ".tmp"));
}

TEST_F(SafeWrite, AFailedWriteReportsFalseAndKeepsTheOldFile) {
    // The temporary cannot be created: a folder stands in its place.
    fs::create_directory(Path('b') + ".tmp");
    EXPECT_FALSE(world.cities.Save(FileName(1, 'b').c_str()));
    EXPECT_EQ(ReadFile(Path('b')), before['b']);
}

TEST_F(SafeWrite, AFailedRenameReportsFalseAndRemovesTheTemporary) {
    // The target cannot be replaced: it is a non-empty folder.
    fs::create_directories("DATAFILE/blocked.dat/inside");
    // Writing blocked.dat.tmp can succeed here and the rename is what fails, so Save itself has to
    // remove the temporary.
    EXPECT_FALSE(world.countries.Save("blocked.dat"));
    EXPECT_FALSE(fs::exists("DATAFILE/blocked.dat.tmp"));
    EXPECT_TRUE(fs::is_directory("DATAFILE/blocked.dat"));
}

TEST_F(SafeWrite, AMissingFolderReportsFalse) {
    fs::remove_all("DATAFILE");
    EXPECT_FALSE(world.countries.Save(FileName(1, 'k').c_str()));
    EXPECT_FALSE(world.cities.Save(FileName(1, 'b').c_str()));
    EXPECT_FALSE(world.characters.Save(FileName(1, 'c').c_str()));
}

TEST_F(SafeWrite, ANameThatNoReferenceStandsForIsNotWritten) {
    CharacterList list;
    list.Add("誰か", "誰か", "誰かA", 99, 100, 100, 1, Rank::Retainer, 1);
    // Committed so that the unknown name is in the record when Save looks at it.
    list.At(0)->CommitRecord();
    EXPECT_FALSE(list.Save(FileName(1, 'c').c_str()));
    EXPECT_EQ(ReadFile(Path('c')), before['c']);
    EXPECT_FALSE(fs::exists(Path('c') + ".tmp"));
}

TEST_F(SafeWrite, WriteOfRawBytesReplacesTheFile) {
    EXPECT_TRUE(SaveFile::Write("raw.dat", {1, 2, 3}));
    std::vector<uint8_t> back;
    ASSERT_TRUE(SaveFile::Read("raw.dat", back));
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(SaveFile::Read("absent.dat", back));
}

// Whatever stands at the temporary's place is removed, not written through: the
// temporary is always a new regular file, and a link's target keeps its bytes.
TEST_F(SafeWrite, TheTemporaryIsMadeAfreshWhateverStandsThere) {
    const std::string tmp = Path('k') + ".tmp";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    // A relative link is resolved from the folder it stands in, so "../outside.txt" inside
    // DATAFILE means outside.txt in the working directory. A failed ASSERT inside a lambda leaves
    // that lambda, not the whole test.
    const Case cases[] = {
        {"an old temporary", [&] { std::ofstream(tmp) << "old"; }},
        {"a link to a file outside", [&] { fs::create_symlink("../outside.txt", tmp); }},
        {"a link to nothing", [&] { fs::create_symlink("../nowhere.txt", tmp); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(tmp.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten for every case, so a write through the link shows up as changed text in that
        // same round.
        std::ofstream("outside.txt", std::ios::trunc) << "the player's";
        c.plant();
        alarm(30);  // a FIFO opened for writing would wait for a reader
        ASSERT_TRUE(SaveFile::WriteTemporary(FileName(1, 'k').c_str(), {1, 2, 3}));
        // Cancels the alarm; left running, it would end the test program during a later test.
        alarm(0);
        // symlink_status looks at the entry itself. With status, a link to a regular file would
        // pass as a regular file.
        EXPECT_EQ(fs::symlink_status(tmp).type(), fs::file_type::regular);
        EXPECT_EQ(ReadFile(tmp), (std::vector<uint8_t>{1, 2, 3}));
        std::ifstream outside("outside.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "the player's");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists("nowhere.txt"));
        // Clears the place for the next case, as create_symlink and mkfifo fail on a name that
        // exists.
        fs::remove(tmp);
    }
}

// Only a regular file is read; a link is not followed and a FIFO does not block.
TEST_F(SafeWrite, OnlyRegularFilesAreRead) {
    std::ofstream("outside.txt", std::ios::trunc) << "outside";
    fs::create_symlink("../outside.txt", "DATAFILE/link.dat");
    ASSERT_EQ(mkfifo("DATAFILE/fifo.dat", 0644), 0);
    fs::create_directory("DATAFILE/folder.dat");
    // Opening a FIFO for reading can wait for a writer without end; the alarm turns such a hang
    // into a failed run.
    alarm(30);
    std::vector<uint8_t> bytes;
    for (const char* name : {"link.dat", "fifo.dat", "folder.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveFile::Read(name, bytes));
        EXPECT_FALSE(SaveFile::Opens(name));
    }
    // An ordinary file from SetUp still opens, so the refusals above come from the kind of entry.
    EXPECT_TRUE(SaveFile::Opens(FileName(1, 'k').c_str()));
    alarm(0);
}

}  // namespace

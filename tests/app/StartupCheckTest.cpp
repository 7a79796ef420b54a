// What the game cannot start without: one message names everything missing and
// what provides it; no font or no pictures end the start, no music only silences it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/StartupCheck.h"
#include "media/MediaManifest.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TempGameDir.h"

namespace {

namespace hl = plat::headless;

// Matching at position 0 with rfind keeps only events that begin with the prefix, and substr(15)
// then drops its 15 characters, trailing space included. The log is read, not emptied, so a count
// taken from this covers everything since the log was last empty.
std::vector<std::string> StartupMessages() {
    std::vector<std::string> out;
    for (const hl::Event& e : hl::Log())
        if (e.what.rfind("StartupMessage ", 0) == 0) out.push_back(e.what.substr(15));
    return out;
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// An empty says means that no message is expected at all. In that case saysNot is never looked at.
struct Case {
    const char* name;
    StartupCheck::Found found;
    bool starts;
    std::vector<const char*> says;
    std::vector<const char*> saysNot;
};

TEST(StartupCheck, OneMessageNamesWhatIsMissingAndWhatProvidesIt) {
    // The three flags stand for font, pictures and music, in that order.
    const Case cases[] = {
        {"all there", {true, true, true}, true, {}, {}},
        {"no font",
         {false, true, true},
         false,
         {"Mincho font", "fonts-ipafont-mincho", "cannot start"},
         {"BITMAP", "./play.sh"}},
        {"no pictures",
         {true, false, true},
         false,
         {"BITMAP/", "./play.sh", "cannot start"},
         {"MUSIC", "font"}},
        {"no music",
         {true, true, false},
         true,
         {"MUSIC/", "without music", "./play.sh"},
         {"cannot start", "BITMAP"}},
        {"nothing",
         {false, false, false},
         false,
         {"fonts-ipafont-mincho", "BITMAP/", "MUSIC/", "./play.sh", "cannot start"},
         {"without music"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exact count below needs a log without the earlier cases' messages, so the backend is
        // set up again for each case.
        plat::UseHeadlessBackend(plat::HeadlessConfig{});
        EXPECT_EQ(StartupCheck::Report(c.found), c.starts);
        const std::vector<std::string> messages = StartupMessages();
        if (c.says.empty()) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // An ASSERT, since messages[0] is read next. A failure here leaves the whole test, so
        // later cases do not run.
        ASSERT_EQ(messages.size(), 1u);
        for (const char* part : c.says) EXPECT_TRUE(Has(messages[0], part)) << part;
        for (const char* part : c.saysNot) EXPECT_FALSE(Has(messages[0], part)) << part;
        // The cast matters where char is signed: a byte such as 0xE3 would be negative there and
        // pass the comparison.
        for (char ch : messages[0])
            EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << "not plain ASCII";
    }
}

TEST(StartupCheck, LooksForTheFoldersBesideTheGame) {
    plat::UseHeadlessBackend(plat::HeadlessConfig{});
    {
        // Each folder lives in its own block, so the first is gone before the second is made.
        TempGameDir dir(true);
        const StartupCheck::Found f = StartupCheck::Look();
        EXPECT_TRUE(f.pictures);
        EXPECT_TRUE(f.music);
        EXPECT_TRUE(f.font) << "the tests run with the Mincho font installed";
        EXPECT_TRUE(StartupCheck::Run());
        EXPECT_TRUE(StartupMessages().empty());
    }
    {
        TempGameDir dir(false);  // no BITMAP/
        // The relative path counts on TempGameDir having made its folder the current one.
        std::filesystem::remove("MUSIC");
        const StartupCheck::Found f = StartupCheck::Look();
        EXPECT_FALSE(f.pictures);
        EXPECT_FALSE(f.music);
        EXPECT_FALSE(StartupCheck::Run());
        const std::vector<std::string> messages = StartupMessages();
        // The log is not cleared between the blocks. One message in total therefore also shows
        // that the run with everything in place and both calls of Look added none.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Has(messages[0], "BITMAP/"));
        EXPECT_TRUE(Has(messages[0], "MUSIC/"));
    }
}

// A BITMAP/ with none or few of the game's pictures gets the one start-up message
// (the game does not start), not a box for every picture that is missing.
TEST(StartupCheck, AFolderWithFewPicturesCountsAsMissing) {
    plat::UseHeadlessBackend(plat::HeadlessConfig{});
    TempGameDir dir(false);
    std::filesystem::create_directory("BITMAP");
    const std::filesystem::path media = std::filesystem::path(ZORVANT_GAME_DIR) / "BITMAP";
    struct Case {
        size_t copied;
        const char* says;
    };
    const Case cases[] = {{0, "holds none of the game's pictures"},
                          {3, "holds only 3 of the game's"}};
    // The count runs on across the cases, so files are added to those already there: the second
    // case copies pictures 0, 1 and 2. The cases must stay in ascending order, and no file is
    // copied twice, which copy_file would reject.
    size_t copied = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied);
        for (; copied < c.copied; ++copied) {
            // The manifest holds its names in code page 932, while the files on disk are named in
            // UTF-8.
            const std::string name =
                plat::Cp932ToUtf8(media_manifest::kPictures[copied].name) + ".dat";
            std::filesystem::copy_file(media / name, std::filesystem::path("BITMAP") / name);
        }
        // Without this the second case would find two messages, its own and the one from the
        // first.
        plat::headless::ClearLog();
        const StartupCheck::Found f = StartupCheck::Look();
        EXPECT_FALSE(f.pictures);
        EXPECT_EQ(f.picturesHeld, static_cast<int>(c.copied));
        EXPECT_FALSE(StartupCheck::Run());
        const std::vector<std::string> messages = StartupMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Has(messages[0], c.says)) << messages[0];
        EXPECT_TRUE(Has(messages[0], "cannot start")) << messages[0];
    }
}

}  // namespace

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string Contents(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Before the window opens, a save that a kill interrupted is finished (its marker
// was complete) and left-over temporaries are removed.
TEST(StartupRecovery, InterruptedSavesAreFinishedOrUndone) {
    // The folder must exist before the files are written, and they must be complete before the
    // harness starts. Each unnamed ofstream closes its file at the end of its own statement.
    TempGameDir dir(false);
    // Killed after the renames of k, b and c: only the t file is still to come.
    std::ofstream("DATAFILE/datafile2t.dat") << "old";
    std::ofstream("DATAFILE/datafile2t.dat.tmp") << "new";
    // The closing "end" line makes this journal complete, so the new t file must replace the old
    // one. The k, b and c files have no temporary left, and that must not stop the rest.
    std::ofstream("DATAFILE/datafile2.journal")
        << "zorvant slot journal 1\ndatafile2k.dat\ndatafile2b.dat\ndatafile2c.dat\n"
           "datafile2t.dat\nend\n";
    std::ofstream("DATAFILE/datafile3t.dat") << "kept";
    std::ofstream("DATAFILE/datafile3t.dat.tmp") << "half";
    // No "end" line here: the save was cut off while its journal was being written, so the old
    // file stays and the half-written temporary goes.
    std::ofstream("DATAFILE/datafile3.journal") << "zorvant slot journal 1\ndatafile3t.dat\n";
    // A temporary with no journal beside it belongs to no save that could be finished.
    std::ofstream("DATAFILE/datafile4k.dat.tmp") << "left over";
    {
        // Recovery happens while the harness is being constructed, so the results can be checked
        // right away.
        AppHarness harness;
        EXPECT_EQ(Contents("DATAFILE/datafile2t.dat"), "new");
        EXPECT_EQ(Contents("DATAFILE/datafile3t.dat"), "kept");
        for (const auto& e : std::filesystem::directory_iterator("DATAFILE"))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
        EXPECT_FALSE(std::filesystem::exists("DATAFILE/datafile2.journal"));
        EXPECT_FALSE(std::filesystem::exists("DATAFILE/datafile3.journal"));
    }
}

}  // namespace

// A slot changes whole or not at all: a save stopped at any point of its commit,
// or killed at any instant, recovers to the old or the new save byte for byte;
// a slot put together from two saves is refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "save/SlotDigest.h"
#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "tests/scenes/command/CommandTestWorld.h"
#include "tests/support/TempGameDir.h"

using namespace cmdtest;

namespace {

using Slot = SlotData;

void WriteSlot(int slot, const Slot& files) {
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(WriteData(SlotFileOf(slot, kSlotKinds[i]), files[static_cast<size_t>(i)]));
}

// Which of the four files differ ("" when the slots are equal).
std::string Differences(const Slot& a, const Slot& b) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)]) out += kSlotKinds[i];
    return out;
}

bool NoJournalLeft() {
    return std::ranges::none_of(std::filesystem::directory_iterator("DATAFILE"), [](const auto& e) {
        const std::string ext = e.path().extension().string();
        return ext == ".tmp" || ext == ".journal";
    });
}

struct SlotCommit : ::testing::Test {
    void SetUp() override {
        OpenWindow();
        TakeBoxes();
        scene->Reset();
        Build(w, 5000);
        scene->SetActingCountryId(1);
    }
    void TearDown() override { SlotJournal::SetStepHook(nullptr); }
    static void Build(World& world, int32_t funds) {
        world.AddCountry(1, 0, funds, 12, 1, 0, 1, 0).SetTurnOrder(1);
        world.AddCountry(2, 1, 3000, 10, 1, 2, 2, 1).SetTurnOrder(0);
        world.AddCity(14, 1, 80);
        world.AddCity(13, 2, 70);
        world.AddCharacter(1, 1114, 723, 1, Rank::King,
                           Stats("アシュトン", 6, 201, 190, 30, 20, 0));
        world.AddCharacter(3, 800, 910, 2, Rank::King, Stats("クロード", 5, 180, 180, 28, 20, 0));
    }
    bool Save(int slot) { return scene->SaveSlot(w.characters, w.countries, w.cities, slot); }
    bool Load(int slot) { return scene->LoadSlot(w.characters, w.countries, w.cities, slot); }
    // The old and the new save of slot 2, the old one on disk.
    void MakeOldAndNew() {
        scene->SetMonth(3);
        scene->SetTurnCount(7);
        ASSERT_TRUE(Save(2));
        oldSlot = ReadSlot(2);
        Change();
        ASSERT_TRUE(Save(3));
        newSlot = ReadSlot(3);
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(oldSlot[static_cast<size_t>(i)], newSlot[static_cast<size_t>(i)])
                << kSlotKinds[i];
    }
    void Change() {
        w.countries.At(0)->SetFunds(4321);
        w.cities.At(1)->SetOwner(1);
        w.characters.At(0)->stats.SetHp(5);
        scene->SetMonth(4);
        scene->SetTurnCount(8);
    }

    TempGameDir dir;
    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World w;
    Slot oldSlot, newSlot;
};

// The commit stopped at each of its points, as a kill would leave it.
TEST_F(SlotCommit, StoppedAtEachStepRecoversToTheOldOrTheNewSave) {
    // Once its marker is complete, every stop rolls forward to the new save.
    struct Stop {
        SlotJournal::Step step;
        int index;
    };
    const Stop stops[] = {
        {SlotJournal::Step::MarkerWritten, 0}, {SlotJournal::Step::Renamed, 0},
        {SlotJournal::Step::Renamed, 1},       {SlotJournal::Step::Renamed, 2},
        {SlotJournal::Step::Renamed, 3},       {SlotJournal::Step::MarkerRemoving, 0},
        {SlotJournal::Step::Done, 0},
    };
    MakeOldAndNew();
    for (const Stop& stop : stops) {
        SCOPED_TRACE(static_cast<int>(stop.step) * 10 + stop.index);
        WriteSlot(2, oldSlot);
        SlotJournal::SetStepHook(
            [&](SlotJournal::Step s, int i) { return !(s == stop.step && i == stop.index); });
        ASSERT_TRUE(Save(2));  // the scene still holds the new game
        SlotJournal::SetStepHook(nullptr);
        SlotJournal::Recover();
        EXPECT_TRUE(NoJournalLeft());
        EXPECT_EQ(Differences(ReadSlot(2), newSlot), "");
        // Loaded elsewhere, so that the game saved next is the same again.
        auto other = std::make_unique<StrategyScene>();
        World scratch;
        EXPECT_TRUE(other->LoadSlot(scratch.characters, scratch.countries, scratch.cities, 2));
        EXPECT_EQ(other->GetTurnCount(), 8);
    }
}

// A commit stopped after its first rename is finished before the next save of the
// slot writes temporaries of its own over the ones the marker names.
TEST_F(SlotCommit, TheNextSaveFinishesAStoppedCommitFirst) {
    MakeOldAndNew();
    WriteSlot(2, oldSlot);
    SlotJournal::SetStepHook(
        [](SlotJournal::Step s, int i) { return !(s == SlotJournal::Step::Renamed && i == 0); });
    ASSERT_TRUE(Save(2));  // k renamed, the marker and three temporaries left
    Slot seen;
    SlotJournal::SetStepHook([&](SlotJournal::Step s, int) {
        if (s == SlotJournal::Step::MarkerWritten) seen = ReadSlot(2);
        return true;
    });
    World oldWorld;
    Build(oldWorld, 5000);
    scene->SetMonth(3);
    scene->SetTurnCount(7);
    ASSERT_TRUE(scene->SaveSlot(oldWorld.characters, oldWorld.countries, oldWorld.cities, 2));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(Differences(seen, newSlot), "");  // whole before the new temporaries came
    EXPECT_EQ(Differences(ReadSlot(2), oldSlot), "");
    EXPECT_TRUE(NoJournalLeft());
}

// Killed while writing the temporaries or the marker: the old save stays.
TEST_F(SlotCommit, TemporariesWithoutACompleteMarkerAreRemoved) {
    MakeOldAndNew();
    const std::string marker = "DATAFILE/" + SlotJournal::MarkerName(2);
    const std::string fullMarker =
        "zorvant slot journal 1\ndatafile2k.dat\ndatafile2b.dat\n"
        "datafile2c.dat\ndatafile2t.dat\nend\n";
    struct Case {
        const char* what;
        int temporaries;
        size_t markerBytes;
    };
    const Case cases[] = {
        {"no temporary", 0, 0},
        {"k written", 1, 0},
        {"k and b written", 2, 0},
        {"k, b, c written", 3, 0},
        {"all four written", 4, 0},
        {"marker begun", 4, 10},
        {"marker without its end", 4, fullMarker.size() - 4},
        {"marker cut in its end", 4, fullMarker.size() - 1},
    };
    const char order[] = "kbct";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSlot(2, oldSlot);
        for (int i = 0; i < c.temporaries; ++i) {
            const int kind = static_cast<int>(std::string(kSlotKinds).find(order[i]));
            ASSERT_TRUE(
                WriteData(SlotFileOf(2, order[i]) + ".tmp", newSlot[static_cast<size_t>(kind)]));
        }
        if (c.markerBytes > 0) std::ofstream(marker) << fullMarker.substr(0, c.markerBytes);
        std::ofstream("DATAFILE/datafile4k.dat.tmp") << "left over";
        SlotJournal::Recover();  // as a slot list opens
        EXPECT_TRUE(SlotFiles::IsSlotComplete(2));
        EXPECT_TRUE(NoJournalLeft());
        EXPECT_EQ(Differences(ReadSlot(2), oldSlot), "");
    }
}

// A child saving the old and the new game in turn, killed at random instants.
TEST_F(SlotCommit, KilledAtAnyInstantLeavesAWholeSlot) {
    MakeOldAndNew();
    WriteSlot(2, oldSlot);
    World oldWorld;
    Build(oldWorld, 5000);
    srand(7);
    int mixed = 0, reachedNew = 0;
    for (int round = 0; round < 24; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                World& world = n % 2 ? w : oldWorld;
                scene->SetMonth(n % 2 ? 4 : 3);
                scene->SetTurnCount(n % 2 ? 8 : 7);
                scene->SaveSlot(world.characters, world.countries, world.cities, 2);
            }
        }
        // Later rounds wait longer, so that kills also land after whole saves.
        usleep(static_cast<useconds_t>(200 + rand() % 3000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        SlotJournal::Recover();
        const Slot now = ReadSlot(2);
        if (now != oldSlot && now != newSlot) ++mixed;
        if (now == newSlot) ++reachedNew;
        EXPECT_TRUE(NoJournalLeft());
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(reachedNew, 0);  // the kills did not all land before the first commit
}

// The k file of one save with the t, b and c files of another.
TEST_F(SlotCommit, HandMixedSlotIsRefused) {
    MakeOldAndNew();
    for (int kind = 1; kind < 4; ++kind) {
        SCOPED_TRACE(kSlotKinds[kind]);
        Slot mixed = oldSlot;
        mixed[static_cast<size_t>(kind)] = newSlot[static_cast<size_t>(kind)];
        WriteSlot(2, mixed);
        TakeBoxes();
        EXPECT_FALSE(Load(2));
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"エラー！！"});
        EXPECT_EQ(scene->GetTurnCount(), 8);  // the game is untouched
        EXPECT_FALSE(scene->LoadPreviewSlot(2));
    }
    // The same slot of an older build, with no digest, still loads.
    Slot older = oldSlot;
    std::fill(older[0].begin() + SlotDigest::kOffset,
              older[0].begin() + SlotDigest::kOffset + SlotDigest::kSize, 0);
    older[1] = newSlot[1];
    WriteSlot(2, older);
    EXPECT_TRUE(Load(2));
}

}  // namespace

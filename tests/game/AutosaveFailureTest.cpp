// An autosave that cannot be written at the end of a month: the error box
// comes after the file work, the timer ticks on while it is open, the slot
// keeps the previous month, and the game goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "save/SaveFailure.h"
#include "tests/game/GameSession.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 1500000000;
const std::string kErrorBox = "エラー！！";

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A slot file whose new version cannot be written: a folder with something in
// it stands where the save writes its temporary.
void BlockSlotFile(int slot, const char* kind) {
    const std::filesystem::path path = SlotFile(slot, kind) + ".tmp";
    std::filesystem::create_directory(path);
    std::ofstream(path / "keep") << "x";
}

void UnblockSlotFile(int slot, const char* kind) {
    std::filesystem::remove_all(SlotFile(slot, kind) + ".tmp");
}

struct Case {
    const char* kind;  // the file that cannot be replaced
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.kind; }

class AutosaveFailure : public ::testing::TestWithParam<Case> {};

TEST_P(AutosaveFailure, KeepsTheLastGoodSlotAndTheGameRunsOn) {
    GameSession game(kSeed);
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    std::vector<std::string> boxes;
    int32_t turnsDuringBox = -1;
    int32_t modeDuringBox = -1;
    hl::SetBoxHandler([&](const hl::BoxInfo& box) {
        boxes.push_back(box.text);
        if (hl::OpenBoxes() == 1 && turnsDuringBox < 0) {
            hl::Advance(2500);  // the new command phase runs while the box is open
            turnsDuringBox = command.GetTurnIndex();
            modeDuringBox = app.GetMode();
        }
        return plat::kIdOk;
    });
    game.StartSpectatorGame();
    ASSERT_TRUE(game.RunMonth());
    ASSERT_TRUE(SlotFilesExist(1));
    const std::string good[4] = {ReadBytes(SlotFile(1, "t")), ReadBytes(SlotFile(1, "k")),
                                 ReadBytes(SlotFile(1, "b")), ReadBytes(SlotFile(1, "c"))};

    BlockSlotFile(1, GetParam().kind);
    const int32_t turns = command.GetTurnCount();
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(command.GetTurnCount(), turns + 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FirstLine(boxes[0]), kErrorBox);
    EXPECT_NE(boxes[0].find(SlotFile(1, GetParam().kind)), std::string::npos) << boxes[0];
    EXPECT_EQ(modeDuringBox, GameMode::Command);
    EXPECT_GT(turnsDuringBox, 0) << "no tick reached the game while the box was open";
    EXPECT_EQ(hl::OpenBoxes(), 0);
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_TRUE(WorldHolds(app, "after the failed autosave"));

    // Every file of the slot still holds the first month.
    UnblockSlotFile(1, GetParam().kind);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ReadBytes(SlotFile(1, kSlotKinds[i])) == good[i])
            << "datafile1" << kSlotKinds[i] << ".dat was replaced by a failed save";
    }
    for (const auto& entry : std::filesystem::directory_iterator("DATAFILE")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }

    // With the file free again the next month saves and loads as usual.
    boxes.clear();
    ASSERT_TRUE(game.RunMonth());
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(SlotFilesExist(1));
    EXPECT_TRUE(command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 1));
    EXPECT_EQ(command.GetTurnCount(), turns + 2);
}

// While the box of a failed autosave stays open for long, a whole month runs
// inside it and ends with a second failed autosave, which adds no box.
TEST(AutosaveFailureNested, AMonthInsideTheBoxAddsNoSecondBox) {
    GameSession game(kSeed + 1);
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    std::vector<int> depths;
    hl::SetBoxHandler([&](const hl::BoxInfo&) {
        depths.push_back(hl::OpenBoxes());
        if (hl::OpenBoxes() == 1) hl::Advance(20000);
        return plat::kIdOk;
    });
    game.StartSpectatorGame();
    ASSERT_TRUE(game.RunMonth());
    const std::string good = SlotBytes(1);
    BlockSlotFile(1, "b");
    const int32_t turns = command.GetTurnCount();
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(depths, (std::vector<int>{1}));
    EXPECT_EQ(command.GetTurnCount(), turns + 2);
    EXPECT_EQ(app.GetMode(), GameMode::Command);
    EXPECT_EQ(hl::OpenBoxes(), 0);
    EXPECT_TRUE(WorldHolds(app, "after the nested month"));
    UnblockSlotFile(1, "b");
    EXPECT_TRUE(SlotBytes(1) == good);
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(command.GetTurnCount(), turns + 3);
    EXPECT_TRUE(command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 1));
}

// A lasting failure (DATAFILE is a file, so the folder is missing): with the box left
// open for many months, never more than one box is open, and it names the cause.
TEST(AutosaveFailureLasting, NeverMoreThanOneBoxOpen) {
    GameSession game(kSeed + 2);
    StrategyScene& command = game.Command();
    std::vector<int> depths;
    std::vector<std::string> texts;
    hl::SetBoxHandler([&](const hl::BoxInfo& box) {
        depths.push_back(hl::OpenBoxes());
        texts.push_back(box.text);
        if (hl::OpenBoxes() == 1) hl::Advance(25000);
        return plat::kIdOk;
    });
    std::filesystem::remove_all("DATAFILE");
    std::ofstream("DATAFILE") << "not a folder";
    game.StartSpectatorGame();
    const int32_t turns = command.GetTurnCount();
    for (int month = 0; month < 2; ++month) ASSERT_TRUE(game.RunMonth());
    EXPECT_GE(command.GetTurnCount(), turns + 3) << "a month ran inside the box";
    ASSERT_FALSE(depths.empty());
    for (int d : depths) EXPECT_EQ(d, 1);
    EXPECT_LE(depths.size(), 2u);
    EXPECT_EQ(FirstLine(texts[0]), kErrorBox);
    EXPECT_NE(texts[0].find("DATAFILE/datafile1"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(SaveFailure::CauseOf(ENOTDIR)), std::string::npos) << texts[0];
    EXPECT_EQ(hl::OpenBoxes(), 0);
}

// A failure that lasts over months writes its stderr line every month. A full disk
// or a folder in the way is shown in a box every month, as any failed save is; a
// marker that cannot be removed is shown once, and again only after a save went through.
TEST(AutosaveFailureLasting, ABoxEachMonthButOnceForAStuckMarker) {
    struct Lasting {
        std::string blocked;  // a folder with something in it stands here
        std::string failedFile;
        size_t boxesOverThreeMonths;
    };
    const Lasting cases[] = {
        {SlotFile(1, "c") + ".tmp", SlotFile(1, "c"), 3},
        {"DATAFILE/datafile1.journal", "DATAFILE/datafile1.journal", 1},
    };
    for (const Lasting& c : cases) {
        SCOPED_TRACE(c.blocked);
        const auto block = [&] {
            std::filesystem::create_directory(c.blocked);
            std::ofstream(std::filesystem::path(c.blocked) / "keep") << "x";
        };
        GameSession game(kSeed + 3);
        std::vector<std::string> texts;
        hl::SetBoxHandler([&](const hl::BoxInfo& box) {
            texts.push_back(box.text);
            return plat::kIdOk;
        });
        game.StartSpectatorGame();
        ASSERT_TRUE(game.RunMonth());
        block();
        ::testing::internal::CaptureStderr();
        for (int month = 0; month < 3; ++month) ASSERT_TRUE(game.RunMonth());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(texts.size(), c.boxesOverThreeMonths);
        const std::string line = "save failed: " + c.failedFile + ": Is a directory\n";
        size_t lines = 0;
        for (size_t at = 0; (at = err.find(line, at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, 3u) << err;
        std::filesystem::remove_all(c.blocked);
        ASSERT_TRUE(game.RunMonth());
        EXPECT_EQ(texts.size(), c.boxesOverThreeMonths);
        block();
        ASSERT_TRUE(game.RunMonth());
        EXPECT_EQ(texts.size(), c.boxesOverThreeMonths + 1);
        std::filesystem::remove_all(c.blocked);
    }
}

// The cause in words, from the errno of the failed call.
TEST(AutosaveFailureText, SaysTheCause) {
    struct Cause {
        int error;
        const char* words;
    };
    const Cause causes[] = {{ENOSPC, "ディスクがいっぱいです。"},
                            {EROFS, "フォルダが読み取り専用です。"},
                            {EACCES, "フォルダが読み取り専用です。"},
                            {ENOENT, "フォルダがありません。"},
                            {ENOTDIR, "DATAFILE がフォルダではなくファイルです。"}};
    for (const Cause& c : causes) {
        const SaveFailure f{"DATAFILE/datafile1k.dat", c.error};
        EXPECT_EQ(f.Text(), kErrorBox + "\nDATAFILE/datafile1k.dat に保存できません。\n" + c.words);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, AutosaveFailure,
                         ::testing::Values(Case{"k"}, Case{"b"}, Case{"c"}, Case{"t"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.kind) + "File";
                         });

}  // namespace
}  // namespace game_test

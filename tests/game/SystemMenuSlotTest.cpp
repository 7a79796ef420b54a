// Saving and loading through the command phase's system menu while a game
// runs: a slot saved, the world changed, the slot loaded back; damaged slots
// leave the running game as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"
#include "tests/support/FileBytes.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 1550000000;
const std::string kErrorBox = "エラー！！";
constexpr Point kSystemRow = MenuRow(4);  // main menu → system menu
constexpr Point kLoadRow = MenuRow(0);    // system menu → load list
constexpr Point kSaveRow = MenuRow(1);    // system menu → save list

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using filebytes::GetInt;
using filebytes::PutInt;

void CopySlot(int from, int to) {
    for (const char* kind : kSlotKinds) {
        WriteBytes(SlotFile(to, kind), ReadBytes(SlotFile(from, kind)));
    }
}

// The running game as its own save would write it: the three world files and
// the calendar and turn state of the command scene.
struct Fingerprint {
    std::string k, b, c;
    int32_t month, turnCount, turnIndex, turnTick, actingIndex, actingId;
    bool operator==(const Fingerprint&) const = default;
};

// The whole 840x480 client area.
std::vector<uint32_t> Client() {
    std::vector<uint32_t> out;
    for (int y = 0; y < 480; ++y) {
        const uint32_t* row = hl::Pixels() + static_cast<ptrdiff_t>(y) * hl::PixelStride();
        out.insert(out.end(), row, row + 840);
    }
    return out;
}

class SystemMenuSlots : public ::testing::Test {
protected:
    SystemMenuSlots() : game(kSeed) {
        hl::SetBoxHandler([this](const hl::BoxInfo& box) {
            boxes.push_back(box.text);
            return plat::kIdOk;
        });
    }

    Fingerprint Take() {
        GameApp& app = game.App();
        StrategyScene& s = game.Command();
        EXPECT_TRUE(s.SaveSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 2));
        return {ReadBytes(SlotFile(2, "k")),
                ReadBytes(SlotFile(2, "b")),
                ReadBytes(SlotFile(2, "c")),
                s.GetMonth(),
                s.GetTurnCount(),
                s.GetTurnIndex(),
                s.GetTurnTick(),
                s.GetActingCountryIndex(),
                s.GetActingCountryId()};
    }

    void OpenSystemMenu() {
        game.Click(kSystemRow);
        ASSERT_EQ(game.Command().GetMenuState(), MenuState::System);
        ASSERT_FALSE(hl::TimerPeriod(1).has_value());
    }
    void BackToMainMenu() {
        while (game.Command().GetMenuState() != MenuState::Main) {
            const int32_t before = game.Command().GetMenuState();
            game.RightClick(kNowhere);
            ASSERT_NE(game.Command().GetMenuState(), before);
        }
        ASSERT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
    }

    GameSession game;
    std::vector<std::string> boxes;
};

TEST_F(SystemMenuSlots, ASavedSlotComesBackAndDamagedSlotsChangeNothing) {
    GameApp& app = game.App();
    StrategyScene& command = game.Command();
    game.StartSpectatorGame();
    ASSERT_TRUE(game.RunMonth());

    // The autosave loaded through the menu, so the world has been through a load.
    OpenSystemMenu();
    game.Click(kLoadRow);
    ASSERT_EQ(command.GetMenuState(), MenuState::LoadList);
    game.Click(kSlotRow[0]);
    ASSERT_EQ(command.GetMenuState(), MenuState::System);
    EXPECT_TRUE(boxes.empty());

    // Saved into slot 3 from the save list.
    game.Click(kSaveRow);
    ASSERT_EQ(command.GetMenuState(), MenuState::SaveList);
    game.Click(kSlotRow[2]);
    EXPECT_EQ(command.GetMenuState(), MenuState::System);
    ASSERT_TRUE(SlotFilesExist(3));
    EXPECT_TRUE(boxes.empty());
    const std::vector<uint32_t> savedFrame = Client();
    const Fingerprint saved = Take();
    const std::string savedState = ReadBytes(SlotFile(3, "t"));
    ASSERT_EQ(savedState.size(), 212u);
    EXPECT_EQ(GetInt(savedState, 76), MenuState::SaveList);
    EXPECT_TRUE(ReadBytes(SlotFile(3, "c")) == saved.c);

    // The game goes on; a month later the world is another.
    BackToMainMenu();
    ASSERT_TRUE(game.RunMonth());
    ASSERT_TRUE(game.RunMonth());
    const Fingerprint later = Take();
    ASSERT_FALSE(later == saved);

    // Slot 3 loaded from the load list gives the saved world back.
    OpenSystemMenu();
    game.Click(kLoadRow);
    game.Click(kSlotRow[2]);
    EXPECT_EQ(command.GetMenuState(), MenuState::System);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Client() == savedFrame) << "the loaded game is drawn otherwise than the saved one";
    const Fingerprint loaded = Take();
    EXPECT_TRUE(loaded == saved);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    EXPECT_TRUE(WorldHolds(app, "slot 3 loaded"));

    // Damaged copies of slot 3 in slot 4: each is refused, the game stays.
    struct Damage {
        const char* what;
        const char* kind;
        void (*apply)(std::string&);
        int errorBoxes;  // 0: the load list does not even try
    };
    const Damage damages[] = {
        {"c file cut inside a record", "c", [](std::string& f) { f.resize(f.size() - 100); }, 1},
        {"k file with count -1", "k", [](std::string& f) { PutInt(f, 0, -1); }, 1},
        {"t file of 211 bytes", "t", [](std::string& f) { f.resize(211); }, 1},
        {"b file with a city of sentiment 0", "b", [](std::string& f) { PutInt(f, 4 + 40, 0); }, 1},
        {"c file with an unknown name", "c", [](std::string& f) { PutInt(f, 4, 0x7FFFFFF0); }, 1},
        {"c file empty", "c", [](std::string& f) { f.clear(); }, 1},
        {"c file missing", "c", nullptr, 0},
    };
    const Fingerprint before = Take();
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        CopySlot(3, 4);
        const std::string path = SlotFile(4, d.kind);
        if (d.apply != nullptr) {
            std::string bytes = ReadBytes(path);
            d.apply(bytes);
            WriteBytes(path, bytes);
        } else {
            std::filesystem::remove(path);
        }
        boxes.clear();
        game.Click(kLoadRow);
        ASSERT_EQ(command.GetMenuState(), MenuState::LoadList);
        const std::vector<uint32_t> listFrame = Client();
        game.Click(kSlotRow[3]);
        EXPECT_TRUE(Client() == listFrame) << "the refused load changed the screen";
        EXPECT_EQ(command.GetMenuState(), MenuState::LoadList);
        EXPECT_EQ(boxes, std::vector<std::string>(static_cast<size_t>(d.errorBoxes), kErrorBox));
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(app.GetMode(), GameMode::Command);
        game.RightClick(kNowhere);  // back to the system menu
        ASSERT_EQ(command.GetMenuState(), MenuState::System);
    }

    // The loaded game runs on.
    BackToMainMenu();
    ASSERT_TRUE(game.RunMonth());
    EXPECT_EQ(command.GetTurnCount(), saved.turnCount + 1);
    EXPECT_TRUE(WorldHolds(app, "a month after the load"));
}

}  // namespace
}  // namespace game_test

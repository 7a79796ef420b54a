// A game that is loaded from its own autosave after every month, through the
// system menu, plays on exactly as the same game never reloaded: a slot keeps
// everything that decides the play.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"

namespace game_test {
namespace {

constexpr int kMonths = kSanitizedBuild ? 6 : 24;

constexpr size_t kCharacterRecord = 684;
constexpr size_t kSkillRecord = 64;

// The character file with the fields that a load does not restore cleared:
// reserve points A and D, the pursuit target, the reserve text and stat block,
// three reserve values, the creation flag, and the save-image half of the
// debuff copy (which holds the caster's skill image, zero after a load until
// the next save).
std::string WithoutUnrestoredFields(std::string c) {
    static const size_t kRanges[][2] = {{24, 8},  {72, 16}, {96, 4},  {260, 160},
                                        {424, 8}, {460, 4}, {472, 8}, {548, 64}};
    if (c.size() < 4) return c;
    int32_t count = 0;
    std::memcpy(&count, c.data(), 4);
    size_t at = 4;
    for (int32_t i = 0; i < count && at + kCharacterRecord + 4 <= c.size(); ++i) {
        for (const auto& r : kRanges) std::memset(&c[at + r[0]], 0, r[1]);
        at += kCharacterRecord;
        int32_t skills = 0;
        std::memcpy(&skills, &c[at], 4);
        at += 4 + kSkillRecord * static_cast<size_t>(skills);
    }
    return c;
}

// The autosave as it decides the play: the state file without the mouse
// positions of the last clicks and without its digest of the other files, the countries, the cities
// and the characters.
std::string Autosave() {
    std::string t = WithoutDigest(ReadBytes(SlotFile(1, "t")));
    if (t.size() >= 24) std::memset(t.data(), 0, 24);
    return t + '|' + ReadBytes(SlotFile(1, "k")) + '|' + ReadBytes(SlotFile(1, "b")) + '|' +
           WithoutUnrestoredFields(ReadBytes(SlotFile(1, "c")));
}

// Through the system menu: saves to slot 3 and, when reload is set, loads it
// back. The system menu stays open.
void SaveToSlotThree(GameSession& game, bool reload) {
    game.Click(MenuRow(4));
    game.Click(MenuRow(1));
    game.Click(kSlotRow[2]);
    if (reload) {
        game.Click(MenuRow(0));
        game.Click(kSlotRow[2]);
    }
}

// Mid-phase: after the third turn of every command phase the game is saved
// to slot 3 through the system menu and, when reload is set, loaded back.
std::vector<std::string> PlayMidPhase(bool reload) {
    std::vector<std::string> saves;
    GameSession game(1310000000);
    game.StartSpectatorGame();
    for (int month = 1; month <= kMonths; ++month) {
        if (game.TickUntil([&] { return game.Command().GetTurnIndex() == 3; }, 200) < 0) {
            ADD_FAILURE() << "month " << month << " never reached its fourth turn";
            break;
        }
        SaveToSlotThree(game, reload);
        EXPECT_EQ(game.Command().GetMenuState(), MenuState::System);
        game.RightClick(kNowhere);
        if (!game.RunMonth() || game.App().GetMode() != GameMode::Command) {
            ADD_FAILURE() << "month " << month << " did not close";
            break;
        }
        saves.push_back(Autosave());
    }
    return saves;
}

// The player's game: in every player's turn the game is saved to slot 3 and,
// when reload is set, loaded back; then the turn is ended at once.
std::vector<std::string> PlayPlayersTurns(bool reload) {
    std::vector<std::string> saves;
    GameSession game(1320000000);
    game.Click(kTitleNewGame);
    game.Click(kTitleNext);
    game.Click(kTitleNext);
    game.Click(kTitleDecide);
    for (int month = 1; month <= kMonths; ++month) {
        if (game.TickUntil([&] { return game.Command().IsPlayerTurn() == 1; }, 200) < 0) {
            ADD_FAILURE() << "month " << month << " has no player's turn";
            break;
        }
        SaveToSlotThree(game, reload);
        game.RightClick(kNowhere);
        game.Click(MenuRow(5));  // end of the phase: the box says Yes
        EXPECT_EQ(game.Command().IsPlayerTurn(), 0);
        if (!game.RunMonth() || game.App().GetMode() != GameMode::Command) {
            ADD_FAILURE() << "month " << month << " did not close";
            break;
        }
        saves.push_back(Autosave());
    }
    return saves;
}

std::vector<std::string> Play(bool reload) {
    std::vector<std::string> saves;
    GameSession game(1300000000);
    game.StartSpectatorGame();
    for (int month = 1; month <= kMonths; ++month) {
        if (!game.RunMonth() || game.App().GetMode() != GameMode::Command) {
            ADD_FAILURE() << "month " << month << " did not close";
            break;
        }
        saves.push_back(Autosave());
        if (reload) {
            game.Click(MenuRow(4));   // system menu
            game.Click(MenuRow(0));   // load list
            game.Click(kSlotRow[0]);  // slot 1
            EXPECT_EQ(game.Command().GetMenuState(), MenuState::System);
            game.RightClick(kNowhere);  // main menu, the timer runs again
            EXPECT_EQ(hl::TimerPeriod(1), std::optional<uint32_t>(100));
            EXPECT_TRUE(hl::Boxes().empty());
        }
    }
    return saves;
}

void ExpectTheSamePlay(const std::vector<std::string>& straight,
                       const std::vector<std::string>& reloaded) {
    ASSERT_EQ(straight.size(), static_cast<size_t>(kMonths));
    ASSERT_EQ(reloaded.size(), straight.size());
    for (size_t m = 0; m < straight.size(); ++m) {
        ASSERT_TRUE(reloaded[m] == straight[m]) << "the games part in month " << m + 1;
    }
}

TEST(ReloadedGame, PlaysOnAsTheGameThatWasNeverReloaded) {
    ExpectTheSamePlay(Play(false), Play(true));
}

TEST(ReloadedGame, LoadedInTheMiddleOfACommandPhasePlaysOnTheSame) {
    ExpectTheSamePlay(PlayMidPhase(false), PlayMidPhase(true));
}

TEST(ReloadedGame, LoadedInThePlayersTurnPlaysOnTheSame) {
    ExpectTheSamePlay(PlayPlayersTurns(false), PlayPlayersTurns(true));
}

}  // namespace
}  // namespace game_test

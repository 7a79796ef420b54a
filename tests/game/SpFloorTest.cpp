// A character's SP can fall as low as its dearest technique, buff and debuff take it
// together: a slot that holds exactly that loads, one point lower is refused, and the
// floor follows the character's own skills, not a fixed number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/GameSession.h"
#include "tests/support/FileBytes.h"
#include "world/CharacterRecord.h"
#include "world/SkillRecord.h"

namespace game_test {
namespace {

using filebytes::GetInt;
using filebytes::PutInt;

constexpr int64_t kSeed = 1700000000;

struct Character {
    size_t record;  // offset of the record in the c file
    size_t block;   // offset of its skill block
    int32_t floor;  // minus its dearest technique, buff and debuff
};

// The characters of a c file with their skill blocks.
std::vector<Character> CharactersOf(const std::string& c) {
    std::vector<Character> out;
    size_t at = 4;
    for (int32_t i = 0; i < GetInt(c, 0); ++i) {
        Character ch{at, at + CharacterRecord::kSize, 0};
        const int32_t skills = GetInt(c, ch.block);
        int32_t dearest[3] = {0, 0, 0};
        for (int32_t j = 0; j < skills; ++j) {
            const size_t s = ch.block + 4 + SkillRecord::kSize * static_cast<size_t>(j);
            const int32_t kind = GetInt(c, s + SkillRecord::kKind);
            if (kind >= 0 && kind < 3)
                dearest[kind] = std::max(dearest[kind], GetInt(c, s + SkillRecord::kSpCost));
        }
        ch.floor = -(dearest[0] + dearest[1] + dearest[2]);
        out.push_back(ch);
        at = ch.block + 4 + SkillRecord::kSize * static_cast<size_t>(skills);
    }
    return out;
}

TEST(SpFloor, FollowsTheCharactersOwnSkills) {
    GameSession game(kSeed, false);
    game.StartSpectatorGame();
    ASSERT_TRUE(game.RunMonth());
    Files real = ReadSlot(1);
    real[0] = WithoutDigest(real[0]);  // the table, not the digest, decides
    const std::vector<Character> people = CharactersOf(real[3]);
    ASSERT_FALSE(people.empty());
    // The dearest-skilled character and one with the cheapest skills: their floors differ.
    const auto [cheapest, dearest] = std::minmax_element(
        people.begin(), people.end(),
        [](const Character& a, const Character& b) { return a.floor > b.floor; });
    ASSERT_LT(dearest->floor, cheapest->floor);

    struct Case {
        const char* what;
        const Character* who;
        int32_t sp;
        bool loads;
    };
    const Case cases[] = {
        {"dearest at its floor", &*dearest, dearest->floor, true},
        {"dearest below its floor", &*dearest, dearest->floor - 1, false},
        {"cheapest at its floor", &*cheapest, cheapest->floor, true},
        {"cheapest at the dearest's floor", &*cheapest, dearest->floor, false},
        {"dearest at 0", &*dearest, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files files = real;
        PutInt(files[3], c.who->record + CharacterRecord::kStats + 24, c.sp);
        WriteSlot(2, files);
        EXPECT_EQ(static_cast<bool>(Loads(2, c.what)), c.loads);
    }
}

}  // namespace
}  // namespace game_test

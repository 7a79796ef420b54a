// A real autosave with one value made hostile at a time: every byte of the t file
// and a sample of the k, b and c fields, each set to a few hostile values. Each
// mutated slot is either refused (the error box, the running game untouched) or,
// loaded through the title, plays three months with the turn count moving on
// every month. Mutations that load into a game seen before play only once.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/GameTimer.h"
#include "save/SaveFailure.h"
#include "save/SlotDigest.h"
#include "tests/game/GameSession.h"
#include "tests/support/FileBytes.h"

namespace game_test {
namespace {

constexpr int64_t kSeed = 1700000000;
constexpr int kShards = 8;
constexpr int kMonthsPlayed = 3;
// The sanitizer build samples every third field of the k, b and c files.
constexpr int kFieldStride = kSanitizedBuild ? 3 : 1;

using filebytes::GetInt;
using filebytes::PutInt;

// Slot 1 after two months of a watched game.
const Files& RealSlot() {
    static const Files files = [] {
        GameSession game(kSeed, false);
        game.StartSpectatorGame();
        for (int m = 0; m < 2; ++m) EXPECT_TRUE(game.RunMonth());
        return ReadSlot(1);
    }();
    return files;
}

struct Mutation {
    int file;  // 0 t, 1 k, 2 b, 3 c
    size_t offset;
    int size;  // 1 or 4
    int32_t value;
    std::string What() const {
        return std::string(kSlotKinds[file]) + "@" + std::to_string(offset) + "=" +
               std::to_string(value);
    }
};

const int32_t kByteValues[] = {0, 1, 2, 0x7F, 0x80, 0xFF};
const int32_t kIntValues[] = {0, 1, 2, -1, 0xFF, INT_MIN, INT_MAX};

void AddInts(std::vector<Mutation>& out, int file, size_t at) {
    for (int32_t v : kIntValues) out.push_back({file, at, 4, v});
}

// The byte offsets of the records of a list file (count first) with the skill
// blocks of a c file stepped over.
std::vector<size_t> RecordStarts(const std::string& bytes, size_t recordSize, bool skills) {
    std::vector<size_t> starts;
    const int32_t n = GetInt(bytes, 0);
    size_t at = 4;
    for (int32_t i = 0; i < n && at + recordSize <= bytes.size(); ++i) {
        starts.push_back(at);
        at += recordSize;
        if (skills) at += 4 + 64 * static_cast<size_t>(GetInt(bytes, at));
    }
    return starts;
}

std::vector<Mutation> AllMutations() {
    const Files& slot = RealSlot();
    std::vector<Mutation> out;
    // t: every byte, and every 4-byte field.
    for (size_t at = 0; at < slot[0].size(); ++at)
        for (int32_t v : kByteValues) out.push_back({0, at, 1, v});
    for (size_t at = 0; at + 4 <= slot[0].size(); at += 4) AddInts(out, 0, at);
    // k, b, c: the count, then every 4-byte field once, spread over the records.
    const size_t sizes[4] = {0, 240, 76, 684};
    for (int file = 1; file <= 3; ++file) {
        AddInts(out, file, 0);
        const std::vector<size_t> starts =
            RecordStarts(slot[static_cast<size_t>(file)], sizes[file], file == 3);
        if (starts.empty()) continue;
        int field = 0;
        for (size_t off = 0; off + 4 <= sizes[file]; off += 4, ++field) {
            if (field % kFieldStride != 0) continue;
            AddInts(out, file, starts[static_cast<size_t>(field) % starts.size()] + off);
        }
        for (size_t b :
             {static_cast<size_t>(72), static_cast<size_t>(73)})  // the two flags of a city
            if (file == 2)
                for (int32_t v : kByteValues) out.push_back({2, starts[0] + b, 1, v});
    }
    // c: a skill block's count and every field of a learned skill.
    const std::vector<size_t> people = RecordStarts(slot[3], 684, true);
    for (size_t p : people) {
        const size_t block = p + 684;
        if (GetInt(slot[3], block) < 1) continue;
        AddInts(out, 3, block);
        for (size_t off = 0; off < 64; off += 4) AddInts(out, 3, block + 4 + off);
        break;
    }
    return out;
}

Files Apply(const Mutation& m) {
    Files files = RealSlot();
    std::string& f = files[static_cast<size_t>(m.file)];
    if (m.size == 1) f[m.offset] = static_cast<char>(m.value);
    else PutInt(f, m.offset, m.value);
    // Lists changed under an intact t file carry no digest, as older saves: the
    // table, not the digest, has to refuse them.
    if (m.file != 0)
        for (size_t i = 0; i < SlotDigest::kSize; ++i) files[0][SlotDigest::kOffset + i] = 0;
    return files;
}

// What decides the play from here: the game saved again, without the digest and
// the mouse positions of the last clicks.
std::string Fingerprint(GameApp& app) {
    SaveFailure failure;
    EXPECT_TRUE(app.GetCommandScene().SaveSlotQuietly(app.GetCharacters(), app.GetCountries(),
                                                      app.GetCities(), 3, failure));
    Files f = ReadSlot(3);
    f[0] = WithoutDigest(f[0]);
    std::fill(f[0].begin(), f[0].begin() + 24, '\0');
    return f[0] + '|' + f[1] + '|' + f[2] + '|' + f[3];
}

class SlotMutation : public ::testing::TestWithParam<int> {};

TEST_P(SlotMutation, RefusedOrPlaysThreeMonths) {
    // Thousands of saves: on a memory file system where there is one.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    const Files& real = RealSlot();
    ASSERT_EQ(real[0].size(), 212u);
    const std::vector<Mutation> all = AllMutations();
    std::vector<Mutation> mine;
    for (size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i % kShards) == GetParam()) mine.push_back(all[i]);

    int refused = 0, played = 0, repeated = 0, endings = 0;
    std::set<std::string> seen;
    auto session = std::make_unique<GameSession>(kSeed, false);
    auto reopen = [&] {
        session.reset();
        session = std::make_unique<GameSession>(kSeed, false);
        WriteSlot(2, real);
        ASSERT_TRUE(LoadFromTitle(*session));
        GameApp& app = session->App();
        // The state every refused load must leave as it is.
        ASSERT_TRUE(session->Command().LoadSlot(app.GetCharacters(), app.GetCountries(),
                                                app.GetCities(), 2));
    };
    reopen();
    std::string untouched = Fingerprint(session->App());
    for (const Mutation& m : mine) {
        SCOPED_TRACE(m.What());
        GameApp& app = session->App();
        StrategyScene& command = session->Command();
        const Files files = Apply(m);
        WriteSlot(2, files);
        const size_t boxesBefore = hl::Boxes().size();
        if (!command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 2)) {
            ++refused;
            ASSERT_GT(hl::Boxes().size(), boxesBefore);
            EXPECT_EQ(hl::Boxes().back().text, "エラー！！");
            ASSERT_TRUE(Fingerprint(app) == untouched) << "a refused slot changed the game";
            continue;
        }
        const std::string print = Fingerprint(app);
        WriteSlot(2, real);
        ASSERT_TRUE(command.LoadSlot(app.GetCharacters(), app.GetCountries(), app.GetCities(), 2));
        if (!seen.insert(print).second) {
            ++repeated;
            continue;
        }
        // A new game: load it through the title and play it.
        session.reset();
        {
            GameSession game(kSeed, false);
            WriteSlot(2, files);
            ASSERT_TRUE(LoadFromTitle(game)) << "the title refused what the menu loaded";
            bool ended = false;
            for (int month = 0; month < kMonthsPlayed && !ended; ++month)
                ASSERT_TRUE(PlayMonth(game, ended))
                    << "month " << month + 1 << " did not close: mode " << game.App().GetMode()
                    << ", menu " << game.Command().GetMenuState() << ", turn index "
                    << game.Command().GetTurnIndex() << ", turn tick "
                    << game.Command().GetTurnTick() << ", player's turn "
                    << static_cast<int>(game.Command().IsPlayerTurn()) << ", timer "
                    << hl::TimerPeriod(plat::kGameTimerId).value_or(0);
            endings += ended;
            EXPECT_EQ(hl::OpenBoxes(), 0);
        }
        ++played;
        reopen();
        untouched = Fingerprint(session->App());
    }
    RecordProperty("refused", refused);
    RecordProperty("played", played);
    std::printf("shard %d: %zu mutations, %d refused, %d played (%d to the ending), %d repeats\n",
                GetParam(), mine.size(), refused, played, endings, repeated);
}

INSTANTIATE_TEST_SUITE_P(Shards, SlotMutation, ::testing::Range(0, kShards));

}  // namespace
}  // namespace game_test

/*
 * Saves a small world to numbered slots, reads the raw files and loads them back, to pin down the
 * byte layout, the round trip and the refusal of bad slots. A slot is four files: t holds the
 * scene's state, k, b and c hold countries, cities and characters, and t also carries a digest of
 * the other three. Two refusal tests save slot 2, change the live game, save that to slot 3, try
 * the load and then save slot 4; equal slots 3 and 4 prove that the failed load changed nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "save/SlotDigest.h"
#include "save/SlotFiles.h"
#include "tests/scenes/command/CommandTestWorld.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempGameDir.h"

using namespace cmdtest;

namespace {

using filebytes::PutInt;

struct Slots : ::testing::Test {
    void SetUp() override {
        hwnd = OpenWindow();
        // Discards boxes raised before the test starts, so that a later check for an empty list or
        // a count sees only the test's own.
        TakeBoxes();
        scene->Reset();
        BuildWorld(w);
        SetSceneState();
    }
    // Static and purely additive: it appends to whatever lists it is given, so a caller that wants
    // the same world again must pass an empty World. The second argument of AddCountry is 0 for
    // the player's country and 1 for a computer one, which makes country 1 the player's. The turn
    // orders 1 and 0 form a permutation, which a load insists on.
    static void BuildWorld(World& world) {
        world.AddCountry(1, 0, 5000, 12, 2, 0, 1, 0).SetTurnOrder(1);
        world.AddCountry(2, 1, 3000, 10, 1, 2, 2, 1).SetTurnOrder(0);
        world.AddCity(14, 1, 80);
        world.AddCity(13, 2, 70);
        // Owner 100 matches no listed country yet loads without complaint, unlike owner 7 in the
        // damage table. Country 11 of the two mercenaries below is accepted in the same way.
        world.AddCity(7, 100, 85);
        Character& king = world.AddCharacter(1, 1114, 723, 1, Rank::King,
                                             Stats("アシュトン", 6, 201, 190, 30, 20, 0));
        // Only the two counts are set here; the hit rate stays 0 until a load recomputes it as 3 x
        // 100 / 7 = 42.
        king.stats.SetAttackCount(7);
        king.stats.SetHitCount(3);
        world.AddCharacter(2, 1114, 723, 1, Rank::Retainer,
                           Stats("クリフ", 4, 150, 150, 25, 15, 40));
        world.AddCharacter(3, 800, 910, 2, Rank::King, Stats("クロード", 5, 180, 180, 28, 20, 0));
        world.AddCharacter(40, -100, -100, 11, Rank::Mercenary,
                           Stats("傭兵", 2, 90, 90, 15, 10, 30));
        world.AddCharacter(15, -100, -100, 11, Rank::Mercenary,
                           Stats("民間兵", 1, 80, 80, 12, 8, 20));
    }
    // The values have to agree with BuildWorld or the slot would not load: turn index 1 is the
    // turn order of country 1, which sits at list index 0, has id 1 and is the player's, as the
    // player-turn flag requires.
    void SetSceneState() {
        scene->SetMonth(5);
        scene->SetTurnCount(17);
        scene->SetMenuState(MenuState::System);
        scene->SetActingCountryIndex(0);
        scene->SetTurnIndex(1);
        scene->SetTurnTick(0);
        scene->SetActingCountryId(1);
        scene->SetPlayerTurn(1);
        scene->SetEndingPending(1);
        scene->SetOwnCityCount(1);
        scene->SetOwnCityArrows(ArrowState::Single);
        scene->SetSpeed(2);
        scene->SetMusicOff(1);
    }
    bool Save(int slot) { return scene->SaveSlot(w.characters, w.countries, w.cities, slot); }
    bool Load(int slot) { return scene->LoadSlot(w.characters, w.countries, w.cities, slot); }
    // Changes the live game away from what a slot holds.
    void ChangeWorld() {
        // Touches something in each of the four files: funds in k, a city's owner in b, two
        // characters in c and the scene's fields in t. Speed and music are changed too, although
        // no slot stores them, so that tests can see a load leave them alone.
        w.countries.At(0)->SetFunds(1);
        w.cities.At(2)->SetOwner(1);
        w.characters.At(3)->JoinCountry(1114, 723, 1);
        w.characters.At(0)->stats.SetHp(5);
        scene->SetMonth(9);
        scene->SetTurnCount(3);
        scene->SetMenuState(MenuState::Main);
        scene->SetTurnIndex(0);
        scene->SetTurnTick(7);
        scene->SetPlayerTurn(0);
        scene->SetEndingPending(0);
        scene->SetActingCountryId(2);
        scene->SetSpeed(1);
        scene->SetMusicOff(0);
    }

    // Declared first, so it is created before the scene and the world and destroyed after them.
    TempGameDir dir;
    plat::WindowHandle hwnd = nullptr;
    std::unique_ptr<StrategyScene> scene = std::make_unique<StrategyScene>();
    World w;
};

TEST_F(Slots, StateFileLayout) {
    ASSERT_TRUE(Save(2));
    EXPECT_TRUE(TakeBoxes().empty());
    const std::vector<uint8_t> t = ReadData("datafile2t.dat");
    ASSERT_EQ(t.size(), 212u);
    StateRecord r;
    // The copy writes as many bytes as the file had, so the size assertion above must come first
    // to keep it within the record.
    std::copy(t.begin(), t.end(), r.Data());
    EXPECT_EQ(r.GetInt(196), 5);
    EXPECT_EQ(r.GetInt(200), 17);
    EXPECT_EQ(r.GetInt(76), MenuState::System);
    EXPECT_EQ(r.GetInt(60), 1);
    EXPECT_EQ(r.GetInt(64), 0);
    EXPECT_EQ(r.GetInt(80), 1);
    EXPECT_EQ(r.GetInt(28), 1);
    EXPECT_EQ(r.GetInt(84), ArrowState::Single);
    EXPECT_EQ(t[92], 1);
    EXPECT_EQ(t[204], 1);
    EXPECT_EQ(t[196], 5);  // little-endian
    // Reserved bytes must be written as 0, since any stray content would make two saves of the
    // same game differ.
    for (size_t i = 40; i < 56; ++i) EXPECT_EQ(t[i], 0) << i;
    // Bytes 96-103 hold the digest of the k, b and c files; the rest stays 0.
    for (size_t i = 95; i < 196; ++i) {
        // Starts at 95, the gap after the flag bytes 92 to 94, and steps over the eight digest
        // bytes.
        if (i < 96 || i >= 104) {
            EXPECT_EQ(t[i], 0) << i;
        }
    }
    const auto slot = ReadSlot(2);
    // The digest covers entries 1 to 3 of the slot, which are k, b and c. The t file at entry 0 is
    // left out because the digest is stored inside it.
    EXPECT_EQ(SlotDigest::Get(t.data()), SlotDigest::Of(slot[1], slot[2], slot[3]));
    for (size_t i = 205; i < 208; ++i) EXPECT_EQ(t[i], 0) << i;
    EXPECT_TRUE(SlotFiles::IsSlotComplete(2));
    EXPECT_FALSE(SlotFiles::IsSlotComplete(3));
}

// Each save's digest is its own: nothing of an earlier save's is left for a later
// slot or state file to write.
TEST_F(Slots, ReservedBytesAfterASaveHoldOnlyThatSavesDigest) {
    ASSERT_TRUE(Save(2));
    w.countries.At(0)->SetFunds(1234);  // slot 3 holds other lists
    ASSERT_TRUE(Save(3));
    scene->CommitRecord();
    ASSERT_TRUE(scene->SaveStateFile("datafile4t.dat"));
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        const auto files = ReadSlot(slot);
        const std::vector<uint8_t>& t = files[0];
        ASSERT_EQ(t.size(), 212u);
        EXPECT_EQ(SlotDigest::Get(t.data()), SlotDigest::Of(files[1], files[2], files[3]));
        for (size_t i = 95; i < 196; ++i) {
            if (i < SlotDigest::kOffset || i >= SlotDigest::kOffset + SlotDigest::kSize) {
                EXPECT_EQ(t[i], 0) << i;
            }
        }
    }
    const std::vector<uint8_t> state = ReadData("datafile4t.dat");
    ASSERT_EQ(state.size(), 212u);
    // Unlike a slot's t file, a state file saved on its own has no lists to cover, so even the
    // digest bytes are 0 here, although two slot saves have just filled in theirs.
    for (size_t i = 95; i < 196; ++i) EXPECT_EQ(state[i], 0) << i;
    // Slot 3 is loaded before slot 2 so that each load has to bring back its own funds, 1234 and
    // then 5000, rather than keep what was live.
    EXPECT_TRUE(Load(3));
    EXPECT_EQ(w.countries.At(0)->GetFunds(), 1234);
    EXPECT_TRUE(Load(2));
    EXPECT_EQ(w.countries.At(0)->GetFunds(), 5000);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Slots, EveryStateFieldAtItsOffset) {
    // One row per stored field. The same table builds the input file, checks the loaded scene and
    // builds the expected output, so a new field needs only a new row.
    struct Field {
        size_t offset;
        bool byte;
        int32_t value;
        // Null where the scene is not asked for the value; such a field is still checked by the
        // byte comparison at the end.
        std::function<int32_t()> get;
    };
    StrategyScene& s = *scene;
    const Field fields[] = {
        {0, false, 101, [&] { return s.GetScreen().pointerX; }},
        {4, false, -102, [&] { return s.GetScreen().pointerY; }},
        {8, false, 103, [&] { return s.GetScreen().clickX; }},
        {12, false, 104, [&] { return s.GetScreen().clickY; }},
        {16, false, 105, [&] { return s.GetScreen().rightClickX; }},
        {20, false, 106, [&] { return s.GetScreen().rightClickY; }},
        {24, false, 2, [&] { return s.GetOwnCityIndex(); }},
        {28, false, 3, [&] { return s.GetOwnCityCount(); }},
        {32, false, 1, [&] { return s.GetScreen().choiceIndex; }},
        {36, false, 4, [&] { return s.GetScreen().choiceCount; }},
        {56, false, 5, [&] { return s.GetActingCountryIndex(); }},
        {60, false, 4, [&] { return s.GetTurnIndex(); }},
        {64, false, 7, [&] { return s.GetTurnTick(); }},
        {68, false, -1, nullptr},          // diplomacy target
        {72, false, 0x01020304, nullptr},  // spare state
        {76, false, MenuState::System, [&] { return s.GetMenuState(); }},
        {80, false, 6, [&] { return s.GetActingCountryId(); }},
        {84, false, ArrowState::Last, [&] { return s.GetOwnCityArrows(); }},
        {88, false, ArrowState::Both, [&] { return s.GetScreen().choiceArrows; }},
        {92, true, 1, [&] { return static_cast<int32_t>(s.IsPlayerTurn()); }},
        {93, true, 1, [&] { return static_cast<int32_t>(s.GetScreen().stepFlag); }},
        {94, true, 1, nullptr},  // diplomacy step
        {196, false, 11, [&] { return s.GetMonth(); }},
        {200, false, 123456, [&] { return s.GetTurnCount(); }},
        {204, true, 1, [&] { return static_cast<int32_t>(s.IsEndingPending()); }},
        {208, false, 77, [&] { return s.GetSurvivorTurns(); }},
    };
    std::vector<uint8_t> bytes(212, 0x5A);  // reserved bytes: ignored on reading
    std::vector<uint8_t> expected(212, 0);  // and written as 0
    for (const Field& f : fields) {
        if (f.byte) {
            // Writes a single byte, so the neighbouring reserved bytes keep their 0x5A in the
            // input and their 0 in the expected output.
            bytes[f.offset] = expected[f.offset] = static_cast<uint8_t>(f.value);
        } else {
            PutInt(bytes, f.offset, f.value);
            PutInt(expected, f.offset, f.value);
        }
    }
    ASSERT_TRUE(WriteData("datafile4t.dat", bytes));
    // Reads the state alone, with no lists to check it against. Turn index 4 and acting index 5
    // therefore pass here, while a slot load refuses such values in a world of two countries.
    ASSERT_TRUE(scene->LoadStateFile("datafile4t.dat"));
    for (const Field& f : fields) {
        if (f.get) {
            EXPECT_EQ(f.get(), f.value) << "offset " << f.offset;
        }
    }
    EXPECT_EQ(scene->GetSpeed(), 2);  // not part of the file
    EXPECT_EQ(scene->IsMusicOff(), 1);
    // Carries the loaded values into the record that SaveStateFile writes. The result goes to
    // another file name, so the comparison cannot succeed by rereading the input.
    scene->CommitRecord();
    ASSERT_TRUE(scene->SaveStateFile("datafile3t.dat"));
    EXPECT_EQ(ReadData("datafile3t.dat"), expected);
}

TEST_F(Slots, RoundTrip) {
    ASSERT_TRUE(Save(2));
    const auto saved = ReadSlot(2);
    ChangeWorld();
    ASSERT_TRUE(Load(2));
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(scene->GetMonth(), 5);
    EXPECT_EQ(scene->GetTurnCount(), 17);
    EXPECT_EQ(scene->GetMenuState(), MenuState::System);
    EXPECT_EQ(scene->GetActingCountryIndex(), 0);
    EXPECT_EQ(scene->GetTurnIndex(), 1);
    EXPECT_EQ(scene->GetTurnTick(), 0);
    EXPECT_EQ(scene->GetActingCountryId(), 1);
    EXPECT_EQ(scene->IsPlayerTurn(), 1);
    EXPECT_EQ(scene->IsEndingPending(), 1);
    // Speed 1 and music 0 are what ChangeWorld set; the values at the time of the save were 2 and
    // 1.
    EXPECT_EQ(scene->GetSpeed(), 1);  // the settings stay
    EXPECT_EQ(scene->IsMusicOff(), 0);
    EXPECT_EQ(w.countries.At(0)->GetFunds(), 5000);
    EXPECT_EQ(w.cities.At(2)->GetOwner(), 100);
    EXPECT_EQ(w.characters.At(3)->GetCountry(), 11);
    EXPECT_EQ(w.characters.At(0)->stats.GetHp(), 190);
    EXPECT_EQ(w.characters.At(0)->stats.GetHitRate(), 42);  // 3 x 100 / 7, recomputed
    // Saving the loaded game again gives the same t, k and b files (the c file's
    // records keep a few fields that a load does not restore).
    ASSERT_TRUE(Save(3));
    // Index 0 is t and 3 is c, so the loop compares just k and b byte for byte; t is compared
    // below without its digest, and c by size alone.
    const auto again = ReadSlot(3);
    for (int i = 1; i < 3; ++i) EXPECT_EQ(again[i], saved[i]) << kSlotKinds[i];
    // The t files differ only in the digest, which covers the c file.
    auto withoutDigest = [](std::vector<uint8_t> t) {
        std::fill(t.begin() + 96, t.begin() + 104, 0);
        return t;
    };
    EXPECT_EQ(withoutDigest(again[0]), withoutDigest(saved[0]));
    EXPECT_EQ(again[3].size(), saved[3].size());
}

TEST_F(Slots, LoadClearsAlliances) {
    ASSERT_TRUE(Save(2));
    ASSERT_TRUE(Load(2));
    // The alliance is made after the save, so a load that merely left relations alone would keep
    // it and fail the check.
    w.countries.At(0)->SetAllied(2);
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(w.countries.At(0)->GetRelation(2), 0);
}

// One way to spoil a slot: a label for the failure trace, the letter of the file to alter, the
// edit made to its bytes and the number of error boxes the load must show.
struct Damage {
    const char* what;
    char kind;
    std::function<void(std::vector<uint8_t>&)> change;
    int boxes;
};

TEST_F(Slots, DamagedSlotIsRefusedAndNothingChanges) {
    // A list file opens with a 4-byte record count, hence the 4. Offsets added to c0 count from
    // the start of the first record.
    const size_t c0 = 4;  // the first record of a list file
    // Many cases sit just outside a limit. With two countries, acting index 2 is the first past
    // the end; sentiment 0 and 101 lie on either side of 1 to 100; a count of 6 exceeds the five
    // characters saved. Setting the first country's turn order to 0 repeats the second country's
    // 0, so the orders are no longer a permutation.
    const Damage cases[] = {
        {"t of 211 bytes", 't', [](auto& b) { b.resize(211); }, 1},
        {"empty t", 't', [](auto& b) { b.clear(); }, 1},
        {"turn tick 11", 't', [](auto& b) { PutInt(b, 64, 11); }, 1},
        {"turn tick negative", 't', [](auto& b) { PutInt(b, 64, INT32_MIN); }, 1},
        {"turn index past the countries", 't', [](auto& b) { PutInt(b, 60, 3); }, 1},
        {"acting index past the countries", 't', [](auto& b) { PutInt(b, 56, 2); }, 1},
        {"player turn of a computer country", 't', [](auto& b) { PutInt(b, 80, 2); }, 1},
        {"k cut short", 'k', [](auto& b) { b.resize(b.size() - 1); }, 1},
        {"k count -1", 'k', [](auto& b) { PutInt(b, 0, -1); }, 1},
        {"turn orders not a permutation", 'k', [&](auto& b) { PutInt(b, c0 + 232, 0); }, 1},
        {"sentiment 0", 'b', [&](auto& b) { PutInt(b, c0 + 40, 0); }, 1},
        {"sentiment 101", 'b', [&](auto& b) { PutInt(b, c0 + 40, 101); }, 1},
        {"c count too large", 'c', [](auto& b) { PutInt(b, 0, 6); }, 1},
        {"character of no country", 'c', [&](auto& b) { PutInt(b, c0 + 444, 5); }, 1},
        {"move step 0", 'c', [&](auto& b) { PutInt(b, c0 + 100 + 44, 0); }, 1},
        {"player turn 2", 't', [](auto& b) { b[92] = 2; }, 1},
        {"step flag 255", 't', [](auto& b) { b[93] = 255; }, 1},
        {"ending pending 2", 't', [](auto& b) { b[204] = 2; }, 1},
        {"month 13", 't', [](auto& b) { PutInt(b, 196, 13); }, 1},
        {"no such menu state", 't', [](auto& b) { PutInt(b, 76, 5); }, 1},
        {"acting country of no country", 't', [](auto& b) { PutInt(b, 80, 9); }, 1},
        {"mini-map x INT_MIN", 'b', [&](auto& b) { PutInt(b, c0 + 60, INT32_MIN); }, 1},
        {"city owner of no country", 'b', [&](auto& b) { PutInt(b, c0 + 68, 7); }, 1},
        {"riot mark 2", 'b', [&](auto& b) { b[c0 + 73] = 2; }, 1},
        {"field state 8", 'c', [&](auto& b) { PutInt(b, c0 + 448, 8); }, 1},
        {"technique index past the skills", 'c',
         [&](auto& b) {
             // The three writes work together: the character is in the middle of a technique
             // attack, but with 0 techniques learned no technique index can be valid.
             b[c0 + 492] = 1;         // attacking
             PutInt(b, c0 + 520, 1);  // technique attack
             PutInt(b, c0 + 504, 0);  // no techniques learned
         },
         1},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        World live;
        BuildWorld(live);
        // Emptied first because BuildWorld only appends; otherwise each case would add the same
        // countries, cities and characters to those of the case before.
        w = World();
        BuildWorld(w);
        SetSceneState();
        // Slot 2 is saved before ChangeWorld and slot 3 after it, so slot 2 holds month 5 while
        // the live game and slot 3 hold month 9.
        ASSERT_TRUE(Save(2));
        ChangeWorld();
        ASSERT_TRUE(Save(3));  // the live game before the load
        std::vector<uint8_t> bytes = ReadData(SlotFileOf(2, d.kind));
        d.change(bytes);
        ASSERT_TRUE(WriteData(SlotFileOf(2, d.kind), bytes));
        // An altered k, b or c no longer matches the digest and would be refused for that alone.
        // The t file is outside the digest, so its cases reach the range checks as they are.
        if (d.kind != 't') {
            // Without the digest, as an older save: the range table has to refuse it.
            std::vector<uint8_t> t = ReadData(SlotFileOf(2, 't'));
            std::fill(t.begin() + 96, t.begin() + 104, 0);
            ASSERT_TRUE(WriteData(SlotFileOf(2, 't'), t));
        }
        TakeBoxes();
        EXPECT_FALSE(Load(2));
        EXPECT_EQ(CountErrorBoxes(TakeBoxes()), d.boxes);
        ASSERT_TRUE(Save(4));
        EXPECT_EQ(ReadSlot(4), ReadSlot(3));
        // Speed is not stored in a slot, so comparing slots 3 and 4 cannot vouch for it.
        EXPECT_EQ(scene->GetSpeed(), 1);
        EXPECT_EQ(scene->GetMonth(), 9);
    }
}

TEST_F(Slots, MissingFilesShowOneBoxEach) {
    ASSERT_TRUE(Save(2));
    ChangeWorld();
    ASSERT_TRUE(Save(3));
    std::filesystem::remove("DATAFILE/datafile2k.dat");
    std::filesystem::remove("DATAFILE/datafile2c.dat");
    TakeBoxes();
    EXPECT_FALSE(SlotFiles::IsSlotComplete(2));
    EXPECT_FALSE(Load(2));
    // One box for each of the two missing files: the load does not stop at the first one it fails
    // to find.
    EXPECT_EQ(CountErrorBoxes(TakeBoxes()), 2);
    ASSERT_TRUE(Save(4));
    EXPECT_EQ(ReadSlot(4), ReadSlot(3));
}

TEST_F(Slots, SaveCutShortKeepsThePreviousSlot) {
    ASSERT_TRUE(Save(2));
    const auto before = ReadSlot(2);
    ChangeWorld();
    // A directory already holds the name of c's temporary, so that name cannot be opened as a file
    // and the save fails partway.
    std::filesystem::create_directory(
        "DATAFILE/datafile2c.dat.tmp");  // the c file cannot be written
    // Starts as true so that the check below passes only if the box handler ran and found the
    // temporaries gone.
    bool temporariesLeftAtBox = true;
    int boxes = 0;
    plat::headless::SetBoxHandler([&](const plat::headless::BoxInfo& box) {
        ++boxes;
        EXPECT_EQ(box.text, "エラー！！");
        EXPECT_EQ(box.caption, "");
        EXPECT_FALSE(box.owned);
        // Looked at while the box is up, which shows that the clean-up comes before the message.
        // The c temporary is left out because the test's own directory has that name.
        temporariesLeftAtBox = std::filesystem::exists("DATAFILE/datafile2t.dat.tmp") ||
                               std::filesystem::exists("DATAFILE/datafile2k.dat.tmp") ||
                               std::filesystem::exists("DATAFILE/datafile2b.dat.tmp");
        return plat::kIdOk;
    });
    EXPECT_FALSE(Save(2));
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(temporariesLeftAtBox);
    EXPECT_EQ(ReadSlot(2), before);
    std::filesystem::remove_all("DATAFILE/datafile2c.dat.tmp");
    OpenWindow();
    ASSERT_TRUE(Load(2));
    EXPECT_EQ(scene->GetMonth(), 5);
    EXPECT_EQ(w.countries.At(0)->GetFunds(), 5000);
}

TEST_F(Slots, SaveCreatesTheFolder) {
    std::filesystem::remove_all("DATAFILE");
    EXPECT_TRUE(Save(1));
    EXPECT_TRUE(SlotFiles::IsSlotComplete(1));
}

TEST_F(Slots, SlotNumbersOutsideOneToFour) {
    EXPECT_FALSE(Save(5));
    EXPECT_FALSE(Save(0));
    EXPECT_TRUE(TakeBoxes().empty());
    // Throws if the folder does not exist, so this also shows that the refused saves left it in
    // place.
    EXPECT_TRUE(std::filesystem::is_empty("DATAFILE"));
    // A load of slot 0 reads nothing but recomputes the rates and clears the alliances.
    w.countries.At(0)->SetAllied(2);
    EXPECT_EQ(w.characters.At(0)->stats.GetHitRate(), 0);
    EXPECT_FALSE(Load(0));
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(w.characters.At(0)->stats.GetHitRate(), 42);
    EXPECT_EQ(w.countries.At(0)->GetRelation(2), 0);
    EXPECT_EQ(scene->GetMonth(), 5);
}

// One byte short of the 212 a state file needs. Both readers must refuse it, as LoadStateFile must
// a file that does not exist, and month 9 from ChangeWorld has to survive.
TEST_F(Slots, StateFileOfTwoHundredElevenBytesChangesNothing) {
    ASSERT_TRUE(Save(2));
    std::vector<uint8_t> t = ReadData("datafile2t.dat");
    t.resize(211);
    WriteData("datafile2t.dat", t);
    ChangeWorld();
    EXPECT_FALSE(scene->LoadStateFile("datafile2t.dat"));
    EXPECT_FALSE(scene->LoadPreviewStateFile("datafile2t.dat"));
    EXPECT_FALSE(scene->LoadStateFile("datafile9t.dat"));
    EXPECT_EQ(scene->GetMonth(), 9);
}

TEST_F(Slots, PreviewNeedsTheWholeSlot) {
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    std::filesystem::remove("DATAFILE/datafile2c.dat");
    EXPECT_TRUE(scene->LoadPreviewSlot(1));
    EXPECT_FALSE(scene->LoadPreviewSlot(2));
    EXPECT_FALSE(scene->LoadPreviewSlot(3));
    // Succeeds although slot 2 lacks its c file, because this call reads the t file alone;
    // LoadPreviewSlot above wants all four.
    EXPECT_TRUE(scene->LoadPreviewStateFile("datafile2t.dat"));
    EXPECT_TRUE(TakeBoxes().empty());  // previews show no boxes
}

}  // namespace

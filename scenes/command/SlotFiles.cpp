// Save slots: the names and the four files of a slot.
#include "scenes/command/SlotFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "save/SaveFile.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// Maps a save slot to its four files and writes, reads and checks them. Saving puts everything
// into temporary files and replaces the slot's files only when all four were written. Loading
// reads straight into the caller's objects and then checks the values against each other. Both
// record results per file in a `failed` array; saving shows the error boxes itself, while loading
// leaves that to its caller.
constexpr char kKinds[4] = {'t', 'k', 'b', 'c'};
// These values index kKinds, SlotNames::file and every `failed` array, so their order must match
// kKinds.
enum FileIndex { kT = 0, kK = 1, kB = 2, kC = 3 };

void ShowErrorBox() { plat::MessageBoxA(nullptr, "エラー！！", "", plat::kMbOk); }

struct SlotNames {
    std::string file[4];
};

// Fails only for a slot outside 1..4, as the kinds come from kKinds.
bool MakeSlotNames(int32_t slot, SlotNames& out) {
    for (int i = 0; i < 4; ++i) {
        char name[16];
        if (!SlotFiles::SlotFileName(slot, kKinds[i], name)) return false;
        out.file[i] = name;
    }
    return true;
}

// Value checks across the four files of a slot; marks the file each failure
// belongs to. Files that did not read are not checked further.
void CheckSlotValues(const StateRecord& record, const CountryList& countries,
                     const CityList& cities, const CharacterList& characters, bool failed[4]) {
    const int32_t n = countries.GetCount();
    if (!failed[kK]) {
        // Turn orders: a permutation of 0..n-1.
        std::vector<bool> seen(static_cast<size_t>(n), false);
        for (int32_t i = 0; i < n && !failed[kK]; ++i) {
            // Values in range without a repeat make a permutation. For n = 3, the orders 0, 2, 2
            // fail at the third country. The range is tested first because the order indexes
            // `seen`.
            const int32_t order = countries.At(i)->GetTurnOrder();
            if (order < 0 || order >= n || seen[static_cast<size_t>(order)]) failed[kK] = true;
            else seen[static_cast<size_t>(order)] = true;
        }
    }
    // The state file is checked against the country list, so both must have been read and the turn
    // orders accepted.
    if (!failed[kT] && !failed[kK]) {
        const int32_t turnIndex = record.GetInt(StateRecord::kTurnIndex);
        const int32_t actingIndex = record.GetInt(StateRecord::kActingIndex);
        const int32_t turnTick = record.GetInt(StateRecord::kTurnTick);
        // An index equal to n is allowed here, but not during a player's turn, which needs a
        // country at that position.
        if (turnIndex < 0 || turnIndex > n) failed[kT] = true;
        if (n > 0 && (actingIndex < 0 || actingIndex >= n)) failed[kT] = true;
        if (turnTick < 0 || turnTick > 10) failed[kT] = true;
        if (record.GetByte(StateRecord::kPlayerTurn) == 1) {
            const Country* acting =
                countries.FindById(record.GetInt(StateRecord::kActingCountryId));
            // In a player's turn the acting country must exist and have controller 0.
            if (!acting || acting->GetController() != 0 || turnIndex >= n) failed[kT] = true;
        }
    }
    if (!failed[kB]) {
        for (int32_t i = 0; i < cities.GetCount(); ++i) {
            const int32_t s = cities.At(i)->GetSentiment();
            if (s < 1 || s > 100) failed[kB] = true;
        }
    }
    if (!failed[kC]) {
        for (int32_t i = 0; i < characters.GetCount(); ++i) {
            const Character* c = characters.At(i);
            const int32_t country = c->GetCountry();
            // Skipped when the country file failed, or the character file would be blamed for
            // countries that were not loaded.
            if (country != Character::kNoCountry && !failed[kK] && !countries.FindById(country)) failed[kC] = true;
            if (c->stats.GetMoveStep() < 1) failed[kC] = true;
            // The technique index is held to the character's own skills only while such an attack
            // runs; at other times its value does not matter. The buff index below follows the
            // same rule.
            if (c->IsAttacking() && c->GetAttackKind() == 1) {
                const int32_t t = c->GetTechniqueIndex();
                if (t < 0 || t >= c->skills.CountOfKind(SkillKind::Technique)) failed[kC] = true;
            }
            if (c->IsBuffActive()) {
                const int32_t b = c->GetBuffSkillIndex();
                if (b < 0 || b >= c->skills.CountOfKind(SkillKind::SelfBuff)) failed[kC] = true;
            }
        }
    }
}

}  // namespace

bool SlotFiles::SlotFileName(int32_t slot, char kind, char* out) {
    if (slot < 1 || slot > 4) return false;
    if (kind != 't' && kind != 'k' && kind != 'b' && kind != 'c') return false;
    // Slot 2 and kind 'k' give "datafile2k.dat", 14 characters and the terminator, so `out` needs
    // room for the 16 bytes passed here.
    std::snprintf(out, 16, "datafile%d%c.dat", static_cast<int>(slot), kind);
    return true;
}

// Tests only that all four files open, not what they contain.
bool SlotFiles::IsSlotComplete(int32_t slot) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    for (const std::string& name : names.file)
        if (!SaveFile::Opens(name.c_str())) return false;
    return true;
}

bool SlotFiles::WriteSlot(int32_t slot, const StateRecord& record, CharacterList& characters,
                          CountryList& countries, CityList& cities) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    std::error_code ec;
    // With an error code passed, a failure to create the directory is not thrown.
    std::filesystem::create_directories("DATAFILE", ec);

    // Every file to its temporary first; nothing is shown until the file work is done.
    bool failed[4] = {false, false, false, false};
    failed[kT] = !record.WriteTemporary(names.file[kT].c_str());
    // The entries commit their records before their list is written, here and for the cities and
    // characters below.
    for (int32_t i = 0; i < countries.GetCount(); ++i) countries.At(i)->CommitRecord();
    failed[kK] = !countries.SaveTemporary(names.file[kK].c_str());
    for (int32_t i = 0; i < cities.GetCount(); ++i) cities.At(i)->CommitRecord();
    failed[kB] = !cities.SaveTemporary(names.file[kB].c_str());
    for (int32_t i = 0; i < characters.GetCount(); ++i) characters.At(i)->CommitRecord();
    failed[kC] = !characters.SaveTemporary(names.file[kC].c_str());

    bool ok = !failed[kT] && !failed[kK] && !failed[kB] && !failed[kC];
    if (ok) {
        // Over the slot: the lists first, the state file last.
        for (int i : {kK, kB, kC, kT}) {
            // Reached only when all four temporaries were written. The first failure stops the
            // loop, so the state file is never replaced after a list has failed.
            if (!SaveFile::Replace(names.file[i].c_str())) {
                failed[i] = true;
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        for (const std::string& name : names.file) SaveFile::Discard(name.c_str());
    }
    // After a success no flag is set and no box appears.
    ShowErrors(failed);
    return ok;
}

// All four files are tried even after a failure, so `failed` tells about each one. The caller's
// objects may already be changed when this returns false. For a bad slot number `failed` is left
// as it was.
bool SlotFiles::ReadSlot(int32_t slot, StateRecord& record, CountryList& countries,
                         CityList& cities, CharacterList& characters, bool failed[4]) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    failed[kT] = !record.ReadFile(names.file[kT].c_str());
    failed[kK] = !countries.Load(names.file[kK].c_str());
    failed[kB] = !cities.Load(names.file[kB].c_str());
    failed[kC] = !characters.Load(names.file[kC].c_str());
    // Can only add failures to those of the loads, so it must run after them and before the result
    // is formed.
    CheckSlotValues(record, countries, cities, characters, failed);
    return !failed[kT] && !failed[kK] && !failed[kB] && !failed[kC];
}

// Shows one box for each failed file, up to four with the same text.
void SlotFiles::ShowErrors(const bool failed[4]) {
    for (int i = 0; i < 4; ++i)
        if (failed[i]) ShowErrorBox();
}

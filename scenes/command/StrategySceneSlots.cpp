// Save slots: the t file of the scene state and the four files of a slot.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "save/SaveFailure.h"
#include "save/SaveFile.h"
#include "save/SlotDigest.h"
#include "save/SlotJournal.h"
#include "scenes/command/SlotRangeCheck.h"
#include "scenes/command/StrategyScene.h"

namespace {

constexpr char kKinds[4] = {'t', 'k', 'b', 'c'};
enum FileIndex { kT = 0, kK = 1, kB = 2, kC = 3 };

void ShowErrorBox() { plat::MessageBoxA(nullptr, "エラー！！", "", plat::kMbOk); }

struct SlotNames {
    std::string file[4];
};

bool MakeSlotNames(int32_t slot, SlotNames& out) {
    for (int i = 0; i < 4; ++i) {
        char name[16];
        if (!StrategyScene::SlotFileName(slot, kKinds[i], name)) return false;
        out.file[i] = name;
    }
    return true;
}

// Reads the slot's four files into the temporaries and checks them.
bool ReadSlot(int32_t slot, StateRecord& record, CountryList& countries, CityList& cities,
              CharacterList& characters, bool failed[4]) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    SlotJournal::Recover();
    failed[kT] = !record.ReadFile(names.file[kT].c_str());
    failed[kK] = !countries.Load(names.file[kK].c_str());
    failed[kB] = !cities.Load(names.file[kB].c_str());
    failed[kC] = !characters.Load(names.file[kC].c_str());
    SlotRangeCheck::Check(record, countries, cities, characters, failed);
    if (!failed[kT] && !failed[kK] && !failed[kB] && !failed[kC]) {
        // A slot whose t file carries a digest must hold the k, b and c files it was saved with.
        const uint64_t expected = SlotDigest::Get(record.Data());
        uint64_t actual = 0;
        if (expected != 0 && (!SlotDigest::OfFiles(names.file[kK].c_str(), names.file[kB].c_str(),
                                                   names.file[kC].c_str(), actual) ||
                              actual != expected))
            failed[kT] = true;
    }
    return !failed[kT] && !failed[kK] && !failed[kB] && !failed[kC];
}

}  // namespace

bool StrategyScene::SlotFileName(int32_t slot, char kind, char* out) {
    if (slot < 1 || slot > 4) return false;
    if (kind != 't' && kind != 'k' && kind != 'b' && kind != 'c') return false;
    std::snprintf(out, 16, "datafile%d%c.dat", static_cast<int>(slot), kind);
    return true;
}

bool StrategyScene::IsSlotComplete(int32_t slot) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    SlotJournal::Recover();
    for (const std::string& name : names.file)
        if (!SaveFile::Opens(name.c_str())) return false;
    return true;
}

void StrategyScene::CommitRecord() {
    StateRecord& r = stateRecord;
    r.SetInt(StateRecord::kPointerX, pointerX);
    r.SetInt(StateRecord::kPointerY, pointerY);
    r.SetInt(StateRecord::kClickX, clickX);
    r.SetInt(StateRecord::kClickY, clickY);
    r.SetInt(StateRecord::kRightClickX, rightClickX);
    r.SetInt(StateRecord::kRightClickY, rightClickY);
    r.SetInt(StateRecord::kOwnCityIndex, ownCityIndex);
    r.SetInt(StateRecord::kOwnCityCount, ownCityCount);
    r.SetInt(StateRecord::kChoiceIndex, choiceIndex);
    r.SetInt(StateRecord::kChoiceCount, choiceCount);
    r.SetInt(StateRecord::kActingIndex, actingIndex);
    r.SetInt(StateRecord::kTurnIndex, turnIndex);
    r.SetInt(StateRecord::kTurnTick, turnTick);
    r.SetInt(StateRecord::kDiplomacyTarget, diplomacyTarget);
    r.SetInt(StateRecord::kSpareState, spareState);
    r.SetInt(StateRecord::kMenuState, menuState);
    r.SetInt(StateRecord::kActingCountryId, actingCountryId);
    r.SetInt(StateRecord::kOwnCityArrows, ownCityArrows);
    r.SetInt(StateRecord::kChoiceArrows, choiceArrows);
    r.SetByte(StateRecord::kPlayerTurn, playerTurn);
    r.SetByte(StateRecord::kStepFlag, stepFlag);
    r.SetByte(StateRecord::kDiplomacyStep, diplomacyStep);
    r.SetInt(StateRecord::kMonth, month);
    r.SetInt(StateRecord::kTurnCount, turnCount);
    r.SetByte(StateRecord::kEndingPending, endingPending);
    r.SetInt(StateRecord::kSurvivorTurns, survivorTurns);
}

bool StrategyScene::ApplyStateRecord(const StateRecord& r) {
    pointerX = r.GetInt(StateRecord::kPointerX);
    pointerY = r.GetInt(StateRecord::kPointerY);
    clickX = r.GetInt(StateRecord::kClickX);
    clickY = r.GetInt(StateRecord::kClickY);
    rightClickX = r.GetInt(StateRecord::kRightClickX);
    rightClickY = r.GetInt(StateRecord::kRightClickY);
    ownCityIndex = r.GetInt(StateRecord::kOwnCityIndex);
    ownCityCount = r.GetInt(StateRecord::kOwnCityCount);
    choiceIndex = r.GetInt(StateRecord::kChoiceIndex);
    choiceCount = r.GetInt(StateRecord::kChoiceCount);
    actingIndex = r.GetInt(StateRecord::kActingIndex);
    turnIndex = r.GetInt(StateRecord::kTurnIndex);
    turnTick = r.GetInt(StateRecord::kTurnTick);
    diplomacyTarget = r.GetInt(StateRecord::kDiplomacyTarget);
    spareState = r.GetInt(StateRecord::kSpareState);
    menuState = r.GetInt(StateRecord::kMenuState);
    actingCountryId = r.GetInt(StateRecord::kActingCountryId);
    ownCityArrows = r.GetInt(StateRecord::kOwnCityArrows);
    choiceArrows = r.GetInt(StateRecord::kChoiceArrows);
    playerTurn = r.GetByte(StateRecord::kPlayerTurn);
    stepFlag = r.GetByte(StateRecord::kStepFlag);
    diplomacyStep = r.GetByte(StateRecord::kDiplomacyStep);
    month = r.GetInt(StateRecord::kMonth);
    turnCount = r.GetInt(StateRecord::kTurnCount);
    endingPending = r.GetByte(StateRecord::kEndingPending);
    survivorTurns = r.GetInt(StateRecord::kSurvivorTurns);
    return true;
}

bool StrategyScene::SaveStateFile(const char* fileName) { return stateRecord.WriteFile(fileName); }

bool StrategyScene::LoadStateFile(const char* fileName) {
    StateRecord record;
    if (!record.ReadFile(fileName)) return false;
    return ApplyStateRecord(record);
}

bool StrategyScene::LoadPreviewStateFile(const char* fileName) {
    StateRecord record;
    if (!record.ReadFile(fileName)) return false;
    previewRecord.CopyFieldsFrom(record);
    return true;
}

bool StrategyScene::SaveSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t slot) {
    SaveFailure failure;
    bool failed[4] = {false, false, false, false};
    const bool ok = WriteSlot(characters, countries, cities, slot, failed, failure);
    for (bool f : failed)
        if (f) ShowErrorBox();
    return ok;
}

bool StrategyScene::SaveSlotQuietly(CharacterList& characters, CountryList& countries,
                                    CityList& cities, int32_t slot, SaveFailure& failure) {
    bool failed[4] = {false, false, false, false};
    return WriteSlot(characters, countries, cities, slot, failed, failure);
}

bool StrategyScene::WriteSlot(CharacterList& characters, CountryList& countries,
                              CityList& cities, int32_t slot, bool failed[4],
                              SaveFailure& failure) {
    SlotNames names;
    if (!MakeSlotNames(slot, names)) return false;
    std::error_code ec;
    std::filesystem::create_directories("DATAFILE", ec);
    auto note = [&](int i) {
        failed[i] = true;
        if (failure.file.empty()) {
            failure.file = SaveFile::PathOf(names.file[i].c_str());
            failure.error = errno;
        }
    };

    // Every file to its temporary first; nothing is shown until the file work is done.
    // The t file comes last, with the digest of the other three.
    CommitRecord();
    for (int32_t i = 0; i < countries.GetCount(); ++i) countries.At(i)->CommitRecord();
    errno = 0;
    if (!countries.SaveTemporary(names.file[kK].c_str())) note(kK);
    for (int32_t i = 0; i < cities.GetCount(); ++i) cities.At(i)->CommitRecord();
    errno = 0;
    if (!cities.SaveTemporary(names.file[kB].c_str())) note(kB);
    for (int32_t i = 0; i < characters.GetCount(); ++i) characters.At(i)->CommitRecord();
    errno = 0;
    if (!characters.SaveTemporary(names.file[kC].c_str())) note(kC);
    uint64_t digest = 0;
    if (!failed[kK] && !failed[kB] && !failed[kC]) {
        const std::string k = names.file[kK] + ".tmp", b = names.file[kB] + ".tmp",
                          c = names.file[kC] + ".tmp";
        SlotDigest::OfFiles(k.c_str(), b.c_str(), c.c_str(), digest);
    }
    SlotDigest::Put(stateRecord.Data(), digest);
    errno = 0;
    if (!stateRecord.WriteTemporary(names.file[kT].c_str())) note(kT);

    if (failed[kT] || failed[kK] || failed[kB] || failed[kC]) {
        for (const std::string& name : names.file) SaveFile::Discard(name.c_str());
        return false;
    }
    // A commit that fails after its first rename keeps its marker and temporaries, so
    // that the recovery before the next read finishes it.
    errno = 0;
    if (SlotJournal::Commit(slot, {names.file[kK], names.file[kB], names.file[kC],
                                   names.file[kT]}))
        return true;
    note(kT);
    return false;
}

bool StrategyScene::LoadSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t slot) {
    bool loaded = false;
    if (slot >= 1 && slot <= 4) {
        StateRecord record;
        CountryList newCountries;
        CityList newCities;
        CharacterList newCharacters;
        bool failed[4] = {false, false, false, false};
        loaded = ReadSlot(slot, record, newCountries, newCities, newCharacters, failed);
        if (!loaded) {
            for (bool f : failed)
                if (f) ShowErrorBox();
            return false;
        }
        ApplyStateRecord(record);
        countries.Swap(newCountries);
        cities.Swap(newCities);
        characters.Swap(newCharacters);
    }
    for (int32_t i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        c->stats.UpdateHitRate();
        c->stats.UpdateCriticalRate();
        c->stats.UpdateEvasionRate();
        c->stats.UpdateGuardRate();
    }
    for (int32_t i = 0; i < countries.GetCount(); ++i) countries.At(i)->ClearRelations();
    return loaded;
}

bool StrategyScene::LoadPreviewSlot(int32_t slot) {
    StateRecord record;
    CountryList newCountries;
    CityList newCities;
    CharacterList newCharacters;
    bool failed[4] = {false, false, false, false};
    const bool ok = ReadSlot(slot, record, newCountries, newCities, newCharacters, failed);
    if (!ok) {
        previewRecord.Clear();
        previewCountries.Clear();
        previewCities.Clear();
        previewCharacters.Clear();
        return false;
    }
    previewRecord.CopyFieldsFrom(record);
    previewCountries.Swap(newCountries);
    previewCities.Swap(newCities);
    previewCharacters.Swap(newCharacters);
    return true;
}

// Save slots: the t file of the scene state, and a slot saved from or loaded into the game.
#include "platform/Platform.h"
#include "save/SlotFiles.h"
#include "save/SlotJournal.h"
#include "scenes/command/StrategyScene.h"
#include "world/Character.h"
#include "world/Country.h"

namespace {

// One "エラー！！" box per failed file.
void ShowSlotErrors(const bool failed[4]) {
    for (int i = 0; i < 4; ++i)
        if (failed[i]) plat::MessageBoxA(nullptr, "エラー！！", "", plat::kMbOk);
}

}  // namespace

// Copies the live fields into stateRecord, the only thing the save paths write out.
// ApplyStateRecord is its mirror: a field added to one must be added to the other under the same
// key and with the same Int or Byte accessor, or it is lost on the way through a save.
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

// Overwrites the live fields only; stateRecord keeps its old contents until the next CommitRecord.
// The result is always true, so a false from LoadStateFile means that the file could not be read.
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

// Writes stateRecord as it stands. Live fields changed since the last CommitRecord are not in the
// file, so that call has to come first.
bool StrategyScene::SaveStateFile(const char* fileName) { return stateRecord.WriteFile(fileName); }

// Reads into a local record first, so a failed read leaves every live field as it was.
bool StrategyScene::LoadStateFile(const char* fileName) {
    StateRecord record;
    if (!record.ReadFile(fileName)) return false;
    return ApplyStateRecord(record);
}

// Fills previewRecord alone; the running scene's fields and stateRecord are not touched.
bool StrategyScene::LoadPreviewStateFile(const char* fileName) {
    StateRecord record;
    if (!record.ReadFile(fileName)) return false;
    previewRecord.CopyFieldsFrom(record);
    return true;
}

// The interactive save: shows a box for each entry of failed that is set, and drops the failure
// details once WriteSlot has logged them. A slot number out of range returns false with no box,
// because failed is still all false.
bool StrategyScene::SaveSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t slot) {
    bool failed[4] = {false, false, false, false};
    SaveFailure failure;
    const bool ok = WriteSlot(characters, countries, cities, slot, failed, failure);
    ShowSlotErrors(failed);
    return ok;
}

// The same save without boxes. The caller learns the reason through failure, which stays as passed
// in when the slot number is out of range.
bool StrategyScene::SaveSlotQuietly(CharacterList& characters, CountryList& countries,
                                    CityList& cities, int32_t slot, SaveFailure& failure) {
    bool failed[4] = {false, false, false, false};
    return WriteSlot(characters, countries, cities, slot, failed, failure);
}

bool StrategyScene::WriteSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                              int32_t slot, bool failed[4], SaveFailure& failure) {
    // Checked before CommitRecord, so a bad slot number changes neither stateRecord nor any file,
    // and nothing is logged.
    if (!SlotFiles::IsSlot(slot)) return false;
    // Without this the slot would get the scene values of the previous commit next to the current
    // characters, countries and cities.
    CommitRecord();
    if (SlotFiles::WriteSlot(slot, stateRecord, characters, countries, cities, failed, failure))
        return true;
    failure.Log();
    return false;
}

// There are two ways to fail. A slot that does not read shows its boxes and returns at once, while
// a number out of range reads nothing, still runs the two loops below on the lists passed in, and
// then returns false.
bool StrategyScene::LoadSlot(CharacterList& characters, CountryList& countries, CityList& cities,
                             int32_t slot) {
    bool loaded = false;
    if (SlotFiles::IsSlot(slot)) {
        // Has to come before the read, so that the slot is read as recovery leaves it.
        SlotJournal::Recover();
        StateRecord record;
        bool failed[4] = {false, false, false, false};
        // The lists go in as countries, cities, characters here, but as characters, countries,
        // cities in SlotFiles::WriteSlot.
        loaded = SlotFiles::ReadSlotInto(slot, record, countries, cities, characters, failed);
        if (!loaded) {
            ShowSlotErrors(failed);
            return false;
        }
        // Reached only after the whole slot has read, so the live scene fields never come from a
        // slot that failed.
        ApplyStateRecord(record);
    }
    // The four rates are worked out again from the stats just loaded, so they agree with those
    // stats whatever the slot held.
    for (int32_t i = 0; i < characters.GetCount(); ++i) {
        Character* c = characters.At(i);
        c->stats.UpdateHitRate();
        c->stats.UpdateCriticalRate();
        c->stats.UpdateEvasionRate();
        c->stats.UpdateGuardRate();
    }
    // Relations do not survive a load: each country starts again with them cleared.
    for (int32_t i = 0; i < countries.GetCount(); ++i) countries.At(i)->ClearRelations();
    return loaded;
}

// Loads a slot into the preview members, leaving the game's own lists and scene fields alone. The
// failed flags are dropped, so an unreadable slot raises no box while the list is being painted.
bool StrategyScene::LoadPreviewSlot(int32_t slot) {
    StateRecord record;
    bool failed[4] = {false, false, false, false};
    if (!SlotFiles::ReadSlotInto(slot, record, previewCountries, previewCities, previewCharacters,
                                 failed)) {
        // PaintSlotList sends all its slots through these same members, so a failed read must
        // empty them or parts of another slot could remain.
        previewRecord.Clear();
        previewCountries.Clear();
        previewCities.Clear();
        previewCharacters.Clear();
        return false;
    }
    previewRecord.CopyFieldsFrom(record);
    return true;
}

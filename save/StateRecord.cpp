/*
 * Keeps the command scene's state as raw record bytes. The accessors reach a field by its byte
 * offset, and the file methods pass the same bytes to and from SaveFile, so memory and disk share
 * one layout.
 */
#include "save/StateRecord.h"

#include <vector>

#include "save/SaveFile.h"
#include "world/RecordBytes.h"

int32_t StateRecord::GetInt(size_t offset) const {
    // The last offset that passes is 208, whose four bytes end exactly at 212. Beyond that a read
    // gives 0 and a write does nothing.
    if (offset + 4 > kSize) return 0;
    return RecordBytes::GetInt32(bytes.data() + offset);
}

void StateRecord::SetInt(size_t offset, int32_t value) {
    if (offset + 4 > kSize) return;
    RecordBytes::PutInt32(bytes.data() + offset, value);
}

uint8_t StateRecord::GetByte(size_t offset) const { return offset < kSize ? bytes[offset] : 0; }

void StateRecord::SetByte(size_t offset, uint8_t value) {
    if (offset < kSize) bytes[offset] = value;
}

void StateRecord::Clear() { bytes.fill(0); }

void StateRecord::CopyFieldsFrom(const StateRecord& other) {
    // Each field must stand in the table of its own width: copied as an integer, the flag at 92
    // would also carry bytes 93 to 95. A field missing from both tables is not copied.
    static constexpr size_t kInts[] = {
        kPointerX,    kPointerY,        kClickX,        kClickY,          kRightClickX,
        kRightClickY, kOwnCityIndex,    kOwnCityCount,  kChoiceIndex,     kChoiceCount,
        kActingIndex, kTurnIndex,       kTurnTick,      kDiplomacyTarget, kSpareState,
        kMenuState,   kActingCountryId, kOwnCityArrows, kChoiceArrows,    kMonth,
        kTurnCount,   kSurvivorTurns};
    static constexpr size_t kBytes[] = {kPlayerTurn, kStepFlag, kDiplomacyStep, kEndingPending};
    for (size_t offset : kInts) SetInt(offset, other.GetInt(offset));
    for (size_t offset : kBytes) SetByte(offset, other.GetByte(offset));
}

bool StateRecord::ReadFile(const char* fileName) {
    std::vector<uint8_t> data;
    if (!SaveFile::Read(fileName, data)) return false;
    if (data.size() < kSize) return false;
    for (size_t i = 0; i < kSize; ++i) bytes[i] = data[i];
    return true;
}

bool StateRecord::WriteFile(const char* fileName) const {
    return SaveFile::Write(fileName, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool StateRecord::WriteTemporary(const char* fileName) const {
    return SaveFile::WriteTemporary(fileName, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

/*
 * Holds the scene state as a block of kSize bytes and reads or writes its numbers by byte offset.
 * Integers lie least significant byte first whatever the host's own order, so a saved block reads
 * back the same. ReadFile and the two write methods pass the whole block through SaveFile, while
 * CopyFieldsFrom moves just the listed fields between two records.
 */
#include "scenes/command/StateRecord.h"

#include <vector>

#include "save/SaveFile.h"

int32_t StateRecord::GetInt(size_t offset) const {
    // The last offset that fits an integer is kSize - 4; beyond it a read gives 0 and SetInt
    // writes nothing.
    if (offset + 4 > kSize) return 0;
    // The bytes 2C 01 00 00 give 0x12C, which is 300. Widening to unsigned first keeps a high top
    // byte from being shifted into a sign bit.
    uint32_t v = static_cast<uint32_t>(bytes[offset]) |
                 static_cast<uint32_t>(bytes[offset + 1]) << 8 |
                 static_cast<uint32_t>(bytes[offset + 2]) << 16 |
                 static_cast<uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<int32_t>(v);
}

void StateRecord::SetInt(size_t offset, int32_t value) {
    if (offset + 4 > kSize) return;
    uint32_t v = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint8_t StateRecord::GetByte(size_t offset) const { return offset < kSize ? bytes[offset] : 0; }

void StateRecord::SetByte(size_t offset, uint8_t value) {
    if (offset < kSize) bytes[offset] = value;
}

void StateRecord::Clear() { bytes.fill(0); }

// Bytes outside the two lists keep this record's own values, so a new field must be added to one
// of them to be carried over.
void StateRecord::CopyFieldsFrom(const StateRecord& other) {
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
    // A short file is refused before the first byte is copied, so the record stays as it was.
    // Bytes past kSize are ignored.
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

// The command scene's saved state: one 212-byte record, 32-bit little-endian
// integers and one-byte flags at fixed offsets; reserved bytes are zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class StateRecord {
public:
    static constexpr size_t kSize = 212;

    // Field offsets.
    static constexpr size_t kPointerX = 0, kPointerY = 4, kClickX = 8, kClickY = 12,
                            kRightClickX = 16, kRightClickY = 20, kOwnCityIndex = 24,
                            kOwnCityCount = 28, kChoiceIndex = 32, kChoiceCount = 36,
                            kActingIndex = 56, kTurnIndex = 60, kTurnTick = 64,
                            kDiplomacyTarget = 68, kSpareState = 72, kMenuState = 76,
                            kActingCountryId = 80, kOwnCityArrows = 84, kChoiceArrows = 88,
                            kPlayerTurn = 92, kStepFlag = 93, kDiplomacyStep = 94, kMonth = 196,
                            kTurnCount = 200, kEndingPending = 204, kSurvivorTurns = 208;

    StateRecord() = default;

    int32_t GetInt(size_t offset) const;
    void SetInt(size_t offset, int32_t value);
    uint8_t GetByte(size_t offset) const;
    void SetByte(size_t offset, uint8_t value);

    int32_t GetMonth() const { return GetInt(kMonth); }
    int32_t GetTurnCount() const { return GetInt(kTurnCount); }

    void Clear();
    // Copies the fields of another record, offset by offset; the reserved bytes stay.
    void CopyFieldsFrom(const StateRecord& other);
    const uint8_t* Data() const { return bytes.data(); }
    uint8_t* Data() { return bytes.data(); }

    // Reads "DATAFILE/<fileName>". False when it does not open or holds fewer
    // than 212 bytes; the record is then unchanged. Bytes after 212 are ignored.
    bool ReadFile(const char* fileName);
    // Writes the 212 bytes to "DATAFILE/<fileName>" through a temporary that
    // replaces the file only when complete.
    bool WriteFile(const char* fileName) const;
    // Writes only the temporary "DATAFILE/<fileName>.tmp" (see SaveFile).
    bool WriteTemporary(const char* fileName) const;

private:
    std::array<uint8_t, kSize> bytes{};
};

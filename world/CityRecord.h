// The 76-byte record of a City, little-endian: the saved snapshot's layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/RecordBytes.h"

// Keeps a city's values as raw little-endian bytes and reads or writes them in place through the
// offset constants, so the array can be stored or compared without conversion. The seventeen
// 32-bit values fill bytes 0 to 67 and kOwner bytes 68 to 71, all for Int and SetInt; the flags at
// 72 and 73 go through Byte and SetByte.
struct CityRecord {
    static constexpr size_t kSize = 76;
    static constexpr size_t kDataSize = 74;  // bytes 74-75 are reserved
    // These offsets are the saved layout itself, so moving one makes existing snapshots read back
    // wrongly.
    static constexpr size_t kName = 0, kId = 4, kPopulation = 8, kPendingGrowth = 12,
                            kAgriculture = 16, kCommerce = 20, kIndustry = 24, kSpare1 = 28,
                            kGovernorId = 32, kAdviserId = 36, kSentiment = 40, kSpare2 = 44,
                            kStrength = 48, kMapX = 52, kMapY = 56, kMiniX = 60, kMiniY = 64,
                            kOwner = 68, kHiredThisTurn = 72, kRiot = 73;

    // Starts as zeros, and operator== compares all 76 bytes, the two reserved ones included.
    std::array<uint8_t, kSize> bytes{};

    // The offset must leave four bytes inside the array, so 72 is the largest.
    int32_t Int(size_t offset) const { return RecordBytes::GetInt32(bytes.data() + offset); }
    void SetInt(size_t offset, int32_t value) {
        RecordBytes::PutInt32(bytes.data() + offset, value);
    }
    uint8_t Byte(size_t offset) const { return bytes[offset]; }
    void SetByte(size_t offset, uint8_t value) { bytes[offset] = value; }
    bool operator==(const CityRecord&) const = default;
};

// The 240-byte save image of a Country, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/RecordBytes.h"

// Gives byte-level access to a country's saved values by offset, with no knowledge of their
// meaning. All are 32-bit integers except the soldier template, a 160-byte stat image filling
// bytes 72 to 231, between kHireTemper and kTurnOrder.
struct CountryRecord {
    static constexpr size_t kSize = 240;
    // A larger stat image would run into kTurnOrder at 232.
    static constexpr size_t kName = 0, kNumber = 4, kFunds = 8, kMaxPersonnel = 12, kPersonnel = 16,
                            kReservedValue = 20, kCityCount = 24, kStrength = 28, kAgriculture = 32,
                            kCommerce = 36, kIndustry = 40, kExtensionPoints = 44, kId = 48,
                            kController = 52, kDomesticTemper = 56, kReservedTemper = 60,
                            kAttackTemper = 64, kHireTemper = 68, kSoldierStats = 72,
                            kTurnOrder = 232, kTurnsTaken = 236;

    // Zero-filled, so uncommitted records compare equal.
    std::array<uint8_t, kSize> bytes{};

    int32_t Int(size_t offset) const { return RecordBytes::GetInt32(bytes.data() + offset); }
    void SetInt(size_t offset, int32_t value) {
        RecordBytes::PutInt32(bytes.data() + offset, value);
    }
    bool operator==(const CountryRecord&) const = default;
};

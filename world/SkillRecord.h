// The 64-byte save image of a Skill: its sixteen live fields, 4 bytes each, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/RecordBytes.h"

// Stores a skill's values as bytes addressed by offset. The sixteen values fill the 64 bytes
// without gaps, so comparing bytes compares exactly the values.
struct SkillRecord {
    static constexpr size_t kSize = 64;
    // The name is stored as a NameTable reference, since a pointer would mean nothing in a later
    // run.
    static constexpr size_t kName = 0, kId = 4, kSpCost = 8, kPower = 12, kHitBonus = 16,
                            kReserve1 = 20, kDuration = 24, kReserve2 = 28, kKind = 32,
                            kBuffStat = 36, kDebuffStat = 40, kReserve3 = 44, kEffectRow = 48,
                            kReserve4 = 52, kEffectLastFrame = 56, kAttackFrames = 60;

    std::array<uint8_t, kSize> bytes{};

    int32_t Int(size_t offset) const { return RecordBytes::GetInt32(bytes.data() + offset); }
    void SetInt(size_t offset, int32_t value) {
        RecordBytes::PutInt32(bytes.data() + offset, value);
    }
    bool operator==(const SkillRecord&) const = default;
};

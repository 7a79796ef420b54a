// The 684-byte save image of a Character, little-endian. Constructed empty it holds the
// default stat block at 100 and at 260, the default skill as the live half at 612, and 0
// in every other byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/RecordBytes.h"

struct CharacterRecord {
    static constexpr size_t kSize = 684;
    static constexpr size_t kName = 0, kPortraitName = 4, kSpriteName = 8, kId = 12, kPosition = 16,
                            kReservePointA = 24, kDestination = 32, kFightTarget = 40,
                            kStandPoint = 48, kReservePointB = 56, kReservePointC = 64,
                            kReservePointD = 72, kPursuitTarget = 80, kHome = 88, kReserveText = 96,
                            kStats = 100, kReserveStats = 260, kRecuperationMonths = 420,
                            kReserveInt1 = 424, kReserveInt2 = 428, kDrawOrder = 432,
                            kStepPhase = 436, kAnimFrame = 440, kCountry = 444, kFieldState = 448,
                            kActionCode = 452, kPreviousFieldState = 456, kReserveInt3 = 460,
                            kTicked = 464, kRank = 468, kCreateFlag = 472, kReserveInt4 = 476,
                            kReserveByte = 480, kFightCounter = 484, kStrikeMark = 488,
                            kAttacking = 492, kAttackFrame = 496, kReserveInt5 = 500,
                            kTechniqueIndex = 504, kEffectFrame = 508, kReserveInt6 = 512,
                            kReserveInt7 = 516, kAttackKind = 520, kBuffActive = 524,
                            kBuffSkillIndex = 528, kBuffTimer = 532, kDebuffed = 536,
                            kDebuffSkillIndex = 540, kReserveInt8 = 544, kDebuffSkill = 548,
                            kDebuffSkillLive = 612, kDebuffTimer = 676, kStrikeRounds = 680;

    std::array<uint8_t, kSize> bytes{};

    CharacterRecord();  // the empty record described above

    int32_t Int(size_t offset) const { return RecordBytes::GetInt32(bytes.data() + offset); }
    void SetInt(size_t offset, int32_t value) {
        RecordBytes::PutInt32(bytes.data() + offset, value);
    }
    uint8_t Byte(size_t offset) const { return bytes[offset]; }
    void SetByte(size_t offset, uint8_t value) { bytes[offset] = value; }
    // True if every name reference that the record constructor decodes stands for a text.
    bool NamesKnown() const;
    bool operator==(const CharacterRecord&) const = default;
};

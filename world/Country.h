// One of the powers: save image, treasury and values, personnel, turn order, controller,
// the computer's tempers and the template of its civilian soldiers.
#pragma once

#include <array>
#include <cstdint>

#include "world/CountryRecord.h"
#include "world/Saturating.h"
#include "world/StatBlock.h"

// Holds a country's live state in plain fields beside a byte image of it that is refreshed on
// demand. Game code reads and changes the fields through small accessors, and the Add methods
// clamp at the 32-bit limits where the plain setters store what they get. The image and the fields
// drift apart after a change until CommitRecord copies the fields over. Relations are flags
// indexed by country id and are kept outside the image.
class Country {
public:
    static constexpr int32_t kPlayer = 0;
    static constexpr int32_t kComputer = 1;
    // Must differ from any order the shuffle hands out, which holds while there are at most 100
    // countries, as the orders then end at 99.
    static constexpr int32_t kNotDrawn = 100;  // turn order during the shuffle
    // Country ids run from kMinId to kMaxId; a table indexed by id has kMaxId + 1 rows.
    static constexpr int32_t kMinId = 1, kMaxId = 6;
    // 0 is not an id, although tables indexed by id have a row for it.
    static constexpr bool IsId(int32_t k) { return k >= kMinId && k <= kMaxId; }

    // The name pointer is stored as given, so the text must outlive the country; saving also needs
    // it to equal a NameTable text.
    Country(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
            int32_t personnel, int32_t reservedValue, int32_t cityCount, int32_t agriculture,
            int32_t commerce, int32_t industry, int32_t extensionPoints, int32_t id,
            int32_t controller, int32_t domesticTemper, int32_t reservedTemper,
            int32_t attackTemper, int32_t hireTemper);
    explicit Country(const CountryRecord& record);

    void CommitRecord();
    // The bytes as of the last CommitRecord, or zeros before the first one.
    const CountryRecord& GetRecord() const { return record; }

    const char* GetName() const { return name; }
    int32_t GetNumber() const { return number; }
    int32_t GetFunds() const { return funds; }
    int32_t GetMaxPersonnel() const { return maxPersonnel; }
    int32_t GetPersonnel() const { return personnel; }
    int32_t GetReservedValue() const { return reservedValue; }
    int32_t GetCityCount() const { return cityCount; }
    int32_t GetStrength() const { return strength; }
    int32_t GetAgriculture() const { return agriculture; }
    int32_t GetCommerce() const { return commerce; }
    int32_t GetIndustry() const { return industry; }
    int32_t GetExtensionPoints() const { return extensionPoints; }
    const StatBlock& GetSoldierStats() const { return soldierStats; }
    int32_t GetTurnOrder() const { return turnOrder; }
    int32_t GetId() const { return id; }
    int32_t GetController() const { return controller; }
    int32_t GetDomesticTemper() const { return domesticTemper; }
    int32_t GetReservedTemper() const { return reservedTemper; }
    int32_t GetAttackTemper() const { return attackTemper; }
    int32_t GetHireTemper() const { return hireTemper; }
    int32_t GetTurnsTaken() const { return turnsTaken; }

    void SetFunds(int32_t v) { funds = v; }
    void SetMaxPersonnel(int32_t v) { maxPersonnel = v; }
    void SetPersonnel(int32_t v) { personnel = v; }
    void SetCityCount(int32_t v) { cityCount = v; }
    void SetStrength(int32_t v) { strength = v; }
    void SetAgriculture(int32_t v) { agriculture = v; }
    void SetCommerce(int32_t v) { commerce = v; }
    void SetIndustry(int32_t v) { industry = v; }
    void SetExtensionPoints(int32_t v) { extensionPoints = v; }
    void SetTurnOrder(int32_t v) { turnOrder = v; }
    void SetTurnsTaken(int32_t v) { turnsTaken = v; }
    // No other setter touches the controller, so a country switched to the player stays that way
    // for its lifetime unless it is assigned over.
    void SetPlayerControlled() { controller = kPlayer; }
    // A full copy, name and derived values included.
    void SetSoldierStats(const StatBlock& block) { soldierStats = block; }

    // Saturating additions.
    void AddFunds(int64_t delta) { funds = SaturatingAdd(funds, delta); }
    // A negative delta subtracts. At 2147483000, adding 1000 stops at 2147483647 instead of
    // wrapping round to a negative value.
    void AddAgriculture(int64_t delta) { agriculture = SaturatingAdd(agriculture, delta); }
    void AddCommerce(int64_t delta) { commerce = SaturatingAdd(commerce, delta); }
    void AddIndustry(int64_t delta) { industry = SaturatingAdd(industry, delta); }
    void AddTurnTaken() { turnsTaken = SaturatingAdd(turnsTaken, 1); }

    // Flag of country id k (0..kMaxId); 0 for any other k.
    uint8_t GetRelation(int32_t k) const;
    // Changes this country's view alone; an alliance held by both sides needs the same call on the
    // other country. Ids outside 1 to 6 are ignored.
    void SetAllied(int32_t k);
    void ClearAllied(int32_t k);
    void ClearRelations() { relations.fill(0); }
    // Flags among the ids equal to v; for v other than 1, less the country's own.
    int CountRelations(int32_t v) const;

private:
    // Zero bytes after construction, whichever constructor ran.
    CountryRecord record;
    // Not owned. The record constructor points it at a NameTable text, which lasts for the whole
    // run.
    const char* name;
    int32_t number = 0;
    int32_t funds = 0;
    int32_t maxPersonnel = 0;
    int32_t personnel = 0;
    int32_t reservedValue = 0;
    int32_t cityCount = 0;
    // Not a constructor parameter, so a country built from starting values relies on this 0 until
    // SetStrength.
    int32_t strength = 0;
    int32_t agriculture = 0;
    int32_t commerce = 0;
    int32_t industry = 0;
    int32_t extensionPoints = 0;
    // 1 means allied, 0 not. The extra row lets an id serve directly as the index.
    std::array<uint8_t, kMaxId + 1> relations{};
    [[maybe_unused]] std::array<uint8_t, 256> reservedA{};  // nothing reads them
    [[maybe_unused]] std::array<uint8_t, 256> reservedB{};
    // Copied whole by SetSoldierStats, but passed through Assign on construction and on commit,
    // which resets its rates.
    StatBlock soldierStats;
    // Holds 0 to n-1 after a shuffle of n countries, and kNotDrawn while one is running.
    int32_t turnOrder = 0;
    int32_t id = 0;
    int32_t controller = 0;
    int32_t domesticTemper = 0;
    int32_t reservedTemper = 0;
    int32_t attackTemper = 0;
    int32_t hireTemper = 0;
    int32_t turnsTaken = 0;
};

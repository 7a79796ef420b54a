// One of the powers: save image, treasury and values, personnel, turn order, controller,
// the computer's tempers and the template of its civilian soldiers.
#pragma once

#include <array>
#include <cstdint>

#include "world/CountryRecord.h"
#include "world/Saturating.h"
#include "world/StatBlock.h"

// Play works on the live fields, and GetRecord reflects them only after CommitRecord. Plain
// setters store the value as given, while the Add methods saturate, so running totals should go
// through the latter.
class Country {
public:
    static constexpr int32_t kPlayer = 0;
    static constexpr int32_t kComputer = 1;
    // Must differ from every position the shuffle hands out, which run from 0 to the number of
    // countries less 1.
    static constexpr int32_t kNotDrawn = 100;  // turn order during the shuffle

    // Strength, turn order and turns taken are not parameters and start at 0. The name's text is
    // not copied and must outlive the country.
    Country(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
            int32_t personnel, int32_t reservedValue, int32_t cityCount, int32_t agriculture,
            int32_t commerce, int32_t industry, int32_t extensionPoints, int32_t id,
            int32_t controller, int32_t domesticTemper, int32_t reservedTemper,
            int32_t attackTemper, int32_t hireTemper);
    explicit Country(const CountryRecord& record);

    // Refreshes the save image from the live fields; call it before GetRecord is used for saving.
    void CommitRecord();
    const CountryRecord& GetRecord() const { return record_; }

    const char* GetName() const { return name_; }
    int32_t GetNumber() const { return number_; }
    int32_t GetFunds() const { return funds_; }
    int32_t GetMaxPersonnel() const { return maxPersonnel_; }
    int32_t GetPersonnel() const { return personnel_; }
    int32_t GetReservedValue() const { return reservedValue_; }
    int32_t GetCityCount() const { return cityCount_; }
    int32_t GetStrength() const { return strength_; }
    int32_t GetAgriculture() const { return agriculture_; }
    int32_t GetCommerce() const { return commerce_; }
    int32_t GetIndustry() const { return industry_; }
    int32_t GetExtensionPoints() const { return extensionPoints_; }
    // A reference into this country: it shows later changes and ends with the object.
    const StatBlock& GetSoldierStats() const { return soldierStats_; }
    int32_t GetTurnOrder() const { return turnOrder_; }
    int32_t GetId() const { return id_; }
    int32_t GetController() const { return controller_; }
    int32_t GetDomesticTemper() const { return domesticTemper_; }
    int32_t GetReservedTemper() const { return reservedTemper_; }
    int32_t GetAttackTemper() const { return attackTemper_; }
    int32_t GetHireTemper() const { return hireTemper_; }
    int32_t GetTurnsTaken() const { return turnsTaken_; }

    void SetFunds(int32_t v) { funds_ = v; }
    void SetMaxPersonnel(int32_t v) { maxPersonnel_ = v; }
    void SetPersonnel(int32_t v) { personnel_ = v; }
    void SetCityCount(int32_t v) { cityCount_ = v; }
    void SetStrength(int32_t v) { strength_ = v; }
    void SetAgriculture(int32_t v) { agriculture_ = v; }
    void SetCommerce(int32_t v) { commerce_ = v; }
    void SetIndustry(int32_t v) { industry_ = v; }
    void SetExtensionPoints(int32_t v) { extensionPoints_ = v; }
    void SetTurnOrder(int32_t v) { turnOrder_ = v; }
    void SetTurnsTaken(int32_t v) { turnsTaken_ = v; }
    // The only change of controller after construction, and it goes one way: no setter returns a
    // country to the computer.
    void SetPlayerControlled() { controller_ = kPlayer; }
    // A full copy, name and derived values included.
    void SetSoldierStats(const StatBlock& block) { soldierStats_ = block; }

    // Saturating additions.
    void AddFunds(int64_t delta) { funds_ = SaturatingAdd(funds_, delta); }
    // The delta is 64 bits wide, so a caller can pass a large product without narrowing it first.
    // A negative delta lowers the value.
    void AddAgriculture(int64_t delta) { agriculture_ = SaturatingAdd(agriculture_, delta); }
    void AddCommerce(int64_t delta) { commerce_ = SaturatingAdd(commerce_, delta); }
    void AddIndustry(int64_t delta) { industry_ = SaturatingAdd(industry_, delta); }
    void AddTurnTaken() { turnsTaken_ = SaturatingAdd(turnsTaken_, 1); }

    // Flag of country id k (0..6); 0 for any other k.
    uint8_t GetRelation(int32_t k) const;
    // Acts for k from 1 to 6 and ignores other ids, as does ClearAllied.
    void SetAllied(int32_t k);
    void ClearAllied(int32_t k);
    // Drops this country's flags only; flags that other countries hold for it remain.
    void ClearRelations() { relations_.fill(0); }
    // Flags among ids 1..6 equal to v; for v other than 1, less the country's own.
    int CountRelations(int32_t v) const;

private:
    CountryRecord record_;
    // Not owned. It has no default initializer, so a new constructor must set it.
    const char* name_;
    int32_t number_ = 0;
    int32_t funds_ = 0;
    int32_t maxPersonnel_ = 0;
    int32_t personnel_ = 0;
    int32_t reservedValue_ = 0;
    int32_t cityCount_ = 0;
    int32_t strength_ = 0;
    int32_t agriculture_ = 0;
    int32_t commerce_ = 0;
    int32_t industry_ = 0;
    int32_t extensionPoints_ = 0;
    // Indexed directly by country id, hence seven slots for ids 0 to 6. The setters write 0 or 1.
    std::array<uint8_t, 7> relations_{};
    [[maybe_unused]] std::array<uint8_t, 256> reservedA_{};  // nothing reads them
    [[maybe_unused]] std::array<uint8_t, 256> reservedB_{};
    // Replaced whole by SetSoldierStats, but filled through Assign when the country is
    // constructed.
    StatBlock soldierStats_;
    // Position in the month's order, or kNotDrawn while the shuffle has yet to place this country.
    int32_t turnOrder_ = 0;
    int32_t id_ = 0;
    int32_t controller_ = 0;
    int32_t domesticTemper_ = 0;
    int32_t reservedTemper_ = 0;
    int32_t attackTemper_ = 0;
    int32_t hireTemper_ = 0;
    int32_t turnsTaken_ = 0;
};

// A city: the snapshot record that a save writes, and the live values all play works on.
#pragma once

#include <cstdint>

#include "world/CityRecord.h"
#include "world/MapPoint.h"

// Getters and setters work on the live fields alone, so GetRecord shows the state at the last
// CommitRecord, not after the last setter. Call CommitRecord before handing the snapshot to a
// save.
class City {
public:
    static constexpr int32_t kNeutral = 100;  // the owner of a neutral city

    // The name pointer is stored as given and its text is not copied, so the text must outlive the
    // city.
    City(const char* name, int32_t id, int32_t population, int32_t pendingGrowth,
         int32_t agriculture, int32_t commerce, int32_t industry, int32_t governorId,
         int32_t adviserId, int32_t sentiment, int32_t mapX, int32_t mapY, int32_t miniX,
         int32_t miniY, int32_t owner);
    // The live values from a record's 74 data bytes; the snapshot starts as zero bytes.
    explicit City(const CityRecord& record);

    // Copies the live values into bytes 0-73 of the snapshot.
    void CommitRecord();
    // Still zero bytes before the first CommitRecord, even for a city built from a record.
    const CityRecord& GetRecord() const { return snapshot_; }
    // The live values in record layout (reserved bytes 0).
    CityRecord LiveRecord() const;

    const char* GetName() const { return name_; }
    int32_t GetId() const { return id_; }
    int32_t GetPopulation() const { return population_; }
    int32_t GetPendingGrowth() const { return pendingGrowth_; }
    int32_t GetAgriculture() const { return agriculture_; }
    int32_t GetCommerce() const { return commerce_; }
    int32_t GetIndustry() const { return industry_; }
    int32_t GetGovernor() const { return governorId_; }
    int32_t GetAdviser() const { return adviserId_; }
    int32_t GetSentiment() const { return sentiment_; }
    int32_t GetStrength() const { return strength_; }
    MapPoint GetMapPosition() const { return {mapX_, mapY_}; }
    MapPoint GetMiniMapPosition() const { return {miniX_, miniY_}; }
    int32_t GetOwner() const { return owner_; }
    // A nonzero byte other than 1 from a record also counts as set, and LiveRecord writes it back
    // unchanged until MarkHired or ClearHired replaces it.
    bool IsHiredThisTurn() const { return hiredThisTurn_ != 0; }
    bool IsRiot() const { return riot_ != 0; }

    // The setters store the value as given; a caller that needs limits must apply them first.
    void SetPopulation(int32_t v) { population_ = v; }
    void SetPendingGrowth(int32_t v) { pendingGrowth_ = v; }
    void SetAgriculture(int32_t v) { agriculture_ = v; }
    void SetCommerce(int32_t v) { commerce_ = v; }
    void SetIndustry(int32_t v) { industry_ = v; }
    void SetGovernor(int32_t v) { governorId_ = v; }
    void SetAdviser(int32_t v) { adviserId_ = v; }
    void SetSentiment(int32_t v) { sentiment_ = v; }
    void SetStrength(int32_t v) { strength_ = v; }
    void SetOwner(int32_t v) { owner_ = v; }
    void MarkHired() { hiredThisTurn_ = 1; }
    void ClearHired() { hiredThisTurn_ = 0; }
    void SetRiot() { riot_ = 1; }
    void ClearRiot() { riot_ = 0; }

private:
    CityRecord snapshot_;
    // Has no default initializer, so a new constructor must set it.
    const char* name_;
    int32_t id_ = 0;
    int32_t population_ = 0;
    int32_t pendingGrowth_ = 0;
    int32_t agriculture_ = 0;
    int32_t commerce_ = 0;
    int32_t industry_ = 0;
    // No accessor: it is kept only so that a record's value survives loading and saving.
    int32_t spare1_ = 0;
    int32_t governorId_ = 0;
    int32_t adviserId_ = 0;
    int32_t sentiment_ = 0;
    // Carried from record to record like spare1_.
    int32_t spare2_ = 0;
    int32_t strength_ = 0;
    int32_t mapX_ = 0;
    int32_t mapY_ = 0;
    int32_t miniX_ = 0;
    int32_t miniY_ = 0;
    int32_t owner_ = 0;
    uint8_t hiredThisTurn_ = 0;
    uint8_t riot_ = 0;
};

// A city: the snapshot record that a save writes, and the live values all play works on.
#pragma once

#include <cstdint>

#include "world/CityRecord.h"
#include "world/MapPoint.h"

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
    const CityRecord& GetRecord() const { return snapshot; }
    // The live values in record layout (reserved bytes 0).
    CityRecord LiveRecord() const;

    const char* GetName() const { return name; }
    int32_t GetId() const { return id; }
    int32_t GetPopulation() const { return population; }
    int32_t GetPendingGrowth() const { return pendingGrowth; }
    int32_t GetAgriculture() const { return agriculture; }
    int32_t GetCommerce() const { return commerce; }
    int32_t GetIndustry() const { return industry; }
    int32_t GetGovernor() const { return governorId; }
    int32_t GetAdviser() const { return adviserId; }
    int32_t GetSentiment() const { return sentiment; }
    int32_t GetStrength() const { return strength; }
    MapPoint GetMapPosition() const { return {mapX, mapY}; }
    MapPoint GetMiniMapPosition() const { return {miniX, miniY}; }
    int32_t GetOwner() const { return owner; }
    bool IsHiredThisTurn() const { return hiredThisTurn != 0; }
    bool IsRiot() const { return riot != 0; }

    void SetPopulation(int32_t v) { population = v; }
    void SetPendingGrowth(int32_t v) { pendingGrowth = v; }
    void SetAgriculture(int32_t v) { agriculture = v; }
    void SetCommerce(int32_t v) { commerce = v; }
    void SetIndustry(int32_t v) { industry = v; }
    void SetGovernor(int32_t v) { governorId = v; }
    void SetAdviser(int32_t v) { adviserId = v; }
    void SetSentiment(int32_t v) { sentiment = v; }
    void SetStrength(int32_t v) { strength = v; }
    void SetOwner(int32_t v) { owner = v; }
    void MarkHired() { hiredThisTurn = 1; }
    void ClearHired() { hiredThisTurn = 0; }
    void SetRiot() { riot = 1; }
    void ClearRiot() { riot = 0; }

private:
    CityRecord snapshot;
    const char* name;
    int32_t id = 0;
    int32_t population = 0;
    int32_t pendingGrowth = 0;
    int32_t agriculture = 0;
    int32_t commerce = 0;
    int32_t industry = 0;
    int32_t spare1 = 0;
    int32_t governorId = 0;
    int32_t adviserId = 0;
    int32_t sentiment = 0;
    int32_t spare2 = 0;
    int32_t strength = 0;
    int32_t mapX = 0;
    int32_t mapY = 0;
    int32_t miniX = 0;
    int32_t miniY = 0;
    int32_t owner = 0;
    uint8_t hiredThisTurn = 0;
    uint8_t riot = 0;
};

/*
 * Converts a city between its live fields and its byte record. The record constructor and
 * LiveRecord mirror each other field by field, so a field handled in only one of them is lost
 * between saving and loading. Setters touch live fields alone, so GetRecord shows a change only
 * after CommitRecord.
 */
#include "world/City.h"

#include <algorithm>

#include "world/NameTable.h"

// Keeps the name pointer without copying the text, which must therefore outlive the city.
// Strength, both spares and the two flags stay 0.
City::City(const char* name, int32_t id, int32_t population, int32_t pendingGrowth,
           int32_t agriculture, int32_t commerce, int32_t industry, int32_t governorId,
           int32_t adviserId, int32_t sentiment, int32_t mapX, int32_t mapY, int32_t miniX,
           int32_t miniY, int32_t owner)
    : name(name), id(id), population(population), pendingGrowth(pendingGrowth),
      agriculture(agriculture), commerce(commerce), industry(industry), governorId(governorId),
      adviserId(adviserId), sentiment(sentiment), mapX(mapX), mapY(mapY), miniX(miniX),
      miniY(miniY), owner(owner) {}

City::City(const CityRecord& r) {
    using R = CityRecord;
    // When TextOf gives null for a reference, the name falls back to NameTable::Empty().
    const char* text = NameTable::TextOf(static_cast<uint32_t>(r.Int(R::kName)));
    name = text ? text : NameTable::Empty();
    id = r.Int(R::kId);
    population = r.Int(R::kPopulation);
    pendingGrowth = r.Int(R::kPendingGrowth);
    agriculture = r.Int(R::kAgriculture);
    commerce = r.Int(R::kCommerce);
    industry = r.Int(R::kIndustry);
    // Neither spare has an accessor; both are carried along so that a loaded value is written back
    // unchanged.
    spare1 = r.Int(R::kSpare1);
    governorId = r.Int(R::kGovernorId);
    adviserId = r.Int(R::kAdviserId);
    sentiment = r.Int(R::kSentiment);
    spare2 = r.Int(R::kSpare2);
    strength = r.Int(R::kStrength);
    mapX = r.Int(R::kMapX);
    mapY = r.Int(R::kMapY);
    miniX = r.Int(R::kMiniX);
    miniY = r.Int(R::kMiniY);
    owner = r.Int(R::kOwner);
    hiredThisTurn = r.Byte(R::kHiredThisTurn);
    riot = r.Byte(R::kRiot);
}

CityRecord City::LiveRecord() const {
    using R = CityRecord;
    CityRecord r;
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name)));
    r.SetInt(R::kId, id);
    r.SetInt(R::kPopulation, population);
    r.SetInt(R::kPendingGrowth, pendingGrowth);
    r.SetInt(R::kAgriculture, agriculture);
    r.SetInt(R::kCommerce, commerce);
    r.SetInt(R::kIndustry, industry);
    r.SetInt(R::kSpare1, spare1);
    r.SetInt(R::kGovernorId, governorId);
    r.SetInt(R::kAdviserId, adviserId);
    r.SetInt(R::kSentiment, sentiment);
    r.SetInt(R::kSpare2, spare2);
    r.SetInt(R::kStrength, strength);
    r.SetInt(R::kMapX, mapX);
    r.SetInt(R::kMapY, mapY);
    r.SetInt(R::kMiniX, miniX);
    r.SetInt(R::kMiniY, miniY);
    r.SetInt(R::kOwner, owner);
    r.SetByte(R::kHiredThisTurn, hiredThisTurn);
    r.SetByte(R::kRiot, riot);
    return r;
}

void City::CommitRecord() {
    CityRecord live = LiveRecord();
    // Snapshot bytes from kDataSize onward keep what they held.
    std::copy_n(live.bytes.begin(), CityRecord::kDataSize, snapshot.bytes.begin());
}

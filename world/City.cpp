/*
 * Moves a city between its play values and its 76-byte save image. The record constructor decodes
 * an image into the live fields, LiveRecord encodes those fields into a fresh image, and
 * CommitRecord copies that image into the snapshot. Both directions use the same offsets, so a
 * field added to one must be added to the other.
 */
#include "world/City.h"

#include <algorithm>

#include "world/NameTable.h"

// The spares, the strength and the two flag bytes are not parameters; they keep their 0 defaults.
City::City(const char* name, int32_t id, int32_t population, int32_t pendingGrowth,
           int32_t agriculture, int32_t commerce, int32_t industry, int32_t governorId,
           int32_t adviserId, int32_t sentiment, int32_t mapX, int32_t mapY, int32_t miniX,
           int32_t miniY, int32_t owner)
    : name_(name), id_(id), population_(population), pendingGrowth_(pendingGrowth),
      agriculture_(agriculture), commerce_(commerce), industry_(industry),
      governorId_(governorId), adviserId_(adviserId), sentiment_(sentiment), mapX_(mapX),
      mapY_(mapY), miniX_(miniX), miniY_(miniY), owner_(owner) {}

City::City(const CityRecord& r) {
    using R = CityRecord;
    // TextOf gives null for a reference it cannot resolve; the city then takes the empty name
    // instead of a null pointer.
    const char* name = NameTable::TextOf(static_cast<uint32_t>(r.Int(R::kName)));
    name_ = name ? name : NameTable::Empty();
    id_ = r.Int(R::kId);
    population_ = r.Int(R::kPopulation);
    pendingGrowth_ = r.Int(R::kPendingGrowth);
    agriculture_ = r.Int(R::kAgriculture);
    commerce_ = r.Int(R::kCommerce);
    industry_ = r.Int(R::kIndustry);
    spare1_ = r.Int(R::kSpare1);
    governorId_ = r.Int(R::kGovernorId);
    adviserId_ = r.Int(R::kAdviserId);
    sentiment_ = r.Int(R::kSentiment);
    spare2_ = r.Int(R::kSpare2);
    strength_ = r.Int(R::kStrength);
    mapX_ = r.Int(R::kMapX);
    mapY_ = r.Int(R::kMapY);
    miniX_ = r.Int(R::kMiniX);
    miniY_ = r.Int(R::kMiniY);
    owner_ = r.Int(R::kOwner);
    hiredThisTurn_ = r.Byte(R::kHiredThisTurn);
    riot_ = r.Byte(R::kRiot);
}

CityRecord City::LiveRecord() const {
    using R = CityRecord;
    // Starts as zero bytes, so images of equal live values also agree in the two reserved bytes.
    CityRecord r;
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name_)));
    r.SetInt(R::kId, id_);
    r.SetInt(R::kPopulation, population_);
    r.SetInt(R::kPendingGrowth, pendingGrowth_);
    r.SetInt(R::kAgriculture, agriculture_);
    r.SetInt(R::kCommerce, commerce_);
    r.SetInt(R::kIndustry, industry_);
    r.SetInt(R::kSpare1, spare1_);
    r.SetInt(R::kGovernorId, governorId_);
    r.SetInt(R::kAdviserId, adviserId_);
    r.SetInt(R::kSentiment, sentiment_);
    r.SetInt(R::kSpare2, spare2_);
    r.SetInt(R::kStrength, strength_);
    r.SetInt(R::kMapX, mapX_);
    r.SetInt(R::kMapY, mapY_);
    r.SetInt(R::kMiniX, miniX_);
    r.SetInt(R::kMiniY, miniY_);
    r.SetInt(R::kOwner, owner_);
    r.SetByte(R::kHiredThisTurn, hiredThisTurn_);
    r.SetByte(R::kRiot, riot_);
    return r;
}

void City::CommitRecord() {
    CityRecord live = LiveRecord();
    // Stops at 74 bytes, so the reserved tail of the snapshot is not written.
    std::copy_n(live.bytes.begin(), CityRecord::kDataSize, snapshot_.bytes.begin());
}

/*
 * Converts a country between its play values and its save record, and keeps its alliance flags.
 * The record constructor reads the live fields from a record and CommitRecord writes them into
 * record_, so both must list the same fields. The alliance flags take no part in that exchange and
 * start at 0 in a new object. Their slots are indexed by country id, of which 1 to 6 can be
 * changed.
 */
#include "world/Country.h"

#include "world/NameTable.h"

Country::Country(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
                 int32_t personnel, int32_t reservedValue, int32_t cityCount,
                 int32_t agriculture, int32_t commerce, int32_t industry,
                 int32_t extensionPoints, int32_t id, int32_t controller,
                 int32_t domesticTemper, int32_t reservedTemper, int32_t attackTemper,
                 int32_t hireTemper)
    : name_(name), number_(number), funds_(funds), maxPersonnel_(maxPersonnel),
      personnel_(personnel), reservedValue_(reservedValue), cityCount_(cityCount),
      agriculture_(agriculture), commerce_(commerce), industry_(industry),
      extensionPoints_(extensionPoints), id_(id), controller_(controller),
      domesticTemper_(domesticTemper), reservedTemper_(reservedTemper),
      attackTemper_(attackTemper), hireTemper_(hireTemper) {
    // Assign gets a separate copy as its source, so it never reads from the block it is writing.
    StatBlock self = soldierStats_;
    soldierStats_.Assign(self);
}

Country::Country(const CountryRecord& r) : name_(NameTable::Empty()) {
    using R = CountryRecord;
    // name_ already holds the empty name, which stays if the reference stands for no text.
    const char* name = NameTable::TextOf(static_cast<uint32_t>(r.Int(R::kName)));
    if (name) name_ = name;
    number_ = r.Int(R::kNumber);
    funds_ = r.Int(R::kFunds);
    maxPersonnel_ = r.Int(R::kMaxPersonnel);
    personnel_ = r.Int(R::kPersonnel);
    reservedValue_ = r.Int(R::kReservedValue);
    cityCount_ = r.Int(R::kCityCount);
    strength_ = r.Int(R::kStrength);
    agriculture_ = r.Int(R::kAgriculture);
    commerce_ = r.Int(R::kCommerce);
    industry_ = r.Int(R::kIndustry);
    extensionPoints_ = r.Int(R::kExtensionPoints);
    id_ = r.Int(R::kId);
    controller_ = r.Int(R::kController);
    domesticTemper_ = r.Int(R::kDomesticTemper);
    reservedTemper_ = r.Int(R::kReservedTemper);
    attackTemper_ = r.Int(R::kAttackTemper);
    hireTemper_ = r.Int(R::kHireTemper);
    soldierStats_.Assign(StatBlock::FromImage(r.bytes.data() + R::kSoldierStats));
    turnOrder_ = r.Int(R::kTurnOrder);
    turnsTaken_ = r.Int(R::kTurnsTaken);
}

void Country::CommitRecord() {
    using R = CountryRecord;
    // Fields are written in place, so bytes of record_ that no line here covers keep their earlier
    // content.
    CountryRecord& r = record_;
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name_)));
    r.SetInt(R::kNumber, number_);
    r.SetInt(R::kFunds, funds_);
    r.SetInt(R::kMaxPersonnel, maxPersonnel_);
    r.SetInt(R::kPersonnel, personnel_);
    r.SetInt(R::kReservedValue, reservedValue_);
    r.SetInt(R::kCityCount, cityCount_);
    r.SetInt(R::kStrength, strength_);
    r.SetInt(R::kAgriculture, agriculture_);
    r.SetInt(R::kCommerce, commerce_);
    r.SetInt(R::kIndustry, industry_);
    r.SetInt(R::kExtensionPoints, extensionPoints_);
    r.SetInt(R::kId, id_);
    r.SetInt(R::kController, controller_);
    r.SetInt(R::kDomesticTemper, domesticTemper_);
    r.SetInt(R::kReservedTemper, reservedTemper_);
    r.SetInt(R::kAttackTemper, attackTemper_);
    r.SetInt(R::kHireTemper, hireTemper_);
    // The soldier stats pass through Assign on the way out just as they do on the way in, so the
    // image comes from this temporary block and not from soldierStats_ itself.
    StatBlock image;
    image.Assign(soldierStats_);
    image.WriteImage(r.bytes.data() + R::kSoldierStats);
    r.SetInt(R::kTurnOrder, turnOrder_);
    r.SetInt(R::kTurnsTaken, turnsTaken_);
}

uint8_t Country::GetRelation(int32_t k) const {
    // The sign is tested before the cast, since a negative k would turn into a huge index.
    return (k >= 0 && k <= 6) ? relations_[size_t(k)] : 0;
}

void Country::SetAllied(int32_t k) {
    // Ids outside 1 to 6 are ignored, so slot 0 stays 0. Only this country's flag changes; the
    // other country's needs its own call.
    if (k >= 1 && k <= 6) relations_[size_t(k)] = 1;
}

void Country::ClearAllied(int32_t k) {
    if (k >= 1 && k <= 6) relations_[size_t(k)] = 0;
}

int Country::CountRelations(int32_t v) const {
    int count = 0;
    for (int k = 1; k <= 6; ++k) {
        if (relations_[size_t(k)] == v) ++count;
    }
    // The country's own slot is expected to be 0 and so is counted among the zeros. With ids 2 and
    // 3 allied, v = 1 gives 2, while v = 0 finds four zeros and returns 3.
    return v == 1 ? count : count - 1;
}

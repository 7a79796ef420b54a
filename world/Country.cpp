/*
 * Moves a country between its live fields and its 240-byte record, and keeps the flags it holds
 * about the other countries. One constructor takes starting values, the other decodes a record;
 * after that the getters and setters work on the live fields alone. CommitRecord is the way back,
 * and must run before GetRecord is used for saving. The relation flags have no place in the
 * record, so they start at 0 after either constructor.
 */
#include "world/Country.h"

#include "world/NameTable.h"

// Strength, turn order and turns taken are not parameters and start at 0 from their initialisers.
Country::Country(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
                 int32_t personnel, int32_t reservedValue, int32_t cityCount, int32_t agriculture,
                 int32_t commerce, int32_t industry, int32_t extensionPoints, int32_t id,
                 int32_t controller, int32_t domesticTemper, int32_t reservedTemper,
                 int32_t attackTemper, int32_t hireTemper)
    : name(name), number(number), funds(funds), maxPersonnel(maxPersonnel), personnel(personnel),
      reservedValue(reservedValue), cityCount(cityCount), agriculture(agriculture),
      commerce(commerce), industry(industry), extensionPoints(extensionPoints), id(id),
      controller(controller), domesticTemper(domesticTemper), reservedTemper(reservedTemper),
      attackTemper(attackTemper), hireTemper(hireTemper) {
    // Assign recomputes the combat power and zeroes the rates, the same treatment a template read
    // from a record gets.
    StatBlock self = soldierStats;
    soldierStats.Assign(self);
}

// Decodes r into the live fields but does not keep its bytes: the member record stays zero until
// CommitRecord.
Country::Country(const CountryRecord& r) : name(NameTable::Empty()) {
    using R = CountryRecord;
    // A reference with no text gives null, and the empty name set in the initialiser list then
    // stands, so name is not null here.
    const char* text = NameTable::TextOf(static_cast<uint32_t>(r.Int(R::kName)));
    if (text) name = text;
    number = r.Int(R::kNumber);
    funds = r.Int(R::kFunds);
    maxPersonnel = r.Int(R::kMaxPersonnel);
    personnel = r.Int(R::kPersonnel);
    reservedValue = r.Int(R::kReservedValue);
    cityCount = r.Int(R::kCityCount);
    strength = r.Int(R::kStrength);
    agriculture = r.Int(R::kAgriculture);
    commerce = r.Int(R::kCommerce);
    industry = r.Int(R::kIndustry);
    extensionPoints = r.Int(R::kExtensionPoints);
    id = r.Int(R::kId);
    controller = r.Int(R::kController);
    domesticTemper = r.Int(R::kDomesticTemper);
    reservedTemper = r.Int(R::kReservedTemper);
    attackTemper = r.Int(R::kAttackTemper);
    hireTemper = r.Int(R::kHireTemper);
    soldierStats.Assign(StatBlock::FromImage(r.bytes.data() + R::kSoldierStats));
    turnOrder = r.Int(R::kTurnOrder);
    turnsTaken = r.Int(R::kTurnsTaken);
}

void Country::CommitRecord() {
    using R = CountryRecord;
    CountryRecord& r = record;
    // A name missing from the table is stored as kUnknown, that is -1 as a signed value, and reads
    // back as the empty name.
    r.SetInt(R::kName, static_cast<int32_t>(NameTable::RefOf(name)));
    r.SetInt(R::kNumber, number);
    r.SetInt(R::kFunds, funds);
    r.SetInt(R::kMaxPersonnel, maxPersonnel);
    r.SetInt(R::kPersonnel, personnel);
    r.SetInt(R::kReservedValue, reservedValue);
    r.SetInt(R::kCityCount, cityCount);
    r.SetInt(R::kStrength, strength);
    r.SetInt(R::kAgriculture, agriculture);
    r.SetInt(R::kCommerce, commerce);
    r.SetInt(R::kIndustry, industry);
    r.SetInt(R::kExtensionPoints, extensionPoints);
    r.SetInt(R::kId, id);
    r.SetInt(R::kController, controller);
    r.SetInt(R::kDomesticTemper, domesticTemper);
    r.SetInt(R::kReservedTemper, reservedTemper);
    r.SetInt(R::kAttackTemper, attackTemper);
    r.SetInt(R::kHireTemper, hireTemper);
    // Assign resets derived values, so it works on a copy: the saved image gets zero rates while
    // the live template keeps its own.
    StatBlock image;
    image.Assign(soldierStats);
    image.WriteImage(r.bytes.data() + R::kSoldierStats);
    r.SetInt(R::kTurnOrder, turnOrder);
    r.SetInt(R::kTurnsTaken, turnsTaken);
}

// Slot 0 can be read but not set, because the setters accept ids 1 to 6, so it stays 0.
uint8_t Country::GetRelation(int32_t k) const {
    return (k >= 0 && k <= kMaxId) ? relations[static_cast<size_t>(k)] : 0;
}

void Country::SetAllied(int32_t k) {
    if (IsId(k)) relations[static_cast<size_t>(k)] = 1;
}

void Country::ClearAllied(int32_t k) {
    if (IsId(k)) relations[static_cast<size_t>(k)] = 0;
}

// Looks at all six ids, whether or not such a country still exists.
int Country::CountRelations(int32_t v) const {
    int count = 0;
    for (int k = kMinId; k <= kMaxId; ++k) {
        if (relations[static_cast<size_t>(k)] == v) ++count;
    }
    // The country's own id is in the loop and its flag is expected to be 0, so it is taken off
    // again. With two allies, v = 1 gives 2, and v = 0 finds 4 and returns 3.
    return v == 1 ? count : count - 1;
}

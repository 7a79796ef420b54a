/*
 * Stores countries by value in a linked list and finds them by walking it from the front. Since
 * list nodes do not move, a pointer from a lookup stays valid while others are added or removed,
 * and ends when its own country is removed or the list is cleared. Ids are not checked for
 * duplicates on adding, so the single lookups return the earliest match.
 */
#include "world/CountryList.h"

#include <cstring>

#include "platform/Platform.h"

bool CountryList::Add(const char* name, int32_t number, int32_t funds, int32_t maxPersonnel,
                      int32_t personnel, int32_t reservedValue, int32_t cityCount,
                      int32_t agriculture, int32_t commerce, int32_t industry,
                      int32_t extensionPoints, int32_t id, int32_t controller,
                      int32_t domesticTemper, int32_t reservedTemper, int32_t attackTemper,
                      int32_t hireTemper) {
    // The new country goes to the end, so its position is the old count.
    countries.emplace_back(name, number, funds, maxPersonnel, personnel, reservedValue, cityCount,
                           agriculture, commerce, industry, extensionPoints, id, controller,
                           domesticTemper, reservedTemper, attackTemper, hireTemper);
    return true;
}

bool CountryList::AddFromRecord(const CountryRecord& record) {
    countries.emplace_back(record);
    return true;
}

Country* CountryList::At(int i) {
    // Counting down from a negative i would not meet 0, so it is answered at once.
    if (i < 0) return nullptr;
    for (Country& c : countries) {
        // For i = 2 the test sees 2, 1 and 0, and the third country is returned.
        if (i-- == 0) return &c;
    }
    return nullptr;
}

// The cast lets both forms share one walk, which changes nothing in the list.
const Country* CountryList::At(int i) const { return const_cast<CountryList*>(this)->At(i); }

Country* CountryList::FindById(int32_t id) {
    for (Country& c : countries) {
        if (c.GetId() == id) return &c;
    }
    return nullptr;
}

const Country* CountryList::FindById(int32_t id) const {
    return const_cast<CountryList*>(this)->FindById(id);
}

Country* CountryList::FindByController(int32_t controller) {
    for (Country& c : countries) {
        if (c.GetController() == controller) return &c;
    }
    return nullptr;
}

int CountryList::CountByController(int32_t controller) const {
    int count = 0;
    for (const Country& c : countries) {
        if (c.GetController() == controller) ++count;
    }
    return count;
}

Country* CountryList::FindByName(const char* name) {
    for (Country& c : countries) {
        // Compares text, not pointers, so the name may come from any buffer but must not be null.
        if (std::strcmp(c.GetName(), name) == 0) return &c;
    }
    return nullptr;
}

bool CountryList::RemoveById(int32_t id) {
    // Pointers to the removed countries become invalid.
    countries.remove_if([id](const Country& c) { return c.GetId() == id; });
    // True even when no country had the id.
    return true;
}

// Range must not be 0, as it is a divisor. With range 6 and base 0, a raw draw of 20 gives 2.
int32_t CountryList::Random(int32_t range, int32_t base) { return base + plat::Rand() % range; }

void CountryList::ShuffleTurnOrder() {
    // Orders left from the previous shuffle would look already drawn, and the loop below would
    // then not end.
    for (Country& c : countries) c.SetTurnOrder(Country::kNotDrawn);
    const int32_t n = GetCount();
    int32_t i = 1;
    while (i <= n) {
        // An empty list skips the loop, so Random does not get a range of 0.
        Country* c = At(Random(n, 0));
        // A country drawn before is passed over and i stays put. With three countries, draws of 2,
        // 2, 0, 1 give the third order 0, the first order 1 and the second order 2.
        if (c->GetTurnOrder() == Country::kNotDrawn) {
            c->SetTurnOrder(i - 1);
            ++i;
        }
    }
}

/*
 * Reads kCitySites by index; At needs an index below Count().
 */
#include "tools/CityTable.h"

size_t CityTable::Count() { return sizeof(kCitySites) / sizeof(kCitySites[0]); }

const CitySite& CityTable::At(size_t index) { return kCitySites[index]; }

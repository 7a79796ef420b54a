// The starting world built into plain lists, as a new game builds it, and helpers to
// look at the files the lists are saved to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/SmallWorld.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"
#include "world/SkillList.h"
#include "world/StatTemplateList.h"

namespace savetest {

struct World : support::SmallWorld {
    StatTemplateList templates;
    SkillList catalogue;
};

// Fills the five lists from the starting world's tables, in the builder's order.
void BuildNewWorld(World& world);
// What the title screen does when a game starts: a turn order drawn from seed 1.
void StartGame(World& world);
// Commits every country, city and character.
void CommitAll(World& world);
// Commits and writes the k, b and c files of slot `slot` into DATAFILE; true if all three were
// written.
bool SaveAll(World& world, int slot);

// "datafile<slot><kind>.dat"
std::string FileName(int slot, char kind);
std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Byte images of every element, committed, for comparing whole lists.
std::vector<uint8_t> Fingerprint(CountryList& list);
std::vector<uint8_t> Fingerprint(CityList& list);
std::vector<uint8_t> Fingerprint(CharacterList& list);

}  // namespace savetest

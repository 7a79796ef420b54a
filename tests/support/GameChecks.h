// What the whole-game tests read back: the slot files and the rules that hold
// between two months.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/GameApp.h"
#include "save/SlotDigest.h"
#include "world/Character.h"
#include "world/City.h"

namespace support {

// SlotBytes joins the files in this order, so changing it changes every string it returns.
constexpr const char* kSlotKinds[4] = {"t", "k", "b", "c"};

// A file that cannot be opened reads as an empty string, which SlotBytes then shows as "0:".
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A t file with its digest of the k, b and c files cleared, for
// comparing t files whose c files differ only where a load restores nothing.
inline std::string WithoutDigest(std::string t) {
    for (size_t i = SlotDigest::kOffset;
         i < SlotDigest::kOffset + SlotDigest::kSize && i < t.size(); ++i)
        t[i] = 0;
    return t;
}

inline std::string SlotFile(int slot, const char* kind) {
    return "DATAFILE/datafile" + std::to_string(slot) + kind + ".dat";
}

// The four files of a slot one after another, each preceded by its size.
inline std::string SlotBytes(int slot) {
    std::string all;
    for (const char* kind : kSlotKinds) {
        const std::string bytes = ReadBytes(SlotFile(slot, kind));
        // The size keeps the file borders visible: "ab" and "c" give "2:ab1:c", while "a" and "bc"
        // give "1:a2:bc".
        all += std::to_string(bytes.size()) + ':' + bytes;
    }
    return all;
}

inline bool SlotFilesExist(int slot) {
    for (const char* kind : kSlotKinds) {
        // Being able to open the file is enough, so an empty or damaged one still counts as
        // existing.
        std::ifstream in(SlotFile(slot, kind), std::ios::binary);
        if (!in) return false;
    }
    return true;
}

// The rules that hold between two months. Reports each broken rule with the
// label and returns whether all held.
inline bool WorldHolds(GameApp& app, const std::string& label) {
    CharacterList& characters = app.GetCharacters();
    CountryList& countries = app.GetCountries();
    CityList& cities = app.GetCities();
    bool ok = true;
    for (int i = 0; i < countries.GetCount(); ++i) {
        const Country& k = *countries.At(i);
        const int kings = characters.CountOfRankAndCountry(Rank::King, k.GetId());
        const int serving = characters.CountOfCountry(k.GetId());
        EXPECT_EQ(kings, 1) << label << ": kings of country " << k.GetId();
        EXPECT_EQ(k.GetPersonnel(), serving) << label << ": personnel of country " << k.GetId();
        ok = ok && kings == 1 && k.GetPersonnel() == serving;
    }
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City& b = *cities.At(i);
        const int32_t owner = b.GetOwner();
        const bool live = owner == City::kNeutral || countries.FindById(owner) != nullptr;
        EXPECT_TRUE(live) << label << ": city " << b.GetId() << " owner " << owner;
        const bool sentimentOk = b.GetSentiment() >= 1 && b.GetSentiment() <= 100;
        EXPECT_TRUE(sentimentOk) << label << ": city " << b.GetId() << " sentiment "
                                 << b.GetSentiment();
        ok = ok && live && sentimentOk;
    }
    for (int i = 0; i < characters.GetCount(); ++i) {
        const Character& c = *characters.At(i);
        const bool hpOk = c.stats.GetHp() <= c.stats.GetMaxHp();
        EXPECT_TRUE(hpOk) << label << ": character " << c.GetId() << " hp " << c.stats.GetHp()
                          << " above " << c.stats.GetMaxHp();
        const int32_t country = c.GetCountry();
        const bool member =
            country == Character::kNoCountry || countries.FindById(country) != nullptr;
        EXPECT_TRUE(member) << label << ": character " << c.GetId() << " of removed country "
                            << country;
        ok = ok && hpOk && member;
    }
    return ok;
}

}  // namespace support

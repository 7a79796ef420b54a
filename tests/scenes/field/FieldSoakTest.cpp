// Many field phases on the new world, with sorties given at random between
// them, checking after every tick what the field must keep true.
#include <gtest/gtest.h>

#include <map>

#include "app/GameApp.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/field/FieldScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

class FieldSoak {
public:
    // Setting up the backend reseeds the generator, so SRand has to come after it. It also follows
    // NewWorld, so the seed governs the sorties and ticks and not the making of the world.
    explicit FieldSoak(uint32_t seed) {
        plat::HeadlessConfig config;
        config.fixedTime = 1;
        plat::UseHeadlessBackend(config);
        app.NewWorld(nullptr);
        plat::SRand(seed);
        for (int i = 0; i < app.GetCountries().GetCount(); ++i) {
            const Country* k = app.GetCountries().At(i);
            // A country's personnel need not equal the characters serving it, so the difference is
            // kept and has to stay the same: from 5 personnel with 3 serving, one leaver must make
            // it 4 with 2. The key is the id, as list positions shift when a country is
            // eliminated.
            personnelGap[k->GetId()] = k->GetPersonnel() - Serving(k->GetId());
        }
    }

    int Serving(int32_t id) { return app.GetCharacters().CountOfCountry(id); }

    // About a third of every country's free characters in a city set out.
    void GiveSorties() {
        CharacterList& characters = app.GetCharacters();
        CityList& cities = app.GetCities();
        for (int i = 0; i < characters.GetCount(); ++i) {
            Character* c = characters.At(i);
            if (c->GetCountry() == Character::kNoCountry) continue;
            if (c->GetActionCode() != ActionCode::Free) continue;
            // Drawn after the two tests above, so a character who cannot set out uses up no random
            // number.
            if (plat::Rand() % 3 != 0) continue;
            const City* target = cities.At(plat::Rand() % cities.GetCount());
            const MapPoint p = target->GetMapPosition();
            c->SetDestination(p.x, p.y);
            c->SetSortie();
            c->SetMoving();
        }
    }

    // What the end of the month does to the recuperating.
    void Recuperate() {
        CharacterList& characters = app.GetCharacters();
        for (int i = 0; i < characters.GetCount(); ++i) {
            Character* c = characters.At(i);
            if (c->GetActionCode() != ActionCode::Recuperating) continue;
            c->SetRecuperationMonths(c->GetRecuperation() - 1);
            if (c->GetRecuperation() <= 0) c->SetFree();
        }
    }

    // A failed ASSERT returns from this function alone, so the tick loop wraps the call in
    // ASSERT_NO_FATAL_FAILURE to end the test at the first broken tick.
    void CheckInvariants() {
        CountryList& countries = app.GetCountries();
        CityList& cities = app.GetCities();
        CharacterList& characters = app.GetCharacters();
        for (int i = 0; i < cities.GetCount(); ++i) {
            const int32_t owner = cities.At(i)->GetOwner();
            ASSERT_TRUE(owner == City::kNeutral || countries.FindById(owner) != nullptr) << owner;
        }
        for (int i = 0; i < countries.GetCount(); ++i) {
            const Country* k = countries.At(i);
            ASSERT_EQ(characters.CountOfRankAndCountry(Rank::King, k->GetId()), 1);
            ASSERT_EQ(k->GetPersonnel() - Serving(k->GetId()), personnelGap[k->GetId()]);
            ASSERT_EQ(k->GetCityCount(), cities.CountOfCountry(k->GetId()));
        }
        for (int i = 0; i < characters.GetCount(); ++i) {
            const Character* c = characters.At(i);
            ASSERT_LE(c->stats.GetHp(), c->stats.GetMaxHp());
            ASSERT_GE(c->stats.GetHp(), 0);
            if (c->GetCountry() == Character::kNoCountry) {
                ASSERT_EQ(c->GetPosition(), (MapPoint{-100, -100}));
            } else {
                const MapPoint p = c->GetPosition();
                // The limits lie 48 inside each edge of the map: 1920 - 48 = 1872.
                ASSERT_TRUE(p.x >= 48 && p.x <= 1872 && p.y >= 48 && p.y <= 1872)
                    << p.x << "," << p.y;
            }
        }
    }

    GameApp app;
    std::map<int32_t, int> personnelGap;
};

TEST(FieldSoak, ManyPhasesKeepTheWorldConsistent) {
    FieldSoak soak(20261218);
    // The new world's cities and counts agree before anything happens.
    soak.CheckInvariants();
    FieldScene& scene = soak.app.GetFieldScene();
    int captured = 0;
    for (int month = 0; month < 120 && soak.app.GetCountries().GetCount() > 1; ++month) {
        soak.GiveSorties();
        // Tick leaves the flag set once a phase is over. Without this line the check after the
        // loop could pass from the second month on without a phase having ended.
        scene.SetPhaseDone(0);
        for (int t = 0; t < FieldScene::kPhaseTicks; ++t) {
            scene.Tick(nullptr, 1, soak.app.GetCharacters(), soak.app.GetCountries(),
                       soak.app.GetCities());
            ASSERT_NO_FATAL_FAILURE(soak.CheckInvariants()) << "month " << month << " tick " << t;
        }
        ASSERT_EQ(scene.IsPhaseDone(), 1);
        soak.Recuperate();
        // Counts months run to their end. The expectation after the loop fails if the loop was not
        // entered, as with a world of one country.
        ++captured;
    }
    EXPECT_GT(captured, 0);
}

}  // namespace

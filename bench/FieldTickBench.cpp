// One field tick with its full repaint, on the new world's roster and on a
// roster of 1000, beside a plain memcpy of the field map's pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/GameFont.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/field/FieldScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/CharacterList.h"
#include "world/CityList.h"
#include "world/CountryList.h"

namespace {

constexpr size_t kMapBytes = size_t{1920} * 3 * 1920;  // LB x height of the field map
constexpr int kTicksPerWorld = 100;                      // one field phase, then a fresh world

// The field scene with its own copy of a busy world, painted into a headless window.
class FieldBench {
public:
    static FieldBench& Get() {
        static FieldBench bench;
        return bench;
    }

    // A fresh busy world of the given roster size.
    void Prepare(int rosterSize) {
        characters = base;
        countries = baseCountries;
        cities = baseCities;
        for (int i = characters.GetCount(); i < rosterSize; ++i) AddExtra(i);
        SendEveryoneOut();
        ticks = 0;
    }

    CharacterList characters;
    CountryList countries;
    CityList cities;
    FieldScene scene;
    plat::WindowHandle hwnd = nullptr;
    plat::GdiHandle font = nullptr;
    int ticks = 0;

private:
    FieldBench() {
        Painted() = this;
        plat::HeadlessConfig config;
        config.fixedTime = 1;
        plat::UseHeadlessBackend(config);
        font = plat::CreateGameFont();
        plat::RegisterWindowClass("field-bench", &FieldBench::Proc);
        hwnd = plat::CreateMainWindow("field-bench", "field", 0, 0, 846, 508);
        scene.Init(hwnd, characters, countries, cities);
        GameApp& app = TheGameApp();
        app.NewWorld(hwnd);
        base = app.GetCharacters();
        baseCountries = app.GetCountries();
        baseCities = app.GetCities();
        plat::SRand(12345);
    }

    static FieldBench*& Painted() {
        static FieldBench* painted = nullptr;
        return painted;
    }

    static int32_t Proc(plat::WindowHandle h, plat::Msg msg, uint32_t, uint32_t) {
        if (msg == plat::Msg::Paint && Painted() != nullptr) {
            FieldBench& b = *Painted();
            plat::PaintInfo paint{};
            plat::DcHandle hdc = plat::BeginPaint(h, paint);
            if (hdc != nullptr) b.scene.OnPaint(h, hdc, b.font, b.characters, b.countries, b.cities);
            plat::EndPaint(h, paint);
        }
        return 0;
    }

    // One more character of the owner of a city, standing in it.
    void AddExtra(int i) {
        const City* city = cities.At(i % cities.GetCount());
        int32_t country = city->GetOwner();
        if (country < 1 || country > 6) country = 1 + i % 6;
        const Character* model = characters.At(i % 14);
        names.push_back("extra" + std::to_string(i));
        const MapPoint at = city->GetMapPosition();
        characters.Add(names.back().c_str(), model->GetPortraitName(), model->GetSpriteName(),
                       100 + i, at.x, at.y, country, Rank::Mercenary, 1);
        characters.At(characters.GetCount() - 1)->SetStats(model->stats);
    }

    // Every character serving a country sets out for a city of another owner.
    void SendEveryoneOut() {
        const int n = characters.GetCount();
        const int m = cities.GetCount();
        for (int i = 0; i < n; ++i) {
            Character* c = characters.At(i);
            if (c->GetCountry() < 1 || c->GetCountry() > 6) continue;
            for (int k = 0; k < m; ++k) {
                const City* target = cities.At((i + k) % m);
                if (target->GetOwner() == c->GetCountry()) continue;
                const MapPoint p = target->GetMapPosition();
                c->SetDestination(p.x, p.y);
                c->SetSortie();
                c->SetMoving();
                break;
            }
        }
    }

    CharacterList base;
    CountryList baseCountries;
    CityList baseCities;
    std::deque<std::string> names;
};

void RunTicks(benchmark::State& state, bool paint) {
    FieldBench& b = FieldBench::Get();
    b.Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (b.ticks == kTicksPerWorld) {
            state.PauseTiming();
            b.Prepare(static_cast<int>(state.range(0)));
            state.ResumeTiming();
        }
        b.scene.Tick(paint ? b.hwnd : nullptr, 1, b.characters, b.countries, b.cities);
        ++b.ticks;
    }
    state.counters["roster"] = static_cast<double>(b.characters.GetCount());
}

// One field tick and the full repaint it asks for.
void BM_FieldTickAndPaint(benchmark::State& state) { RunTicks(state, true); }
// The tick's rules alone.
void BM_FieldTickOnly(benchmark::State& state) { RunTicks(state, false); }

// One full paint of the field (map copy, units, effects, panel, texts).
void BM_FieldPaint(benchmark::State& state) {
    FieldBench& b = FieldBench::Get();
    b.Prepare(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) b.scene.Tick(nullptr, 1, b.characters, b.countries, b.cities);
    for (auto _ : state) {
        b.scene.SetRedrawMode(FieldRedrawMode::All);
        b.scene.Redraw(b.hwnd, 0, 0, 840, 480);
    }
}

// The floor of a full paint: one block copy of the map's pixel rows.
void BM_MapMemcpy(benchmark::State& state) {
    std::vector<uint8_t> from(kMapBytes, 0x5A);
    std::vector<uint8_t> to(kMapBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kMapBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kMapBytes);
}

BENCHMARK(BM_FieldTickAndPaint)->Arg(48)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldTickOnly)->Arg(48)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldPaint)->Arg(48)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

// One field tick with its full repaint, on the new world's roster and on a
// roster of 1000, beside a plain memcpy of the window's 840x480 XRGB frame made
// in the same loop; the counter "ratio" is the tick's time over the memcpy's.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/MemcpyRatio.h"
#include "platform/GameFont.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/field/FieldScene.h"
#include "tests/support/HeadlessWindow.h"
#include "world/Character.h"
#include "world/CharacterList.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/CountryList.h"

namespace {

constexpr size_t kMapBytes = size_t{1920} * 3 * 1920;  // LB x height of the field map
constexpr size_t kFrameBytes = size_t{840} * 480 * 4;  // the window's frame

constexpr int kTicksPerWorld = 100;  // one field phase, then a fresh world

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
    std::unique_ptr<support::HeadlessWindow> window;
    plat::WindowHandle hwnd = nullptr;
    plat::GdiHandle font = nullptr;
    int ticks = 0;

private:
    FieldBench() {
        support::HeadlessWindow::Options options;
        options.config.fixedTime = 1;
        options.config.rootDir = ZORVANT_GAME_DIR;  // the pictures the painter draws
        options.windowClass = "field-bench";
        options.title = "field";
        options.settle = false;
        window = std::make_unique<support::HeadlessWindow>(
            [this](plat::WindowHandle h, plat::Msg msg, uint32_t, uint32_t) {
                return Paint(h, msg);
            },
            options);
        hwnd = window->Handle();
        font = plat::CreateGameFont();
        scene.Init(hwnd, characters, countries, cities);
        GameApp& app = TheGameApp();
        app.NewWorld(hwnd);
        base = app.GetCharacters();
        baseCountries = app.GetCountries();
        baseCities = app.GetCities();
        plat::SRand(12345);
    }

    int32_t Paint(plat::WindowHandle h, plat::Msg msg) {
        if (msg == plat::Msg::Paint) {
            plat::PaintInfo paint{};
            plat::DcHandle hdc = plat::BeginPaint(h, paint);
            if (hdc != nullptr) scene.OnPaint(h, hdc, font, characters, countries, cities);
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
    bench::CompareWithMemcpy(
        state, kFrameBytes, "tick",
        [&] {
            b.scene.Tick(paint ? b.hwnd : nullptr, 1, b.characters, b.countries, b.cities);
            ++b.ticks;
        },
        [&] {
            if (b.ticks == kTicksPerWorld) b.Prepare(static_cast<int>(state.range(0)));
        });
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

// A block copy of the whole map's pixel rows, what a paint once copied.
void BM_MapMemcpy(benchmark::State& state) {
    std::vector<uint8_t> from(kMapBytes, 0x5A);
    std::vector<uint8_t> to(kMapBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kMapBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kMapBytes));
}

BENCHMARK(BM_FieldTickAndPaint)->Arg(48)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldTickOnly)->Arg(48)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldPaint)->Arg(48)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

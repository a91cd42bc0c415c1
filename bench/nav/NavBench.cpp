// Navigation costs: baking the store, and one crowd Update with agents walking back and forth.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nav/TestStore.h"
#include "platform/core/Log.h"
#include "platform/nav/CreateDetourNavigationWorld.h"

namespace sup {
namespace {

constexpr float kTick = 1.0f / 60.0f;

// The world is created once outside the loop, so iterations time repeated bakes into the same
// world and not its construction.
void BM_BakeStore(benchmark::State& state) {
    const test::TestStore store = test::MakeTestStore();
    const auto world = CreateDetourNavigationWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(world->Bake(store.geometry, test::StoreBakeSettings()));
    state.SetLabel("20 x 30 m store, 0.1 m cells");
}
BENCHMARK(BM_BakeStore)->Unit(benchmark::kMillisecond);

// Agents pace between two ends of the floor; each turns round on arrival, so searches for new
// paths are part of what is measured, as in play.
struct Pacers {
    struct Pacer {
        AgentId id;
        Vec3 a, b;
        bool towardB = true;
    };

    // Bakes first, because agents are placed on the baked floor, then sets each one walking and
    // runs a warm-up. A count of zero simply leaves pacers empty.
    Pacers(const test::TestStore& store, int count, float side) {
        world->Bake(store.geometry, test::StoreBakeSettings());
        AgentParams params;
        params.stoppingDistance = 0.3f;
        const int perRow = 10;
        for (int i = 0; i < count; ++i) {
            // Ten lanes per row, rows 0.8 m apart. With side 20, agent 43 gets lane 1 + 18 * 0.3 =
            // 6.4 and depth 1 + 0.8 * 4 = 4.2.
            const float lane = 1.0f + (side - 2.0f) * static_cast<float>(i % perRow) / perRow;
            const float depth = 1.0f + 0.8f * static_cast<float>(i / perRow);
            // The far end is the near one mirrored through the centre of the square: (6.4, 4.2)
            // pairs with (13.6, 15.8), so the routes cross in the middle.
            const Vec3 a{lane, 0, depth}, b{side - lane, 0, side - depth};
            const AgentId id = world->AddAgent(a, params);
            // A rejected agent is skipped, so pacers can hold fewer than count; the benchmarks
            // report its real size.
            if (!id.IsValid()) continue;
            world->SetDestination(id, b);
            pacers.push_back({id, a, b});
        }
        // Everyone starts walking before timing; turnarounds then search at the usual budget.
        world->SetPathfindingIterationsPerFrame(1'000'000);
        // 120 steps of 1/60 s are two seconds of simulated walking.
        for (int i = 0; i < 120; ++i) Step();
        world->SetPathfindingIterationsPerFrame(100);
    }

    // One crowd update, then the turnarounds. An agent still waiting for a path keeps its current
    // goal, otherwise it would be turned before setting off. The 0.3 here equals stoppingDistance;
    // if agents halted farther out, they would stand there and never turn.
    void Step() {
        world->Update(kTick);
        for (Pacer& p : pacers) {
            if (world->PathPending(p.id) || world->RemainingDistance(p.id) > 0.3f) {
                continue;
            }
            p.towardB = !p.towardB;
            world->SetDestination(p.id, p.towardB ? p.b : p.a);
        }
    }

    std::unique_ptr<NavigationWorld> world = CreateDetourNavigationWorld();
    std::vector<Pacer> pacers;
};

void BM_UpdateStore50(benchmark::State& state) {
    const test::TestStore store = test::MakeTestStore();
    Pacers pacers(store, 50, 20.0f);
    for (auto _ : state) pacers.Step();
    state.counters["agents"] = static_cast<double>(pacers.pacers.size());
}
BENCHMARK(BM_UpdateStore50)->Unit(benchmark::kMicrosecond);

// The hall's side is also passed to Pacers, so the lanes stretch to match the floor.
void BM_UpdateHall(benchmark::State& state) {
    const float side = 120.0f;
    const test::TestStore hall = test::MakeHall(side);
    Pacers pacers(hall, static_cast<int>(state.range(0)), side);
    for (auto _ : state) pacers.Step();
    state.counters["agents"] = static_cast<double>(pacers.pacers.size());
    // Inverting the per-iteration rate gives time divided by agents and steps, in seconds: 500
    // agents at 1 ms a step come to 2e-6.
    state.counters["us_per_agent"] = benchmark::Counter(
        static_cast<double>(pacers.pacers.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateHall)->Arg(5)->Arg(50)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup

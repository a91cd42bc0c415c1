// One frame of the engine core: component updates and waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

using namespace sup;

namespace {

class Spinner : public Component {
public:
    void Update() override {
        angle += time().deltaTime * 90.0f;
        transform().SetLocalRotation(Quat::AngleAxis(angle, Vec3::Up()));
    }
    float angle = 0;
};

class Counter : public Component {
public:
    void Update() override { ++ticks; }
    void LateUpdate() override { total += ticks; }
    long ticks = 0, total = 0;
};

class Mover : public Component {
public:
    void Update() override { transform().SetLocalPosition(transform().localPosition() + Vec3{0, 0, 0.001f}); }
};

class Waiter : public Component {
public:
    Routine Wait() {
        for (;;) co_await WaitSeconds(1000.0f);
    }
};

void BM_Frame1000ObjectsThreeComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = world.CreateObject("o" + std::to_string(i));
        o.AddComponent<Spinner>();
        o.AddComponent<Counter>();
        o.AddComponent<Mover>();
    }
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_Frame1000ObjectsThreeComponents)->Unit(benchmark::kMicrosecond);

void BM_Frame10000WaitingRoutines(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) {
        auto& w = world.CreateObject("w" + std::to_string(i)).AddComponent<Waiter>();
        for (int r = 0; r < 100; ++r) w.StartRoutine(w.Wait());
    }
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    state.counters["routines"] = double(world.routines().Count());
}
BENCHMARK(BM_Frame10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

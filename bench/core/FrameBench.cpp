// One frame of the engine core: component updates, waiting routines, and searches by type while
// objects come and go.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

using namespace sup;

namespace {

// Loads a World with small components and times Tick under three kinds of strain. The busy set
// gives 1000 objects a rotation, a count and a movement to update, the waiting set holds 10000
// suspended routines, and the churn run adds object creation, destruction and type searches to the
// busy set. Each benchmark ticks once before timing, which keeps the first frame of the new
// objects out of the result.
class Spinner : public Component {
public:
    void Update() override {
        angle += time().deltaTime * 90.0f;
        transform().SetLocalRotation(Quat::AngleAxis(angle, Vec3::Up()));
    }
    float angle = 0;
};

// Takes part in two passes of a frame. With Update running before LateUpdate, three frames leave
// ticks at 3 and total at 1 + 2 + 3 = 6.
class Counter : public Component {
public:
    void Update() override { ++ticks; }
    void LateUpdate() override { total += ticks; }
    long ticks = 0, total = 0;
};

class Mover : public Component {
public:
    // Writes the position of the same transform whose rotation Spinner writes, so each busy
    // object's transform changes twice a frame.
    void Update() override { transform().SetLocalPosition(transform().localPosition() + Vec3{0, 0, 0.001f}); }
};

class Waiter : public Component {
public:
    Routine Wait() {
        // At 1/60 s a tick, 1000 s is 60000 ticks, so a shorter run measures routines that only
        // wait. The endless loop makes a routine that does wake wait again, which keeps their
        // number constant.
        for (;;) co_await WaitSeconds(1000.0f);
    }
};

void AddBusyObjects(World& world) {
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = world.CreateObject("o" + std::to_string(i));
        o.AddComponent<Spinner>();
        o.AddComponent<Counter>();
        o.AddComponent<Mover>();
    }
}

void BM_Frame1000ObjectsThreeComponents(benchmark::State& state) {
    World world;
    AddBusyObjects(world);
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    // 1000 objects with three components each: an item is one component's share of a frame.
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

// Product and Bag have no update of their own, so they cost only their creation, removal and place
// in the searches.
class Product : public Component {};
class Bag : public Component {};

// Spawned products, bags and cash icons: each frame one object with two components comes and
// one goes, while the engine's systems search five component types as they do every frame.
void BM_FrameWithComponentChurn(benchmark::State& state) {
    World world;
    AddBusyObjects(world);
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 50; ++i) {
        GameObject& o = world.CreateObject("spawned");
        o.AddComponent<Product>();
        o.AddComponent<Bag>();
        spawned.push_back(&o);
    }
    world.Tick(1.0f / 60);
    std::size_t found = 0;
    for (auto _ : state) {
        GameObject& o = world.CreateObject("spawned");
        o.AddComponent<Product>();
        o.AddComponent<Bag>();
        spawned.push_back(&o);
        // The oldest object goes as a new one arrives, so 50 stay listed. Its pointer is erased
        // straight after, so a destroyed object is never reached through the list.
        world.Destroy(*spawned.front());
        spawned.erase(spawned.begin());
        // The searches come after the creation and destruction and before Tick, so they run just
        // after the set of components was disturbed. The sum gives their results a use.
        found += world.FindComponents<Spinner>().size() + world.FindComponents<Counter>().size() +
                 world.FindComponents<Mover>().size() + world.FindComponents<Product>().size() +
                 world.FindComponents<Bag>().size();
        world.Tick(1.0f / 60);
    }
    benchmark::DoNotOptimize(found);
    state.counters["components"] = double(world.ComponentCount());
}
BENCHMARK(BM_FrameWithComponentChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

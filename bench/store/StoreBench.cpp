// The store's costs: baking its navigation mesh, one frame of the store with a busy crowd and
// resting products, the player's queries, and the crowd update as the number of customers grows.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Collider.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreNavMesh.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

// The step for the navigation-only benchmark; the whole-store benchmarks below tick by 0.02 s
// instead.
constexpr float kFrame = 1.0f / 60.0f;

using test::ShippedContent;
using test::ShippedLayout;

// Flattens the standing points of all shelves into one list in layout order, so Crowd can pick a
// target by a single index.
std::vector<Vec3> ShelfPoints() {
    std::vector<Vec3> points;
    for (const ShelfLayout& shelf : ShippedLayout().shelves)
        for (const LayoutPoint& p : shelf.standingPoints) points.push_back(p.position);
    return points;
}

void BM_BakeStoreNavMesh(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    // Built once outside the loop, so only the bake is timed; each iteration bakes again into the
    // same navigation world.
    const NavGeometry geometry = BuildNavGeometry(ShippedLayout());
    auto nav = CreateDetourNavigationWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(nav->Bake(geometry, ShippedLayout().navigation.bake));
    state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
}
BENCHMARK(BM_BakeStoreNavMesh)->Unit(benchmark::kMillisecond);

// Points of the mesh on a 1 m grid over the store, where a crowd can start without piling up.
std::vector<Vec3> WalkableGrid(const NavigationWorld& nav) {
    std::vector<Vec3> points;
    // The floor's position is taken as its centre in x and z: on a floor 10 m wide, x runs from
    // 0.5 to 9.5 and becomes -4.5 to 4.5 around it.
    const LayoutBox& floor = ShippedLayout().building.floor;
    for (float x = 0.5f; x < floor.size.x; x += 1.0f) {
        for (float z = 0.5f; z < floor.size.z; z += 1.0f) {
            const Vec3 p =
                floor.position + Vec3{x - floor.size.x * 0.5f, 0.05f, z - floor.size.z * 0.5f};
            const auto on = nav.SamplePosition(p, 0.3f);
            // A point is kept only if the mesh lies within 5 cm of it sideways. One pushed
            // further, as beside a shelf, is dropped, since several such points could land close
            // together. Height is not compared.
            if (on && std::hypot(on->x - p.x, on->z - p.z) < 0.05f) points.push_back(*on);
        }
    }
    return points;
}

// A crowd walking from shelf point to shelf point; an arrived walker picks the next point.
class Crowd {
  public:
    Crowd(NavigationWorld& nav, int count, AvoidanceQuality quality = AgentParams{}.avoidanceQuality)
        : nav_(nav), points_(ShelfPoints()) {
        AgentParams params;
        params.speed = 1.5f;
        params.stoppingDistance = 0.3f;
        params.avoidanceQuality = quality;
        const std::vector<Vec3> starts = WalkableGrid(nav);
        for (int i = 0; i < count && !starts.empty(); ++i) {
            // Steps of 7 spread the walkers: with 100 starts, walkers 0, 1 and 15 get starts 0, 7
            // and 5. A crowd larger than the grid shares starts.
            const Vec3 at = starts[static_cast<std::size_t>(i) * 7 % starts.size()];
            const AgentId id = nav.AddAgent(at, params);
            // An agent that was not accepted is skipped in both lists, so they stay in step and
            // size() may be less than `count`.
            if (!id.IsValid()) continue;
            agents_.push_back(id);
            // Retarget adds 5 before use: with 40 points, walker 2 stores 17 and is sent to point
            // 22.
            next_.push_back(static_cast<std::size_t>(i) * 7 + 3);
            Retarget(agents_.size() - 1);
        }
    }

    void Retarget(std::size_t i) {
        // Needs at least one shelf point. The step of 5 reaches every point in turn unless the
        // number of points is a multiple of 5, in which case a walker keeps to every fifth one.
        next_[i] = (next_[i] + 5) % points_.size();
        nav_.SetDestination(agents_[i], points_[next_[i]]);
    }

    // A walker whose path is still being searched is left alone. The limit of 0.3 equals the
    // stopping distance set in the constructor; a smaller one could leave a stopped walker
    // standing for good.
    void RetargetArrived() {
        for (std::size_t i = 0; i < agents_.size(); ++i)
            if (!nav_.PathPending(agents_[i]) && nav_.RemainingDistance(agents_[i]) <= 0.3f)
                Retarget(i);
    }

    std::size_t size() const { return agents_.size(); }

  private:
    // Only a reference, so the navigation world must outlive the crowd.
    NavigationWorld& nav_;
    std::vector<Vec3> points_;
    std::vector<AgentId> agents_;
    std::vector<std::size_t> next_;
};

void BM_AgentUpdate(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    auto nav = CreateDetourNavigationWorld();
    // The bake has to come before the crowd, whose starting points are sampled from the mesh.
    if (!nav->Bake(BuildNavGeometry(ShippedLayout()), ShippedLayout().navigation.bake)) {
        state.SkipWithError("bake failed");
        return;
    }
    nav->SetAvoidancePredictionTime(ShippedLayout().navigation.avoidancePredictionTime);
    nav->SetPathfindingIterationsPerFrame(ShippedLayout().navigation.pathfindingIterationsPerFrame);
    // The second argument of the sweep is the quality as an integer; the first is the number of
    // agents asked for.
    const auto quality = static_cast<AvoidanceQuality>(state.range(1));
    Crowd crowd(*nav, static_cast<int>(state.range(0)), quality);
    // 120 updates of 1/60 s are 2 s of walking, left out of the timing.
    for (int i = 0; i < 120; ++i) {  // past the first path searches
        nav->Update(kFrame);
        crowd.RetargetArrived();
    }
    for (auto _ : state) {
        // Retargeting is timed along with the update, so the path searches it asks for keep coming
        // during the measurement.
        nav->Update(kFrame);
        crowd.RetargetArrived();
    }
    state.counters["agents"] = static_cast<double>(crowd.size());
    // The rate flag multiplies by the iterations and divides by the time, and kInvert turns that
    // into time per agent and update: 50 agents at 100 us per update give 2 us. It uses the agents
    // really added, not the number asked for.
    state.counters["us_per_agent"] = benchmark::Counter(
        static_cast<double>(crowd.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(crowd.size()));
}
// The sweep at the agents' default avoidance quality (High), and at Good, what customers in a
// busy aisle need.
BENCHMARK(BM_AgentUpdate)
    ->ArgNames({"agents", "quality"})
    ->ArgsProduct({{5, 50, 500, 1000},
                   {static_cast<int>(AvoidanceQuality::High), static_cast<int>(AvoidanceQuality::Good)}})
    ->Unit(benchmark::kMicrosecond);

// The store's objects in a world with physics and navigation, all shelves bought.
struct StoreWorld {
    // The order matters: services go into the world before the two systems are installed, and the
    // store is built before its mesh is baked. The shelf models are switched on last.
    StoreWorld() {
        services->physics = physicsWorld.get();
        services->navigation = navWorld.get();
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        navigation::InstallNavigationSystem(world);
        const StoreObjects store = BuildStore(world, ShippedLayout(), ShippedContent());
        baked = BakeStoreNavMesh(world, ShippedLayout());
        for (const ShelfObjects& shelf : store.shelves)
            for (const auto& model : shelf.models) model->SetActive(true);
    }

    // These initialisers run before the constructor's body, so the pointers handed to the services
    // are already valid. `world` is declared after both worlds and so destroyed before them.
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    std::unique_ptr<NavigationWorld> navWorld = CreateDetourNavigationWorld();
    std::shared_ptr<Services> services = std::make_shared<Services>();
    World world;
    bool baked = false;
};

// The store with all shelves bought, 100 products resting on the counter and the shelf tops,
// and 50 customers walking: one frame that holds exactly one physics step.
void BM_StoreFrame(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    StoreWorld store;
    if (!store.baked) {
        state.SkipWithError("bake failed");
        return;
    }
    World& world = store.world;
    world.BeginBatch();
    const CounterLayout& counter = ShippedLayout().counter;
    for (int i = 0; i < 100; ++i) {
        Vec3 at;
        if (i < 20) {
            // The integer division makes two layers: items 0 to 11 start 0.2 above their position,
            // items 12 to 19 start 0.35 above. The index wraps when there are fewer positions than
            // items.
            at = counter.itemPositionsAtCounter[static_cast<std::size_t>(i) %
                                                counter.itemPositionsAtCounter.size()] +
                 Vec3{0, 0.2f + 0.15f * static_cast<float>(i / 12), 0};
        } else {
            // Needs 13 shelves with at least one model each; item 20 goes to shelf 7.
            const ShelfLayout& shelf = ShippedLayout().shelves[static_cast<std::size_t>(i) % 13];
            const LayoutBox& box = shelf.models[0].box;
            // Eight slots along x, from -1.0 to 0.75. As 13 and 8 share no factor, a pair of shelf
            // and slot returns only after 104 items, so none of these 80 start in the same place.
            // The centre starts 0.1 above the top, which leaves a 0.12 cube 0.04 to fall.
            at = box.position +
                 Vec3{-1.0f + 0.25f * static_cast<float>(i % 8), box.size.y * 0.5f + 0.1f, 0};
        }
        GameObject& product = world.CreateObject("product");
        product.transform().SetPosition(at);
        product.AddComponent<Rigidbody>().drag = 2.5f;
        product.AddComponent<BoxCollider>().size = {0.12f, 0.12f, 0.12f};
    }
    world.EndBatch();
    Crowd crowd(*store.navWorld, 50);
    // 150 ticks of 0.02 s are 3 s. Walkers move too but get no new target until the timed loop,
    // going about 4.5 m at 1.5 m/s.
    for (int i = 0; i < 150; ++i) world.Tick(0.02f);  // products come to rest
    for (auto _ : state) {
        world.Tick(0.02f);
        crowd.RetargetArrived();
    }
    state.counters["bodies"] = static_cast<double>(store.physicsWorld->LiveHandleCount());
    state.counters["agents"] = static_cast<double>(crowd.size());
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

// The player's queries of one frame through the scene: a move of its capsule, the ground
// sphere and three sight rays, among the store's colliders.
void BM_StorePlayerQueries(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    StoreWorld store;
    World& world = store.world;
    GameObject& player = world.CreateObject("player");
    player.transform().SetPosition(ShippedLayout().counter.itemPositionsAtCounter.front() +
                                   Vec3{0, 0, 2});
    auto& capsule = player.AddComponent<CharacterController>();
    // One tick before the timing, so the first measured query does not meet a world that has never
    // been updated.
    world.Tick(0.02f);
    float angle = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        // Turning 0.01 rad per 0.02 step walks a circle of radius 2 where nothing blocks the way,
        // closed after about 628 iterations. The small downward part of the move keeps the capsule
        // pressed to the ground.
        angle += 0.01f;
        capsule.Move(Vec3{std::cos(angle), 0, std::sin(angle)} * 0.02f + Vec3{0, -0.04f, 0});
        const Vec3 p = player.transform().position();
        // The sphere's centre is 0.14 up with a radius of 0.3, so it reaches 0.16 below the
        // player's position and can touch the ground.
        hits += physics::CheckSphere(world, p + Vec3{0, 0.14f, 0}, 0.3f) ? 1 : 0;
        // The ray starts 1.6 up and drops 0.1 per unit forward, so it is down at the height of the
        // player's position after 16 units, well within the limit of 50.
        const Ray sight{p + Vec3{0, 1.6f, 0}, {std::cos(angle), -0.1f, std::sin(angle)}};
        for (int i = 0; i < 3; ++i) hits += physics::Raycast(world, sight, 50).has_value() ? 1 : 0;
    }
    // Using the total keeps the compiler from dropping queries whose results nothing else reads.
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(world.FindComponents<Collider>().size());
}
BENCHMARK(BM_StorePlayerQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup

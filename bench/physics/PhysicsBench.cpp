// Cost of the physics work of one fixed step in a busy store, and of the per-frame queries the
// player makes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup {
namespace {

constexpr float kDt = 0.02f;

// A counter with 100 products resting on it, 50 kinematic customer capsules walking circles
// on the floor, and 10 trigger volumes on their paths.
class BusyStore {
  public:
    BusyStore() : world_(CreateBulletPhysicsWorld()) {
        BodyDesc floor;
        floor.shape = ShapeDesc::Box({60, 0.5f, 60});
        floor.position = {0, -0.5f, 0};
        world_->CreateBody(floor);

        BodyDesc counter;
        counter.shape = ShapeDesc::Box({2.5f, 0.5f, 2.5f});
        counter.position = {0, 0.5f, 0};
        world_->CreateBody(counter);

        BodyDesc product;
        product.shape = ShapeDesc::Box({0.08f, 0.1f, 0.08f});
        product.type = BodyType::Dynamic;
        product.mass = 0.3f;
        product.linearDrag = 2.5f;
        product.angularDrag = 2.5f;
        product.continuousCollision = true;
        for (int i = 0; i < 100; ++i) {
            product.position = {-2.0f + 0.4f * static_cast<float>(i % 10), 1.1f,
                                -2.0f + 0.4f * static_cast<float>(i / 10)};
            products_.push_back(world_->CreateBody(product));
        }

        BodyDesc customer;
        customer.shape = ShapeDesc::Capsule(0.3f, 1.8f, {0, 0.9f, 0});
        customer.type = BodyType::Kinematic;
        customer.layer = 3;
        for (int i = 0; i < 50; ++i) {
            customer.position = CustomerAt(i, 0);
            customers_.push_back(world_->CreateBody(customer));
        }

        BodyDesc trigger;
        trigger.isTrigger = true;
        trigger.shape = ShapeDesc::Box({1, 1, 1});
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 0.628f;
            trigger.position = {std::cos(a) * 8, 1, std::sin(a) * 8};
            world_->CreateBody(trigger);
        }
        // Let the products settle and fall asleep, as they do on a real counter.
        for (int i = 0; i < 250; ++i) world_->Step(kDt);
    }

    void Step() {
        ++frame_;
        for (int i = 0; i < static_cast<int>(customers_.size()); ++i) {
            world_->SetPose(customers_[static_cast<size_t>(i)], CustomerAt(i, frame_), Quat{});
        }
        world_->Step(kDt);
    }

    PhysicsWorld& World() { return *world_; }

    int SleepingProducts() const {
        int n = 0;
        for (BodyId id : products_) n += world_->IsSleeping(id) ? 1 : 0;
        return n;
    }

  private:
    // Each customer walks its own ring around the counter at about 1.5 m/s.
    static Vec3 CustomerAt(int i, int frame) {
        const float ring = 5.0f + 0.15f * static_cast<float>(i % 25);
        const float angle =
            static_cast<float>(i) * 0.4f + static_cast<float>(frame) * kDt * 1.5f / ring;
        return {std::cos(angle) * ring, 0, std::sin(angle) * ring};
    }

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<BodyId> products_;
    std::vector<BodyId> customers_;
    int frame_ = 0;
};

void BM_StepBusyStore(benchmark::State& state) {
    BusyStore store;
    for (auto _ : state) store.Step();
    state.counters["triggerEvents"] = static_cast<double>(store.World().TriggerEvents().size());
    state.counters["sleepingProducts"] = store.SleepingProducts();
}
BENCHMARK(BM_StepBusyStore)->Unit(benchmark::kMicrosecond);

void BM_PlayerFrameQueries(benchmark::State& state) {
    BusyStore store;
    PhysicsWorld& world = store.World();
    CharacterDesc player;
    player.position = {-4, 0.02f, -4};
    player.centre = {0, 0.9f, 0};
    player.radius = 0.4f;
    player.height = 1.8f;
    const CharacterId id = world.CreateCharacter(player);
    float angle = 0;
    for (auto _ : state) {
        // One frame of the first-person controller: ground sphere, move, three sight rays.
        angle += 0.01f;
        const Vec3 p = world.Position(id);
        benchmark::DoNotOptimize(world.OverlapSphere(p + Vec3{0, 0.14f, 0}, 0.5f, 1));
        world.Move(id, Vec3{std::cos(angle), 0, std::sin(angle)} * 0.06f + Vec3{0, -0.04f, 0}, kDt);
        const Ray sight{p + Vec3{0, 1.6f, 0}, {std::cos(angle), -0.1f, std::sin(angle)}};
        for (int i = 0; i < 3; ++i) {
            benchmark::DoNotOptimize(
                world.Raycast(sight, 50, physics_layers::kAll, TriggerQuery::Collide));
        }
    }
}
BENCHMARK(BM_PlayerFrameQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup

// Cost of the animation layer: the two-bone solver alone, and whole frames of customers walking
// with their carts (state machine, procedural pose of 17 bones, two hand goals each), posed each
// in its own LateUpdate or together by the animation system on 0 to 3 worker threads.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace {

using namespace sup;

void BM_SolveTwoBoneIK(benchmark::State& state) {
    const Vec3 root{0, 1.4f, 0}, mid{0, 1.1f, -0.05f}, end{0, 0.82f, 0};
    float t = 0;
    for (auto _ : state) {
        t += 0.001f;
        const Vec3 target{0.2f * t - 0.1f, 1.0f, 0.35f};
        benchmark::DoNotOptimize(SolveTwoBoneIK(root, mid, end, target, {0, 1.1f, -1}));
        if (t > 1) t = 0;
    }
}
BENCHMARK(BM_SolveTwoBoneIK);

// One world frame with N customers walking with a cart, hands on its handle; the second
// argument is the animation system's worker threads (-1: no system, each animator poses alone).
void BM_CustomersWalkingWithCarts(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(1));
    AnimationSystem system(std::max(threads, 0));
    World world;
    if (threads >= 0) {
        world.services().animation = &system;
        animation::InstallAnimationSystem(world);
    }
    const auto controller = HumanoidController::Create();
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> grips;
    for (int i = 0; i < count; ++i) {
        GameObject& root = world.CreateObject("customer");
        root.transform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
        HumanoidRig::Build(root);
        auto& animator = root.AddComponent<Animator>(controller);
        animator.SetBool(HumanoidController::kHandCarryCartWalk, true);
        GameObject& left = world.CreateObject("leftGrip", &root);
        GameObject& right = world.CreateObject("rightGrip", &root);
        left.transform().SetLocalPosition({-0.22f, 1.0f, 0.32f});
        right.transform().SetLocalPosition({0.22f, 1.0f, 0.32f});
        animator.SetIKPosition(IKGoal::LeftHand, left.transform().position());
        animator.SetIKPosition(IKGoal::RightHand, right.transform().position());
        for (IKGoal g : {IKGoal::LeftHand, IKGoal::RightHand}) {
            animator.SetIKPositionWeight(g, 1);
            animator.SetIKRotationWeight(g, 1);
            animator.SetIKRotation(g, root.transform().rotation());
        }
    }
    world.Tick(1.0f / 60);
    for (auto _ : state) world.Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["customers"] = count;
}
BENCHMARK(BM_CustomersWalkingWithCarts)
    ->ArgNames({"customers", "threads"})
    ->ArgsProduct({{1, 20, 60}, {-1}})
    ->ArgsProduct({{200, 500}, {-1, 0, 1, 3}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// A navigation world with the test store baked, plus stepping helpers at the game's fixed
// 60 Hz tick.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/nav/TestStore.h"
#include "platform/core/Log.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/nav/NavigationWorld.h"
#include "support/Steps.h"

namespace sup::test {

inline AgentParams Walker(float stoppingDistance = 0.1f) {
    AgentParams p;
    p.radius = 0.35f;
    p.height = 1.8f;
    p.speed = 1.5f;
    p.acceleration = 8.0f;
    p.angularSpeed = 360.0f;
    p.stoppingDistance = stoppingDistance;
    p.avoidanceQuality = AvoidanceQuality::High;
    return p;
}

inline float PlanarDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

inline float PlanarSpeed(Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

class NavStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(world->Bake(store.geometry, StoreBakeSettings())); }

    AgentId Add(Vec3 at, const AgentParams& params = Walker()) {
        const AgentId id = world->AddAgent(at, params);
        EXPECT_TRUE(id.IsValid());
        return id;
    }

    // The arrival test the customers use.
    bool Arrived(AgentId id) const {
        return !world->PathPending(id) &&
               world->RemainingDistance(id) <= world->Params(id).stoppingDistance;
    }

    // Updates until done() holds, at most maxSeconds of game time; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return StepUntil(Update(), done, maxSeconds);
    }

    void Run(float seconds) { StepSeconds(Update(), seconds); }
    Step Update() {
        return [this](float dt) { world->Update(dt); };
    }

    bool WalkTo(AgentId id, Vec3 target, float maxSeconds = 60.0f) {
        if (!world->SetDestination(id, target)) return false;
        return RunUntil([&] { return Arrived(id); }, maxSeconds);
    }

    TestStore store = MakeTestStore();
    std::unique_ptr<NavigationWorld> world = CreateDetourNavigationWorld();
    ScopedLogCapture logs;
};

}  // namespace sup::test

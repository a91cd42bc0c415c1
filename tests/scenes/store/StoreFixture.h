#pragma once
// The shipped store built into a world with the real physics and navigation, as the gameplay
// scene (index 1) next to an empty scene (index 0) to unload it with, stepped at 60 Hz.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"

namespace sup::test {

inline constexpr float kTick = 1.0f / 60.0f;

// The shipped data, read once for the whole test program.
const GameContent& ShippedContent();
const StoreLayout& ShippedLayout();

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    void Run(float seconds);
    // Ticks until done() holds, at most maxSeconds of game time; true when it held.
    template <typename Done>
    bool RunUntil(Done done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += kTick) {
            world.Tick(kTick);
            if (done()) return true;
        }
        return false;
    }

    const StoreLayout& layout = ShippedLayout();
    std::unique_ptr<PhysicsWorld> physicsWorld;
    std::unique_ptr<NavigationWorld> navWorld;
    World world;
    StoreObjects store;
    bool baked = false;
    std::size_t physicsHandlesBefore = 0;
    std::size_t navHandlesBefore = 0;
    ScopedLogCapture logs;
};

}  // namespace sup::test

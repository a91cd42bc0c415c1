#pragma once
// The shipped store built into a world with the real physics and navigation, as the gameplay
// scene (index 1) next to an empty scene (index 0) to unload it with, stepped at 60 Hz.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"
#include "support/ShippedData.h"
#include "support/Steps.h"

namespace sup::test {

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    void Run(float seconds) { StepSeconds(world, seconds); }
    // Ticks until done() holds, at most maxSeconds of game time; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return StepUntil(world, done, maxSeconds);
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

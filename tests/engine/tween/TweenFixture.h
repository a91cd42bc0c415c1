#pragma once
// A tween manager stepped by fixed frames, shared by the tween tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

namespace sup::test {

class TweenFixture : public ::testing::Test {
  protected:
    // Steps whole frames of `dt` seconds of both scaled and real time.
    void Run(float seconds, float dt = 0.125f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }
    void Step(float dt = 0.125f) { tweens.Update(dt, dt); }

    TweenManager tweens;
    std::vector<std::string> events;
};

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace sup::test

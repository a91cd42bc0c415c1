#pragma once
// Shared helpers of the animation tests: a world stepped on the fixed 1/60 s clock and vector
// comparisons.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace sup::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class WorldFixture : public ::testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    World world;
};

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline ::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance) {
    if (IsFinite(a) && IsFinite(b) && Distance(a, b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", "
           << b.z << "), distance " << Distance(a, b);
}

}  // namespace sup::test

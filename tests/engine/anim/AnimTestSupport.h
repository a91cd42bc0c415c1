#pragma once
// Shared helpers of the animation tests: a world stepped on the fixed 1/60 s clock and vector
// comparisons.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "support/Steps.h"

namespace sup::test {

class WorldFixture : public ::testing::Test {
protected:
    void Step(int frames) { StepFrames(world, frames); }
    void StepSeconds(float seconds) { test::StepSeconds(world, seconds); }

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

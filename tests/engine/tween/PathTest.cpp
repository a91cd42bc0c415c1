/*
 * Checks that paths pass through their waypoints and that tweens move along them at uniform speed.
 * The parameterized tests run both curve types, open and closed, over the same points: they either
 * query a built path directly or compare a tween with it. Fractions of the path stand for arc
 * length, which is why a linear tween of duration 1 reaches a waypoint at a time equal to its
 * fraction. The remaining tests cover control points, orientation, relative and delayed starts,
 * refused input and repeated points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenPath.h"

using namespace sup;
using sup::test::ExpectNear;
using sup::test::TweenFixture;

namespace {

const Vec3 kStart{0, 0, 0};
// Uneven gaps (1, 4, 2) so a curve parametrised by segment would change speed.
const std::vector<Vec3> kThrough = {{1, 0, 0}, {5, 1, 0}, {5, 3, 2}};

// Catmull-Rom takes the points to pass through as they are, while a cubic Bezier wants three
// entries per segment, so the control points are derived here. This lets both kinds be checked
// against the same kThrough.
std::vector<Vec3> Waypoints(PathType type, bool closed) {
    if (type == PathType::CatmullRom) return kThrough;
    return TweenPath::SmoothBezierWaypoints(kStart, kThrough, closed);
}

struct PathCase {
    const char* name;
    PathType type;
    bool closed;
};

const PathCase kCases[] = {
    {"CatmullRomOpen", PathType::CatmullRom, false},
    {"CatmullRomClosed", PathType::CatmullRom, true},
    {"BezierOpen", PathType::CubicBezier, false},
    {"BezierClosed", PathType::CubicBezier, true},
};

class PathTween : public TweenFixture, public ::testing::WithParamInterface<PathCase> {
  protected:
    TweenPath BuildPath(int resolution = 10) {
        const PathCase c = GetParam();
        auto path =
            TweenPath::Build(kStart, Waypoints(c.type, c.closed), c.type, c.closed, resolution);
        EXPECT_TRUE(path.value.has_value()) << path.error;
        return *path.value;
    }
};

TEST_P(PathTween, PassesEachWaypointAtItsArcLengthFraction) {
    const PathCase c = GetParam();
    const TweenPath path = BuildPath();
    // Closing the path adds a segment from the last waypoint back to the start, so three waypoints
    // give four segments instead of three.
    ASSERT_EQ(path.SegmentCount(), c.closed ? 4 : 3);
    for (int i = 0; i < 3; ++i) {
        // Fraction indices are one ahead of kThrough: index 1 belongs to kThrough[0], because the
        // start point comes before it.
        const float f = path.WaypointFraction(i + 1);
        ExpectNear(path.PointAt(f), kThrough[i]);
    }
    // The fractions follow distance: growing, and the long middle gap takes the most.
    const float f1 = path.WaypointFraction(1);
    const float f2 = path.WaypointFraction(2);
    const float f3 = path.WaypointFraction(3);
    EXPECT_LT(f1, f2);
    EXPECT_LT(f2, f3);
    EXPECT_GT(f2 - f1, f1);
    // Compared exactly, since the end of a path must be the given point and not a rounded sample
    // near it.
    EXPECT_EQ(path.PointAt(1.0f), c.closed ? kStart : kThrough.back());
}

TEST_P(PathTween, TweenFollowsThePathWithUniformSpeed) {
    const PathCase c = GetParam();
    Vec3 pos = kStart;
    std::vector<Vec3> trail;
    tweens
        .Path([&] { return pos; },
              [&](Vec3 p) {
                  pos = p;
                  trail.push_back(p);
              },
              Waypoints(c.type, c.closed), 2.0f,
              {.type = c.type, .closed = c.closed, .resolution = 20})
        .SetEase(Ease::Linear);
    // Small steps, so chords measure the arc even through the closed paths' tight turn.
    Run(2.0f, 1.0f / 512);
    // 2 s in frames of 1/512 s is 1024 updates, and the setter must run once in each. A skipped or
    // doubled call would also spoil the step lengths measured below.
    ASSERT_EQ(trail.size(), 1024u);
    EXPECT_EQ(pos, c.closed ? kStart : kThrough.back());
    float shortest = 1e9f;
    float longest = 0;
    // Compares neighbouring samples, giving 1023 chords; the move from kStart to the first sample
    // is not among them.
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const float step = Distance(trail[i - 1], trail[i]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // Uniform speed means near-equal chords; 5 percent leaves room for the sampled arc length and
    // for chords cutting curves.
    EXPECT_LT(longest / shortest, 1.05f);
}

TEST_P(PathTween, TweenIsAtEachWaypointAtItsTime) {
    const PathCase c = GetParam();
    const TweenPath path = BuildPath();
    for (int i = 0; i < 3; ++i) {
        // A new manager and position per waypoint let each tween go from time 0 to its waypoint in
        // a single update.
        TweenManager local;
        Vec3 pos = kStart;
        local
            .Path([&] { return pos; }, [&](Vec3 p) { pos = p; }, Waypoints(c.type, c.closed), 1.0f,
                  {.type = c.type, .closed = c.closed})
            .SetEase(Ease::Linear);
        // Only scaled time advances. With duration 1 and a linear ease, the seconds passed equal
        // the fraction of the length.
        local.Update(path.WaypointFraction(i + 1), 0);
        ExpectNear(pos, kThrough[i], 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PathTween, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PathEdges : public TweenFixture {};

TEST_F(PathEdges, BezierUsesControlPointsAsGiven) {
    // One segment: start (0,0,0) -> (3,0,0) with controls lifted to y = 3: the top is at y 2.25.
    const std::vector<Vec3> wp = {{3, 0, 0}, {0, 3, 0}, {3, 3, 0}};
    auto path = TweenPath::Build(kStart, wp, PathType::CubicBezier, false, 50).value;
    ASSERT_TRUE(path);
    float top = 0;
    for (int i = 0; i <= 100; ++i) top = std::max(top, path->PointAt(i / 100.0f).y);
    EXPECT_NEAR(top, 2.25f, 0.01f);
    ExpectNear(path->PointAt(0.5f), {1.5f, 2.25f, 0});  // symmetric curve: middle of the length
}

TEST_F(PathEdges, OrientationLooksAlongTheWay) {
    Vec3 pos{0, 0, 0};
    Quat look;
    PathOptions options;
    options.orientation = [&](Quat q) { look = q; };
    tweens.Path([&] { return pos; }, [&](Vec3 p) { pos = p; }, {{10, 0, 0}, {20, 0, 0}}, 1.0f,
                options);
    // The ease is left at its default because the path is straight: the direction is +x wherever
    // the tween stands.
    Step(0.5f);
    ExpectNear(look * Vec3::Forward(), Vec3::Right());
}

TEST_F(PathEdges, RelativeWaypointsAreOffsetsFromTheStart) {
    Vec3 pos{5, 0, 5};
    // Both offsets count from the start, not from the previous waypoint: (5,0,5) + (1,0,1) =
    // (6,0,6). Chaining them would end at (7,0,6).
    tweens.Path([&] { return pos; }, [&](Vec3 p) { pos = p; }, {{1, 0, 0}, {1, 0, 1}}, 1.0f)
        .SetRelative();
    Run(1.0f);
    EXPECT_EQ(pos, (Vec3{6, 0, 6}));
}

TEST_F(PathEdges, StartIsReadAfterTheDelay) {
    Vec3 pos{0, 0, 0};
    tweens.Path([&] { return pos; }, [&](Vec3 p) { pos = p; }, {{0, 0, 10}}, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Step(0.25f);
    // Moves the object while the delay still runs, so the tween must go from 4 to 10 and stand at
    // 7 halfway. A start read at creation would give 5.
    pos = {0, 0, 4};
    Step(0.25f);
    Step(0.5f);
    ExpectNear(pos, {0, 0, 7});
}

struct BadPath {
    const char* name;
    std::vector<Vec3> waypoints;
    PathOptions options;
    const char* message;
};

TEST_F(PathEdges, BadWaypointsAreRefusedWithAClearError) {
    const BadPath cases[] = {
        {"empty", {}, {}, "no waypoints"},
        {"not triplets", {{1, 0, 0}, {2, 0, 0}}, {.type = PathType::CubicBezier}, "triplets"},
        {"resolution", {{1, 0, 0}}, {.resolution = 0}, "resolution"},
        {"nan", {{std::nanf(""), 0, 0}}, {}, "non-finite"},
    };
    for (const BadPath& c : cases) {
        // A fresh capture per case keeps a message logged for one bad path from satisfying the
        // check of another.
        ScopedLogCapture capture;
        Vec3 pos{1, 2, 3};
        auto t = tweens.Path([&] { return pos; }, [&](Vec3 p) { pos = p; }, c.waypoints, 1.0f,
                             c.options);
        // Playing on shows that a refused path leaves nothing behind that could still move the
        // position.
        Run(1.0f);
        EXPECT_FALSE(t.IsValid()) << c.name;
        EXPECT_EQ(pos, (Vec3{1, 2, 3})) << c.name;
        EXPECT_TRUE(capture.Contains(c.message)) << c.name;
    }
}

TEST_F(PathEdges, RepeatedPointsDoNotStallOrBreak) {
    Vec3 pos{0, 0, 0};
    tweens
        .Path([&] { return pos; }, [&](Vec3 p) { pos = p; },
              {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(pos, {2, 0, 0}, 1e-3f);
    Step(0.5f);
    EXPECT_EQ(pos, (Vec3{2, 0, 2}));
}

}  // namespace

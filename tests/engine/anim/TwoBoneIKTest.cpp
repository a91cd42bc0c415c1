/*
 * Feeds bare three-point chains to the two-bone solver and checks the geometry that comes back,
 * with no rig involved. The solver returns rotations as well as joint positions, so Apply turns
 * the rotations into a chain again, which the tests compare with the target and, for reachable
 * targets, with the reported positions. Targets that are too far, too close or degenerate have
 * their own tests, and the last test covers FromToRotation by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/TwoBoneIK.h"

using namespace sup;
using test::Near;

namespace {

struct Chain {
    Vec3 root, mid, end;
};

// Where the joints land when the solver's rotations are applied to the chain, as the rig does.
Chain Apply(const Chain& c, const TwoBoneIKResult& r) {
    const Vec3 mid = c.root + r.rootDelta * (c.mid - c.root);
    // The root's rotation carries the whole limb, so the lower bone gets rootDelta first and
    // midDelta on top of it. Swapping the two would give another result, since rotations do not
    // commute.
    const Vec3 end = mid + r.midDelta * (r.rootDelta * (c.end - c.mid));
    return {c.root, mid, end};
}

// Removes the part of v that runs along the axis and leaves the part across it. For v (0, -1, -1)
// and axis (0, -2, 0) that is (0, 0, -1). The axis must not have zero length.
Vec3 Perp(Vec3 v, Vec3 axis) {
    const Vec3 a = axis.Normalized();
    return v - a * Dot(v, a);
}

struct Target {
    const char* label;
    Chain chain;
    Vec3 target;
    Vec3 hint;
};

// Two bones of length 1, so the end can be at most 2 from the root.
const Chain kStraightArm{{0, 0, 0}, {0, -1, 0}, {0, -2, 0}};
// The bones are about 0.63 and 0.55 long, so mistakes that cancel out with equal bones show here.
const Chain kBentLeg{{0, 1, 0}, {0.1f, 0.45f, 0.3f}, {0, 0, 0}};  // uneven bones, knee forward

TEST(TwoBoneIK, ReachesReachableTargetsWithTheMiddleJointOnTheHintSide) {
    const std::vector<Target> targets = {
        {"in front and down", kStraightArm, {0, -1.5f, 0.5f}, {0, -1, -1}},
        {"to the side", kStraightArm, {1, -1, 0}, {0, -1, -1}},
        {"overhead", kStraightArm, {0.5f, 0.5f, 0.3f}, {0, -1, -1}},
        {"almost straight", kStraightArm, {0, -1.95f, 0.1f}, {0, -1, -1}},
        {"folded close", kStraightArm, {0.2f, -0.2f, 0.1f}, {0, -1, -1}},
        {"hint in front", kStraightArm, {0, -1.2f, 0.4f}, {0, -1, 1}},
        {"bent leg, foot forward", kBentLeg, {0, 0.2f, 0.4f}, {0, 0.5f, 1}},
        {"bent leg, foot back", kBentLeg, {0.1f, 0.1f, -0.3f}, {0, 0.5f, 1}},
        {"bent leg, knee to the side", kBentLeg, {0, 0.3f, 0}, {1, 0.5f, 0}},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.label);
        const Chain& c = t.chain;
        const TwoBoneIKResult r = SolveTwoBoneIK(c.root, c.mid, c.end, t.target, t.hint);
        const Chain out = Apply(c, r);
        EXPECT_TRUE(r.reached);
        EXPECT_TRUE(Near(out.end, t.target, 1e-4f));
        EXPECT_TRUE(Near(r.endPosition, t.target, 1e-4f));
        EXPECT_TRUE(Near(out.mid, r.midPosition, 1e-4f));
        // The solver may only rotate, so both bones must keep their length.
        EXPECT_NEAR(Distance(out.root, out.mid), Distance(c.root, c.mid), 1e-4f);
        EXPECT_NEAR(Distance(out.mid, out.end), Distance(c.mid, c.end), 1e-4f);
        const Vec3 line = t.target - c.root;
        // Both directions are reduced to their part across the line from root to target, and a
        // positive dot product puts them on the same side of it. For "in front and down" the hint
        // becomes (0, -0.4, -1.2), so the joint has to bend backwards.
        EXPECT_GT(Dot(Perp(out.mid - c.root, line), Perp(t.hint - c.root, line)), 0.0f)
            << "the middle joint bends towards the hint";
    }
}

TEST(TwoBoneIK, UnreachableTargetGivesAStraightChainTowardsIt) {
    // Each target is more than 2 from the root; the nearest is at 2.5.
    const std::vector<Vec3> far = {{0, 0, 5}, {3, -3, 0}, {0, -2.5f, 0}, {1e6f, 1e6f, -1e6f}};
    for (const Vec3& target : far) {
        const Chain& c = kStraightArm;
        const TwoBoneIKResult r = SolveTwoBoneIK(c.root, c.mid, c.end, target, {0, -1, -1});
        const Chain out = Apply(c, r);
        EXPECT_FALSE(r.reached);
        // The root of this chain is the origin, so the target vector is itself the direction, and
        // the joints belong at 1 and 2 along it.
        const Vec3 dir = target.Normalized();
        EXPECT_TRUE(Near(out.mid, dir * 1.0f, 1e-4f));
        EXPECT_TRUE(Near(out.end, dir * 2.0f, 1e-4f));
    }
}

TEST(TwoBoneIK, TargetInsideTheInnerReachFoldsAsFarAsItCan) {
    // Bones of 0.6 and 0.4 cannot bring the end closer than 0.2 to the root.
    const Chain c{{0, 0, 0}, {0, -0.6f, 0}, {0, -1, 0}};
    const TwoBoneIKResult r = SolveTwoBoneIK(c.root, c.mid, c.end, {0, -0.1f, 0}, {0, 0, 1});
    const Chain out = Apply(c, r);
    EXPECT_FALSE(r.reached);
    // The end stops on the target's side at 0.2: the upper bone goes 0.6 out and the lower one
    // comes 0.4 back.
    EXPECT_TRUE(Near(out.end, {0, -0.2f, 0}, 1e-4f));
}

TEST(TwoBoneIK, DegenerateInputStaysFinite) {
    const float nan = std::nanf("");
    struct Case {
        const char* label;
        Chain chain;
        Vec3 target, hint;
    };
    const std::vector<Case> cases = {
        {"target on the root", kStraightArm, {0, 0, 0}, {0, -1, -1}},
        {"hint on the target line", kStraightArm, {0, -1.5f, 0}, {0, -3, 0}},
        {"hint on the root", kStraightArm, {0.5f, -1, 0}, {0, 0, 0}},
        {"zero-length upper bone", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}, {0, 0, 1}, {0, 0, -1}},
        {"zero-length lower bone", {{0, 0, 0}, {0, -1, 0}, {0, -1, 0}}, {0, 0, 1}, {0, 0, -1}},
        {"NaN target", kStraightArm, {nan, 0, 0}, {0, -1, -1}},
        {"NaN hint", kStraightArm, {0.5f, -1, 0.5f}, {nan, nan, nan}},
        {"infinite root", {{INFINITY, 0, 0}, {0, -1, 0}, {0, -2, 0}}, {0, -1, 1}, {0, 0, -1}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        const Chain& c = tc.chain;
        const TwoBoneIKResult r = SolveTwoBoneIK(c.root, c.mid, c.end, tc.target, tc.hint);
        for (float v : {r.rootDelta.x, r.rootDelta.y, r.rootDelta.z, r.rootDelta.w, r.midDelta.x,
                        r.midDelta.y, r.midDelta.z, r.midDelta.w})
            EXPECT_TRUE(std::isfinite(v));
        // A squared length of 1 means the result is still a proper rotation; an all-zero
        // quaternion would be finite too, yet no rotation.
        EXPECT_NEAR(Dot(r.rootDelta, r.rootDelta), 1.0f, 1e-4f);
        EXPECT_NEAR(Dot(r.midDelta, r.midDelta), 1.0f, 1e-4f);
        // Apply starts from the root, so an infinite root can never give a finite end, and that
        // case checks the rotations only.
        if (test::IsFinite(c.root)) {
            EXPECT_TRUE(test::IsFinite(Apply(c, r).end));
        }
    }
}

// A hint on the line from root to target names no side to bend to. The target is 1.5 away and the
// bones add up to 2, so the chain must bend all the same, in a direction the solver picks.
TEST(TwoBoneIK, HintOnTheLineStillReaches) {
    const Chain& c = kStraightArm;
    const Vec3 target{0, -1.5f, 0};
    const TwoBoneIKResult r = SolveTwoBoneIK(c.root, c.mid, c.end, target, {0, -3, 0});
    EXPECT_TRUE(r.reached);
    EXPECT_TRUE(Near(Apply(c, r).end, target, 1e-4f));
}

TEST(FromToRotation, TurnsOneDirectionOntoAnother) {
    // The second pair has equal directions of different length. The third and fourth are exact
    // opposites, where the cross product is zero and gives no axis to turn about.
    const std::vector<std::pair<Vec3, Vec3>> pairs = {{{1, 0, 0}, {0, 1, 0}},
                                                      {{0, 0, 2}, {0, 0, 5}},
                                                      {{0, 1, 0}, {0, -3, 0}},
                                                      {{1, 1, 0}, {-1, -1, 0}},
                                                      {{0.3f, -0.2f, 0.9f}, {-0.5f, 0.1f, 0.2f}}};
    for (const auto& [from, to] : pairs) {
        const Quat q = FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.Normalized(), to.Normalized(), 1e-5f));
    }
    // A zero vector has no direction, so the answer is no rotation at all.
    EXPECT_EQ(FromToRotation({0, 0, 0}, {1, 0, 0}), Quat::Identity());
}

}  // namespace

/*
 * Checks how a transform's world pose follows from its own local values and its parents, and back
 * again when a world value is set. The first tests use small poses that can be worked out by hand.
 * The later ones run lists of changes on a chain of objects, to catch a kept world pose or a
 * version number that misses a change made higher up. Rotations are built from Euler angles in
 * degrees, and several tests use uneven turns or scales so that a skipped step shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/World.h"

using namespace sup;

namespace {
// Compares axis by axis, so a failure names the axis; eps bounds the error of each one separately.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, WorldAndLocalFollowTheParent) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetRotation(Quat::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = world.CreateObject("c", &parent);
    child.transform().SetLocalPosition({0, 0, 1});
    // The parent applies scale, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), a
    // quarter turn about y makes it (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    ExpectNear(child.transform().position(), {3, 2, 3});
    ExpectNear(child.transform().forward(), {1, 0, 0});

    child.transform().SetPosition({1, 2, 5});
    // The same steps undone: (1, 2, 5) less the parent's position is (0, 0, 2), turning back gives
    // (-2, 0, 0), and halving gives (-1, 0, 0).
    ExpectNear(child.transform().localPosition(), {-1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlaceUnlessAsked) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.transform().SetPosition({5, 0, 0});
    GameObject& b = world.CreateObject("b");
    b.transform().SetPosition({1, 1, 1});
    b.SetParent(&a);
    ExpectNear(b.transform().position(), {1, 1, 1});
    // Keeping the world place rewrites the local one: 1 - 5 is -4 on x.
    ExpectNear(b.transform().localPosition(), {-4, 1, 1});
    // With false the local values stay and the world place changes instead, so the object jumps to
    // what was its local position.
    b.SetParent(nullptr, false);
    ExpectNear(b.transform().position(), {-4, 1, 1});
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
    World world;
    GameObject& o = world.CreateObject("o");
    o.transform().SetPosition({0, 1, 0});
    o.transform().LookAt({3, 1, 4});
    // The way to the target is (3, 0, 4) with length 5, hence 0.6 and 0.8. It is level, so up
    // stays straight.
    ExpectNear(o.transform().forward(), {0.6f, 0, 0.8f});
    ExpectNear(o.transform().up(), {0, 1, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 0}, {80, 10, 5}};
    for (Vec3 e : cases) {
        const Quat q = Quat::Euler(e);
        // Compares the rotations and not the angles, because different triples can mean the same
        // turn: 350 and -10 degrees about x, for example.
        const Quat back = Quat::Euler(q.EulerAngles());
        EXPECT_LT(Angle(q, back), 0.05f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Transform, HierarchyActiveFlagAndCycles) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b", &a);
    GameObject& c = world.CreateObject("c", &b);
    a.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    a.SetParent(&c);  // would be a cycle: refused
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(a.FindChild("b/c"), &c);
    // A path names each step down, while a bare name is also found deeper than the direct
    // children.
    EXPECT_EQ(a.FindChild("c"), &c);
}

// Whoever mirrors a pose elsewhere skips the work while the version stands still: it must grow
// with every change of the world pose, a parent's included, for the transform and what hangs
// under it, and not when a value is set again or another object moves.
TEST(Transform, VersionMovesWithEveryChangeOfTheWorldPose) {
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    GameObject& other = world.CreateObject("o");
    Transform& t = child.transform();
    // Hangs one level further down, so a change to the parent has to reach it through the child.
    const Transform& below = world.CreateObject("g", &child).transform();
    // Puts the parent's count of changes ahead of the other objects'. A version taken straight
    // from the parent could then drop when the child moves to one that has changed less.
    for (int i = 0; i < 5; ++i) parent.transform().SetLocalPosition({0, float(i + 1), 0});

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool moves;
    };
    // The entries run in order and build on each other: each "again" repeats the change right
    // before it, and the parent counts as unrelated because the child has just been moved under
    // another object.
    const std::vector<Change> changes = {
        {"own position", [&] { t.SetLocalPosition({1, 0, 0}); }, true},
        {"the same position again", [&] { t.SetLocalPosition({1, 0, 0}); }, false},
        {"own rotation", [&] { t.SetLocalRotation(Quat::Euler(0, 30, 0)); }, true},
        {"own scale", [&] { t.SetLocalScale({2, 2, 2}); }, true},
        {"world position", [&] { t.SetPosition({0, 5, 0}); }, true},
        {"world pose at once", [&] { t.SetPositionAndRotation({0, 6, 0}, Quat::Euler(0, 45, 0)); }, true},
        {"the same world pose again", [&] { t.SetPositionAndRotation({0, 6, 0}, Quat::Euler(0, 45, 0)); }, false},
        {"parent position", [&] { parent.transform().SetPosition({3, 0, 0}); }, true},
        {"parent rotation", [&] { parent.transform().Rotate({0, 10, 0}); }, true},
        {"parent scale", [&] { parent.transform().SetLocalScale({1, 3, 1}); }, true},
        {"new parent, world place kept", [&] { child.SetParent(&other); }, true},
        {"unrelated object", [&] { parent.transform().SetPosition({9, 9, 9}); }, false},
        {"no parent", [&] { child.SetParent(nullptr, false); }, true},
        {"back under the parent that moved most", [&] { child.SetParent(&parent); }, true},
        {"under a fresh object, local place kept", [&] { child.SetParent(&world.CreateObject("n"), false); }, true},
    };
    for (const Change& change : changes) {
        const std::uint64_t before = t.version();
        const std::uint64_t beforeBelow = below.version();
        change.apply();
        EXPECT_EQ(t.version() > before, change.moves) << change.what;
        // The line above would also pass for an unmoved case whose version fell; asking for
        // equality here rules that out.
        EXPECT_EQ(t.version() == before, !change.moves) << change.what;
        // The object below must follow in each case, since its world pose hangs on the whole
        // chain.
        EXPECT_EQ(below.version() > beforeBelow, change.moves) << change.what << " (below)";
        EXPECT_EQ(below.version() == beforeBelow, !change.moves) << change.what << " (below)";
    }
}

// The world pose is kept between reads: every change above must show in the next read, as the
// matrices of the chain, worked out afresh, say.
TEST(Transform, WorldPoseReadAgainFollowsEveryChangeAbove) {
    World world;
    GameObject& top = world.CreateObject("top");
    GameObject& middle = world.CreateObject("middle", &top);
    GameObject& other = world.CreateObject("other");
    Transform& t = world.CreateObject("bottom", &middle).transform();
    // An offset and a turn of its own make the result depend on the rotation and scale of the
    // parents as well as on their positions.
    t.SetLocalPosition({0.5f, 1, -2});
    t.SetLocalRotation(Quat::Euler(0, 20, 10));
    other.transform().SetPosition({-4, 0, 3});
    other.transform().SetRotation(Quat::Euler(0, -70, 0));

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Changes come from two levels up, one level up, the object itself and a new parent, so
    // marking just the direct children as out of date would not be enough.
    const std::vector<Change> changes = {
        {"top moves", [&] { top.transform().SetPosition({3, 0, 1}); }},
        {"top turns", [&] { top.transform().Rotate({0, 35, 0}); }},
        {"top grows", [&] { top.transform().SetLocalScale({2, 2, 2}); }},
        {"middle moves and turns", [&] { middle.transform().SetPositionAndRotation({1, 2, 3}, Quat::Euler(15, 0, 0)); }},
        {"its own place", [&] { t.SetLocalPosition({-1, 0, 0}); }},
        {"middle under another parent", [&] { middle.SetParent(&other, false); }},
        {"that parent turns", [&] { other.transform().Rotate({0, 90, 0}); }},
    };
    for (const Change& change : changes) {
        (void)t.position();  // read before the change, so a kept pose could be stale
        (void)t.rotation();
        change.apply();
        const Mat4 fresh = t.localToWorldMatrix();
        // The matrix takes the local origin to the world position.
        const Vec3 at = fresh.TransformPoint({});
        EXPECT_NEAR(t.position().x, at.x, 1e-4f) << change.what;
        EXPECT_NEAR(t.position().y, at.y, 1e-4f) << change.what;
        EXPECT_NEAR(t.position().z, at.z, 1e-4f) << change.what;
        const Vec3 forward = t.rotation() * Vec3::Forward();
        // Subtracting the origin leaves a direction whose length is the scale, hence the
        // normalising below. The scales here are equal on all axes, so the direction still matches
        // the pure rotation.
        const Vec3 freshForward = fresh.TransformPoint(Vec3::Forward()) - at;
        EXPECT_NEAR(Dot(forward, freshForward.Normalized()), 1, 1e-4f) << change.what;
    }
}

// Setting both at once lands where setting one after the other does, under a turned, scaled
// and moved parent.
TEST(Transform, PositionAndRotationAtOnceMatchOneAfterTheOther) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.transform().SetPosition({2, 1, -3});
    parent.transform().SetRotation(Quat::Euler(10, 70, 0));
    // A different scale on each axis shows up a conversion to local space that skips the scale or
    // applies it in the wrong order.
    parent.transform().SetLocalScale({2, 1, 0.5f});
    Transform& once = world.CreateObject("once", &parent).transform();
    Transform& apart = world.CreateObject("apart", &parent).transform();

    const Vec3 at{4, 0.5f, 7};
    const Quat facing = Quat::Euler(0, -35, 5);
    once.SetPositionAndRotation(at, facing);
    // Both objects start with the same local pose under the same parent, so a difference at the
    // end can come just from the way they were set.
    apart.SetPosition(at);
    apart.SetRotation(facing);

    // Comparing local values checks what is stored; the last line then checks that the world
    // position asked for comes back through the parent, within rounding.
    EXPECT_EQ(once.localPosition(), apart.localPosition());
    EXPECT_EQ(once.localRotation(), apart.localRotation());
    EXPECT_NEAR((once.position() - at).Length(), 0, 1e-4f);
}

/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle, by building small trees with UiFixture and comparing against worked-out numbers.
 * Values go in through the setters or the object's own transform and come back through
 * RectInParent(), ScreenRect() and ContainsScreenPoint(). Parent and world values run y up from
 * the lower left, while screen rectangles run y down from the top left. The expected numbers rest
 * on the fixture's 1920 x 1080 screen, whose centre is (960, 540) in both directions.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

// The expected size is the anchor span plus sizeDelta, and the pivot point sits at the anchor
// point plus the anchored position. For stretched_both the width is 1000 - 20 = 980, and the left
// edge is 500 - 0.5 * 980 = 10.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect inParent;  // from the parent's lower-left corner, y up
};

// Parent: 1000 x 500, centred on a 1920 x 1080 canvas, so its lower-left is at (460, 290).
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
    {"lower_left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"upper_right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430, 100, 50}},
    {"stretched_both", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
    {"stretched_top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {0, 410, 1000, 80}},
    {"pivot_top_left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {500, 200, 100, 50}},
    {"anchored_x_plus_1200", {0, 0}, {0, 0}, {0, 0}, {1200, 0}, {100, 50}, {1200, 0, 100, 50}},
};

// UiFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AnchorMaths : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

}  // namespace

TEST_P(AnchorMaths, RectInParentAndOnScreen) {
    const AnchorCase& c = GetParam();
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& parent = Element("parent", canvas, {}, {1000, 500});
    GameObject& child = Element("child", parent);
    RectTransform& r = RectOf(child);
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchored);

    ExpectRectNear(r.RectInParent(), c.inParent);
    // Flips y: the screen's y is the distance from the top edge down to the child's top edge. For
    // the centred row that is x = 460 + 450 = 910 and y = 1080 - (290 + 225 + 50) = 515.
    const Rect expectedScreen{460 + c.inParent.x, 1080 - (290 + c.inParent.y + c.inParent.height),
                              c.inParent.width, c.inParent.height};
    ExpectRectNear(r.ScreenRect(), expectedScreen);
}

// The row name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorMaths, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, OffsetsAreCornerDistancesFromTheAnchors) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& parent = Element("parent", canvas, {}, {1000, 500});
    RectTransform& r = RectOf(Element("child", parent));
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({-20, -40});
    EXPECT_EQ(r.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-10, -20}));

    // Moving one corner must leave the other in place: x now runs from 30 to 1000 - 10 = 990 (960
    // wide), y from 20 to 500 - 60 = 440 (420 high).
    r.SetOffsetMin({30, 20});
    r.SetOffsetMax({-10, -60});
    ExpectRectNear(r.RectInParent(), {30, 20, 960, 420});
    EXPECT_EQ(r.offsetMin(), (Vec2{30, 20}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-10, -60}));

    // Axis 0 is the width. The anchors stay stretched, so the size is reached through the offsets
    // and not by changing the anchors.
    r.SetSizeWithCurrentAnchors(0, 300);
    EXPECT_NEAR(r.size().x, 300, 1e-3);
}

TEST_F(UiFixture, ChildrenFollowWhenTheParentIsResized) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& parent = Element("parent", canvas, {}, {1000, 500});
    RectTransform& r = RectOf(Element("corner", parent, {}, {100, 50}));
    r.SetAnchors({1, 1}, {1, 1});
    r.SetPivot({1, 1});
    r.SetAnchoredPosition({0, 0});
    EXPECT_NEAR(r.ScreenRect().x, 460 + 900, 1e-3);

    // The parent grows about its centre, so its left edge goes from 460 to 360 and its right edge
    // from 1460 to 1560; the 100 wide child then starts at 1460.
    RectOf(parent).SetSizeDelta({1200, 500});
    EXPECT_NEAR(r.ScreenRect().x, 360 + 1100, 1e-3) << "still pinned to the upper-right corner";
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(UiFixture, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& hand = Element("hand", canvas, {0, 0}, {100, 100});
    hand.transform().SetPosition({619, 360, 0});  // world units are screen pixels, y up
    const Vec2 centre = Centre(hand);
    EXPECT_NEAR(centre.x, 619, 1e-3);
    EXPECT_NEAR(centre.y, 1080 - 360, 1e-3);
    EXPECT_NEAR(RectOf(hand).anchoredPosition().x, 619 - 960, 1e-3);

    // With the anchor at the parent's centre, local position and anchored position hold the same
    // numbers, and writing either one must show in the other.
    hand.transform().SetLocalPosition({10, -20, 0});
    EXPECT_EQ(RectOf(hand).anchoredPosition(), (Vec2{10, -20}));
    RectOf(hand).SetAnchoredPosition({5, 5});
    EXPECT_EQ(hand.transform().localPosition(), (Vec3{5, 5, 0}));
}

TEST_F(UiFixture, ScaleAndRotationTurnAroundThePivot) {
    GameObject& canvas = MakeCanvas("canvas");
    RectTransform& r = RectOf(Element("bar", canvas, {}, {200, 100}));
    // Both points lie 90 pixels from the centre: inside the half width of 100, outside the half
    // height of 50. A quarter turn swaps the answers.
    const Vec2 right{960 + 90, 540}, above{960, 540 - 90};
    EXPECT_TRUE(r.ContainsScreenPoint(right));
    EXPECT_FALSE(r.ContainsScreenPoint(above));

    r.SetZRotation(90);
    EXPECT_NEAR(r.zRotation(), 90, 1e-3);
    EXPECT_FALSE(r.ContainsScreenPoint(right));
    EXPECT_TRUE(r.ContainsScreenPoint(above));
    ExpectRectNear(r.ScreenRect(), {910, 440, 100, 200}, 0.05f);

    r.SetZRotation(0);
    r.SetLocalScale({2, 2});
    EXPECT_TRUE(r.ContainsScreenPoint({960 + 190, 540}));
    ExpectRectNear(r.ScreenRect(), {760, 440, 400, 200});

    // Zero scale leaves no area, so even the pivot point itself must not count as inside.
    r.SetLocalScale({0, 0});
    EXPECT_FALSE(r.ContainsScreenPoint({960, 540})) << "a collapsed element covers nothing";
}

TEST_F(UiFixture, PivotMovesTheScaleCentre) {
    GameObject& canvas = MakeCanvas("canvas");
    RectTransform& r = RectOf(Element("panel", canvas, {}, {200, 100}));
    // The pivot now lies on the screen's centre, so doubling the size grows the panel right and
    // down from (960, 540) to 400 x 200.
    r.SetPivot({0, 1});  // scale from the top-left corner
    r.SetAnchoredPosition({0, 0});
    r.SetLocalScale({2, 2});
    ExpectRectNear(r.ScreenRect(), {960, 540, 400, 200});
}

TEST_F(UiFixture, BadValuesAreRefused) {
    GameObject& canvas = MakeCanvas("canvas");
    RectTransform& r = RectOf(Element("panel", canvas, {10, 10}, {200, 100}));
    // One bad component refuses the whole pair: the valid 0 and 1 beside NAN and INFINITY must not
    // be stored either.
    r.SetAnchoredPosition({NAN, 0});
    r.SetSizeDelta({INFINITY, 1});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{10, 10}));
    EXPECT_EQ(r.sizeDelta(), (Vec2{200, 100}));
    ScopedLogCapture capture;
    EXPECT_FALSE(ui.SetScreen({0, 100}));
    EXPECT_TRUE(capture.Contains("screen size must be at least 1 x 1 pixels"));
    EXPECT_EQ(ui.screen().size, (Vec2{1920, 1080}));
}

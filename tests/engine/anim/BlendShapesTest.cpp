/*
 * Checks that shape key weights set on a component are clamped, looked up by index or name, and
 * passed on to the mesh renderer of the same object. A write goes through the shapes component,
 * and key 0 also shows up in the renderer's single weight field. Bad keys and weights are refused
 * with a log line and leave earlier values as they were. The fixture attaches the renderer first,
 * and the last test reverses that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/BlendShapes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/MeshRenderer.h"

using namespace sup;

namespace {

class BlendShapesOnABag : public test::WorldFixture {
protected:
    GameObject& bag = world.CreateObject("bag");
    MeshRenderer& renderer = bag.AddComponent<MeshRenderer>();
    BlendShapes& shapes =
        bag.AddComponent<BlendShapes>(std::vector<std::string>{"Close", "Crumple"});
};

TEST_F(BlendShapesOnABag, WeightsClampToTheirRange) {
    struct Case {
        float set, read;
    };
    // A weight out of range still counts as accepted: 130 returns true and reads back as 100, and
    // -INFINITY reads back as 0. Only NaN, tested further down, is refused.
    for (const Case c : {Case{0, 0}, Case{6, 6}, Case{96, 96}, Case{100, 100}, Case{130, 100},
                         Case{-5, 0}, Case{INFINITY, 100}, Case{-INFINITY, 0}}) {
        EXPECT_TRUE(shapes.SetBlendShapeWeight(1, c.set));
        EXPECT_EQ(shapes.GetBlendShapeWeight(1), c.read) << c.set;
        EXPECT_EQ(shapes.GetBlendShapeWeight("Crumple"), c.read);
    }
}

TEST_F(BlendShapesOnABag, FirstShapeIsMirroredIntoTheRenderer) {
    for (float w = 0; w < 100; w += 6) {
        shapes.SetBlendShapeWeight(0, w);
        EXPECT_EQ(renderer.blendShapeWeight, w);
    }
    shapes.SetBlendShapeWeight("Close", 250);
    EXPECT_EQ(renderer.blendShapeWeight, 100.0f);
    shapes.SetBlendShapeWeight("Crumple", 40);
    EXPECT_EQ(renderer.blendShapeWeight, 100.0f) << "only shape 0 is drawn by the renderer";
}

TEST_F(BlendShapesOnABag, NamesAndIndices) {
    EXPECT_EQ(shapes.blendShapeCount(), 2);
    EXPECT_EQ(shapes.GetBlendShapeIndex("Crumple"), 1);
    EXPECT_EQ(shapes.GetBlendShapeIndex("Open"), -1);
    EXPECT_EQ(shapes.GetBlendShapeName(0), "Close");
    EXPECT_EQ(shapes.GetBlendShapeName(5), "");
    // Returns the index of the new key: 2, after Close at 0 and Crumple at 1.
    EXPECT_EQ(shapes.AddBlendShape("Handles"), 2);
}

TEST_F(BlendShapesOnABag, BadKeysAndWeightsWarnOnceAndChangeNothing) {
    ScopedLogCapture capture;
    // A non-zero starting weight lets the later checks tell an untouched value from one reset to
    // 0.
    shapes.SetBlendShapeWeight(0, 30);
    EXPECT_FALSE(shapes.SetBlendShapeWeight(2, 50));
    EXPECT_FALSE(shapes.SetBlendShapeWeight(2, 60));
    EXPECT_FALSE(shapes.SetBlendShapeWeight(-1, 50));
    EXPECT_FALSE(shapes.SetBlendShapeWeight("Open", 50));
    EXPECT_FALSE(shapes.SetBlendShapeWeight(0, NAN));
    EXPECT_EQ(shapes.GetBlendShapeWeight(7), 0.0f);
    EXPECT_EQ(shapes.GetBlendShapeWeight(0), 30.0f);
    EXPECT_EQ(renderer.blendShapeWeight, 30.0f);
    const auto warnings = capture.sink().Lines(LogLevel::Warning);
    // index 2 (once), index -1, "Open", NaN on "Close", index 7.
    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_TRUE(capture.Contains("BlendShapes on \"bag\": no shape key at index 2 (2 keys)"));
    EXPECT_TRUE(capture.Contains("no shape key named \"Open\""));
    EXPECT_TRUE(capture.Contains("weight of \"Close\" is not a number"));

    ScopedLogCapture errors;
    // Refused names give -1, as a failed lookup does, but are logged as errors rather than
    // warnings.
    EXPECT_EQ(shapes.AddBlendShape("Close"), -1);
    EXPECT_EQ(shapes.AddBlendShape(""), -1);
    EXPECT_EQ(errors.sink().Lines(LogLevel::Error).size(), 2u);
    EXPECT_EQ(shapes.blendShapeCount(), 2);
}

TEST_F(BlendShapesOnABag, RendererAddedLaterCatchesUpOnStart) {
    GameObject& other = world.CreateObject("late");
    auto& s = other.AddComponent<BlendShapes>(std::vector<std::string>{"Close"});
    s.SetBlendShapeWeight(0, 42);
    auto& r = other.AddComponent<MeshRenderer>();
    // Adding the renderer does not copy the weight over; it arrives with the next step.
    EXPECT_EQ(r.blendShapeWeight, 0.0f);
    Step(1);
    EXPECT_EQ(r.blendShapeWeight, 42.0f);
}

}  // namespace

// The 3D part of a frame drawn offscreen: clear, lit meshes, outline, culling, blend shapes,
// particles.

#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "platform/core/Log.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/MeshShapes.h"

namespace sup::test {
namespace {

// Red only has to pass 60, because lighting darkens the faces of the box, while the other two
// channels must stay close to zero.
bool IsRed(Pixel p) {
    return p.r > 60 && p.g < 25 && p.b < 25;
}
// Much stricter than the test for red: the outline is expected at nearly its full colour.
bool IsGreen(Pixel p) {
    return p.g > 200 && p.r < 40 && p.b < 40;
}

// Adds a unit box mesh, created before each test and destroyed after it, from which the tests
// build their instances.
class SceneRenderTest : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // The skip in the base class returns only from the base SetUp. Without this check the next
        // line would use a window that does not exist.
        if (IsSkipped()) return;
        box_ = renderer().CreateMesh(shapes::Box({1, 1, 1}));
        ASSERT_TRUE(box_.IsValid());
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there is no window to ask for a renderer.
        if (window_) renderer().DestroyMesh(box_);
    }
    MeshInstance RedBox(Vec3 at = {}) const {
        MeshInstance m;
        m.mesh = box_;
        m.model = Mat4::TRS(at, Quat::Identity(), Vec3::One());
        m.tint = Color::Red();
        return m;
    }
    MeshId box_;
};

TEST_F(SceneRenderTest, ClearColourFillsTheFrame) {
    Draw(BasicFrame());
    EXPECT_EQ(CountNonBackground(0, 0, kWidth, kHeight), 0);
    EXPECT_EQ(At(0, 0).a, 255);
}

TEST_F(SceneRenderTest, RedBoxInFrontOfTheCameraIsLitRedOnlyInTheMiddle) {
    RenderFrame frame = BasicFrame();
    frame.meshes.push_back(RedBox());
    Draw(frame);
    const Pixel centre = At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(IsRed(centre)) << centre.r << "," << centre.g << "," << centre.b;
    EXPECT_GT(centre.r, 100) << "the lit face should not be dark";
    // Samples near the four corners, well away from the box in the middle.
    for (auto [x, y] :
         {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}})
        EXPECT_TRUE(IsBackground(x, y)) << x << "," << y;
    EXPECT_EQ(renderer().Stats().meshInstances, 1u);
}

TEST_F(SceneRenderTest, WorldRightIsScreenRight) {
    RenderFrame frame = BasicFrame();
    // The box spans x 0.7 to 1.7, and even its far left edge lands about 20 pixels right of the
    // centre, so the left half must stay empty.
    frame.meshes.push_back(RedBox({1.2f, 0, 0}));
    Draw(frame);
    EXPECT_GT(CountNonBackground(kWidth / 2, 0, kWidth, kHeight), 100);
    EXPECT_EQ(CountNonBackground(0, 0, kWidth / 2, kHeight), 0);
}

TEST_F(SceneRenderTest, SunLitFaceIsBrighterThanShadedFace) {
    // Seen from above at an angle, the top (facing the sun) is brighter than the front.
    RenderFrame frame = BasicFrame();
    // The camera looks down at 45 degrees straight through the origin. The edge between the top
    // and the front of the box, at (0, 0.5, -0.5), lies on that line and so appears at the middle
    // of the image.
    frame.camera.view = ViewMatrixFromPose({0, 2.2f, -2.2f}, Quat::Euler(45, 0, 0));
    frame.light.sunDirection = {0, -1, 0.2f};
    MeshInstance m = RedBox();
    // White leaves the red channel to show nothing but the light.
    m.tint = Color::White();
    frame.meshes.push_back(m);
    Draw(frame);
    // Above the middle row lies the top face and below it the front one. Each reaches about 23
    // pixels from the middle, so both samples fall well inside their face.
    const Pixel top = At(kWidth / 2, kHeight / 2 - 8);
    const Pixel front = At(kWidth / 2, kHeight / 2 + 12);
    EXPECT_GT(top.r, front.r + 10) << top.r << " vs " << front.r;
    EXPECT_GT(front.r, 40) << "a face turned from the sun still gets ambient light";
}

TEST_F(SceneRenderTest, OutlineDrawsAGreenRingAroundTheBox) {
    RenderFrame frame = BasicFrame();
    MeshInstance m = RedBox();
    // The front face is 2.5 from the camera, where the 60 degree view is 2 * 2.5 * tan(30) = 2.89
    // high. That makes 41.6 pixels a unit, so the box reaches about 21 pixels from (80, 60). The
    // ring samples lie 2 pixels beyond that, inside the 6 pixel outline, and the background
    // samples lie well past it.
    m.outline = Outline{Color::Green(), 6};
    frame.meshes.push_back(m);
    Draw(frame);
    // The box's front face spans about 59..101 x 39..81 here.
    EXPECT_TRUE(IsRed(At(80, 60)));
    for (auto [x, y] : {std::pair{80, 37}, {80, 83}, {57, 60}, {103, 60}}) {
        const Pixel p = At(x, y);
        EXPECT_TRUE(IsGreen(p)) << x << "," << y << ": " << p.r << "," << p.g << "," << p.b;
    }
    EXPECT_TRUE(IsBackground(80, 25));
    EXPECT_TRUE(IsBackground(40, 60));
    EXPECT_EQ(renderer().Stats().outlines, 1u);
}

TEST_F(SceneRenderTest, CullingMaskHidesLayersTheCameraDoesNotDraw) {
    struct Case {
        std::uint32_t layerBit, cullingMask;
        bool visible;
    };
    // An instance is drawn when its layer bit is set in the mask. The second case clears just bit
    // 3 out of a full mask, and the last asks for bit 0 while the box is on bit 5.
    for (const Case c : {Case{1u << 3, ~0u, true}, Case{1u << 3, ~(1u << 3), false},
                         Case{1u << 0, 1u << 0, true}, Case{1u << 5, 1u << 0, false}}) {
        RenderFrame frame = BasicFrame();
        frame.camera.cullingMask = c.cullingMask;
        MeshInstance m = RedBox();
        m.layerBit = c.layerBit;
        frame.meshes.push_back(m);
        Draw(frame);
        EXPECT_EQ(IsRed(At(kWidth / 2, kHeight / 2)), c.visible)
            << "layer " << c.layerBit << " mask " << c.cullingMask;
    }
}

TEST_F(SceneRenderTest, BlendShapeWeightMorphsTowardsTheTarget) {
    MeshData data = shapes::Box({1, 1, 1});
    // The target is the same box moved 1.6 to the right. At full weight its front face starts 1.1
    // * 41.6, about 46 pixels right of the centre, so it has left the middle and covers the sample
    // at 50.
    for (const Vec3& p : data.positions) data.blendTargetPositions.push_back(p + Vec3{1.6f, 0, 0});
    const MeshId morph = renderer().CreateMesh(data);
    ASSERT_TRUE(morph.IsValid());
    for (float weight : {0.0f, 1.0f}) {
        RenderFrame frame = BasicFrame();
        MeshInstance m = RedBox();
        m.mesh = morph;
        m.blendWeight = weight;
        frame.meshes.push_back(m);
        Draw(frame);
        EXPECT_EQ(IsRed(At(kWidth / 2, kHeight / 2)), weight == 0.0f) << weight;
        EXPECT_EQ(IsRed(At(kWidth / 2 + 50, kHeight / 2)), weight == 1.0f) << weight;
    }
    // TearDown frees only the shared box, so this mesh has to be destroyed here.
    renderer().DestroyMesh(morph);
}

TEST_F(SceneRenderTest, InstancesOfOneMeshShareADrawCall) {
    RenderFrame frame = BasicFrame();
    // The five boxes differ only in their place, which lets them go out together in one draw call.
    for (int i = 0; i < 5; ++i) frame.meshes.push_back(RedBox({-2.0f + i, 0, 2}));
    Draw(frame);
    EXPECT_EQ(renderer().Stats().meshInstances, 5u);
    EXPECT_EQ(renderer().Stats().drawCalls, 1u);
}

TEST_F(SceneRenderTest, ParticleDrawsItsColourFacingTheCamera) {
    RenderFrame frame = BasicFrame();
    // The particle sits at the origin, which the camera sees in the middle of the image.
    frame.particles.push_back({{0, 0, 0}, {0, 0, 1, 1}, 0.8f});
    Draw(frame);
    const Pixel p = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(p.b, 200);
    EXPECT_LT(p.r, 40);
    EXPECT_TRUE(IsBackground(5, 5));
}

TEST_F(SceneRenderTest, DeadMeshHandleIsSkippedAndReported) {
    ScopedLogCapture log;
    RenderFrame frame = BasicFrame();
    MeshInstance m = RedBox();
    m.mesh = MeshId{987654, 1};
    frame.meshes.push_back(m);
    // A live box after the dead one shows that the bad handle drops just its own instance and not
    // the rest of the frame.
    frame.meshes.push_back(RedBox({1.2f, 0, 0}));
    Draw(frame);
    EXPECT_TRUE(log.Contains("mesh handle 987654 is not alive"));
    // The dead instance has its place at the origin, where a box would cover columns 59 to 101, so
    // drawing it would show up in this area.
    EXPECT_EQ(CountNonBackground(0, 0, kWidth / 2 - 5, kHeight), 0);
    EXPECT_GT(CountNonBackground(kWidth / 2, 0, kWidth, kHeight), 100);
}

}  // namespace
}  // namespace sup::test

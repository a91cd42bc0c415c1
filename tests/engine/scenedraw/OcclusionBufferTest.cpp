// The coarse occlusion picture: a thing is hidden only when it lies wholly behind a solid box
// from the eye; one in front, beside, across the box's edge or reaching behind the eye stays.

#include <gtest/gtest.h>

#include "engine/scenedraw/OcclusionBuffer.h"
#include "platform/render/CameraMatrices.h"

namespace sup {
namespace {

class OcclusionBufferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const Mat4 view = ViewMatrixFromPose({0, 1.6f, 0}, Quat::LookRotation({0, 0, 1}));
        buffer_.Begin(ProjectionMatrix(60, 16.0f / 9.0f, 0.1f, 100) * view, 16.0f / 9.0f);
    }
    // A panel 4 m wide and 2 m high, 5 cm thick, its near face `z` metres ahead.
    void AddPanel(float z) {
        buffer_.AddBox(Mat4::TRS({0, 1, z}, Quat{}, Vec3::One()), {-2, -1, 0}, {2, 1, 0.05f});
    }
    OcclusionBuffer buffer_;
};

TEST_F(OcclusionBufferTest, HidesOnlyWhatLiesWhollyBehindASolidBox) {
    EXPECT_FALSE(buffer_.Hides({0, 1, 15}, 0.1f)) << "nothing added hides nothing";
    AddPanel(10);
    const struct {
        const char* what;
        Vec3 centre;
        float radius;
        bool hidden;
    } cases[] = {
        {"behind the middle", {0, 1, 15}, 0.1f, true},
        {"just behind", {0.5f, 1.2f, 10.3f}, 0.1f, true},
        {"in front", {0, 1, 8}, 0.1f, false},
        {"touching its face", {0, 1, 9.95f}, 0.1f, false},
        {"behind, beside its edge", {4, 1, 15}, 0.1f, false},
        {"behind, across its edge", {3, 1, 15}, 0.5f, false},
        {"behind, above it", {0, 2.8f, 15}, 0.1f, false},
        {"round the eye", {0, 1.6f, 0}, 0.5f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(buffer_.Hides(c.centre, c.radius), c.hidden) << c.what;
}

TEST_F(OcclusionBufferTest, AFaceReachingBehindTheEyeHidesNothing) {
    // A wall running from behind the eye far ahead, seen along its length: its faces reach
    // behind the eye, where their depth cannot be judged.
    buffer_.AddBox(Mat4::TRS({1, 1, 10}, Quat{}, Vec3::One()), {0, -1, -20}, {0.1f, 1, 20});
    EXPECT_FALSE(buffer_.Hides({1.5f, 1, 12}, 0.05f));
    EXPECT_FALSE(buffer_.Hides({0, 1, 12}, 0.05f));
}

}  // namespace
}  // namespace sup

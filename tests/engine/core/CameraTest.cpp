/*
 * Drives a camera object whose brain picks one of several virtual cameras by priority and moves
 * the real camera to it, either by a timed blend or by a cut. The fixture builds a world with a
 * 1600 x 900 device, and the tests change priorities or active flags and then step time, since the
 * brain acts during ticks. The last two tests need no brain: they place the real camera and check
 * its screen, ray and matrix conversions against each other.
 */
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/CameraBrain.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "support/Steps.h"

using namespace sup;

namespace {

struct CameraFixture : ::testing::Test {
    World world;
    DeviceInfo device;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    void SetUp() override {
        device.screenWidth = 1600;
        device.screenHeight = 900;
        auto services = std::make_shared<Services>();
        services->device = &device;
        world.SetServices(services);
        GameObject& cam = world.CreateObject("MainCamera");
        camera = &cam.AddComponent<Camera>();
        brain = &cam.AddComponent<CameraBrain>();
    }

    // The camera gets its priority after it is added, so a test that wants it live from the start
    // passes a high number, and one that wants a later switch passes 0 and raises it.
    VirtualCamera& MakeVcam(const char* name, Vec3 pos, int priority, float fov = 60) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(pos);
        auto& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.fieldOfView = fov;
        return v;
    }
    void Seconds(float s) { test::StepSeconds(world, s); }
};

}  // namespace

TEST_F(CameraFixture, HighestEnabledPriorityIsLive) {
    auto& player = MakeVcam("player", {0, 1.7f, 0}, 10);
    auto& counter = MakeVcam("counter", {5, 2, 5}, 0, 40);
    Seconds(0.1f);
    EXPECT_EQ(brain->LiveCamera(), &player);

    counter.SetPriority(100);
    Seconds(0.1f);
    EXPECT_EQ(brain->LiveCamera(), &counter);
    counter.gameObject().SetActive(false);
    Seconds(0.1f);
    EXPECT_EQ(brain->LiveCamera(), &player) << "an inactive camera is never live";
}

TEST_F(CameraFixture, ChangeBlendsWithEaseInOutThenSettles) {
    MakeVcam("player", {0, 0, 0}, 10, 60);
    auto& counter = MakeVcam("counter", {10, 0, 0}, 0, 40);
    Seconds(0.1f);
    counter.SetPriority(100);
    Seconds(0.25f);
    // The limits fit a blend of one second over 10 units: after 0.25 s a linear move would stand
    // at 2.5, so an eased one must be below that.
    const float quarter = camera->transform().position().x;
    EXPECT_GT(quarter, 0.0f);
    EXPECT_LT(quarter, 2.5f) << "ease-in: slower than linear at the start";
    EXPECT_TRUE(brain->IsBlending());
    Seconds(0.25f);
    // An ease-in-out curve is symmetric, so half the time gives half the way; the wide tolerance
    // absorbs a frame of stepping where the curve is steepest.
    EXPECT_NEAR(camera->transform().position().x, 5.0f, 0.6f);
    // This makes 1.1 s since the switch, past the end of the blend, so position and field of view
    // must have arrived exactly.
    Seconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(camera->transform().position().x, 10.0f, 1e-4);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-4);
}

TEST_F(CameraFixture, CutSkipsTheBlend) {
    MakeVcam("player", {0, 0, 0}, 10);
    auto& counter = MakeVcam("counter", {10, 0, 0}, 0);
    Seconds(0.1f);
    // The cut is asked for before the priority changes, so it applies to the switch that the next
    // tick finds. That single frame is enough to arrive.
    brain->CutNext();
    counter.SetPriority(100);
    world.Tick(1.0f / 60);
    EXPECT_NEAR(camera->transform().position().x, 10.0f, 1e-4);
}

TEST_F(CameraFixture, FollowAndAimTargets) {
    GameObject& target = world.CreateObject("customer");
    target.transform().SetPosition({0, 0, 10});
    GameObject& anchor = world.CreateObject("anchor");
    anchor.transform().SetPosition({0, 0, 0});
    auto& v = MakeVcam("zoom", {}, 200);
    v.follow = &anchor;
    v.followOffset = {0, 2, 0};
    v.lookAt = &target;
    const CameraPose pose = v.Pose();
    EXPECT_NEAR(pose.position.y, 2.0f, 1e-5);
    const Vec3 fwd = pose.rotation * Vec3::Forward();
    // The camera sits at (0, 2, 0) and looks at (0, 0, 10), so its direction is (0, -2, 10) with
    // length sqrt(104), and forward z is about 0.981.
    EXPECT_NEAR(fwd.z, 10 / std::sqrt(104.0f), 1e-4);
}

TEST_F(CameraFixture, ScreenAndWorldConversionsAgree) {
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetRotation(Quat::Euler(10, 30, 0));
    const Ray centre = camera->ScreenPointToRay({800, 450});
    const Vec3 fwd = camera->transform().forward();
    EXPECT_NEAR(Dot(centre.direction, fwd), 1.0f, 1e-5);

    // This local hides the fixture's world for the rest of the test.
    const Vec3 world = {4, 1, 9};
    // The z of the result has to carry the depth, or the way back could not tell which point along
    // the ray was meant.
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const Vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);

    // Top of the screen is up in the world.
    const Ray top = camera->ScreenPointToRay({800, 0});
    EXPECT_GT(Dot(top.direction, camera->transform().up()), 0.3f);
    EXPECT_NEAR(camera->aspect(), 1600.0f / 900.0f, 1e-6);
}

TEST_F(CameraFixture, ViewAndProjectionAgreeWithTheScreenConversion) {
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetRotation(Quat::Euler(15, -40, 0));
    const Vec3 world = {-2, 1.5f, 9};
    const Vec3 screen = camera->WorldToScreenPoint(world);
    float clip[4];
    (camera->ProjectionMatrix() * camera->ViewMatrix()).TransformHomogeneous(world, clip);
    // Dividing by w turns clip space into the -1 to 1 range that the screen mapping below starts
    // from.
    const float ndcX = clip[0] / clip[3], ndcY = clip[1] / clip[3];
    EXPECT_NEAR((ndcX + 1) * 0.5f * 1600, screen.x, 0.05f);
    // Screen y grows downward, hence the flip: ndcY 1 maps to row 0 and ndcY -1 to row 900.
    EXPECT_NEAR((1 - ndcY) * 0.5f * 900, screen.y, 0.05f);
}

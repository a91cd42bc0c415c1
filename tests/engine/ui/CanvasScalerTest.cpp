/*
 * Checks how a canvas picks its scale from the screen and where the screen size comes from. A
 * table gives the expected factor for each scale mode, and its test also pins an element to a
 * corner to show that layout follows the scale. Another test calls the scaler directly with
 * unusable settings. The last one builds a world by hand and switches between the device's size
 * and a fixed one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/ui/CanvasScaler.h"

using namespace sup;
using namespace sup::test;

namespace {

struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    Vec2 screen;
    float match;
    float dpi;
    float expected;
};

// On a 2400 x 1080 screen the width ratio is 2400 / 1920 = 1.25 and the height ratio is 1. A match
// of 0 takes the width, 1 takes the height, and 0.5 gives the geometric mean, sqrt(1.25 * 1),
// about 1.118. The physical row divides 192 by the reference dpi of 96 to get 2.
const ScalerCase kScalerCases[] = {
    {"reference_size", CanvasScaler::ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0, 160, 1},
    {"double_both_ways", CanvasScaler::ScaleMode::ScaleWithScreenSize, {3840, 2160}, 0.5f, 160, 2},
    {"wide_phone_by_width",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     {2400, 1080},
     0,
     160,
     1.25f},
    {"wide_phone_by_height", CanvasScaler::ScaleMode::ScaleWithScreenSize, {2400, 1080}, 1, 160, 1},
    {"wide_phone_blended",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     {2400, 1080},
     0.5f,
     160,
     std::sqrt(1.25f)},
    {"tablet_blended",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     {2048, 1536},
     0.5f,
     160,
     std::sqrt((2048.0f / 1920) * (1536.0f / 1080))},
    {"match_clamped_above_one",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     {2400, 1080},
     3,
     160,
     1},
    {"constant_pixel_size", CanvasScaler::ScaleMode::ConstantPixelSize, {2400, 1080}, 0, 160, 1.5f},
    {"physical_size", CanvasScaler::ScaleMode::ConstantPhysicalSize, {2400, 1080}, 0, 192, 2},
};

class ScalerAtScreen : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

}  // namespace

TEST_P(ScalerAtScreen, ScalesTheCanvasAndKeepsCornersPinned) {
    const ScalerCase& c = GetParam();
    ASSERT_TRUE(ui.SetScreen(c.screen, c.dpi));
    GameObject& canvas = MakeCanvas("canvas");
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.mode = c.mode;
    scaler.referenceResolution = {1920, 1080};
    scaler.matchWidthOrHeight = c.match;
    // The fixed factor and the reference dpi are set for every row, although only the constant
    // modes depend on them. This also shows that the other rows are not affected by them.
    scaler.scaleFactor = 1.5f;
    scaler.referenceDpi = 96;

    const Canvas& cv = *canvas.GetComponent<Canvas>();
    EXPECT_NEAR(cv.scaleFactor(), c.expected, 1e-4);
    // The canvas is measured in its own units, so size times scale must give the screen back: 2400
    // / 1.25 = 1920.
    EXPECT_NEAR(RectOf(canvas).size().x, c.screen.x / c.expected, 1e-2);

    RectTransform& corner = RectOf(Element("corner", canvas, {}, {100, 100}));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    const float px = 100 * c.expected;
    // With anchor and pivot in the same corner, the element ends at the right edge whatever the
    // scale: at 1.25 it is 125 pixels wide and starts at 2275. Its y of 0 is the top, as screen
    // rectangles count downwards.
    ExpectRectNear(corner.ScreenRect(), {c.screen.x - px, 0, px, px}, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalerAtScreen, ::testing::ValuesIn(kScalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaler, BadSettingsFallBackToOne) {
    CanvasScaler scaler;
    // A zero reference width has no usable ratio, so the scale must fall back to 1 instead of
    // becoming infinite.
    scaler.referenceResolution = {0, 1080};
    EXPECT_EQ(scaler.ScaleFor({{1920, 1080}, 160}), 1.0f);
    scaler.mode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = -2;
    EXPECT_EQ(scaler.ScaleFor({{1920, 1080}, 160}), 1.0f);
}

TEST(UiScreen, FollowsTheDeviceUnlessFixed) {
    World world;
    DeviceInfo device;
    device.screenWidth = 2400;
    device.screenHeight = 1080;
    auto services = std::make_shared<Services>();
    // A plain pointer, so changes made to the device further down are seen without setting the
    // services again.
    services->device = &device;
    world.SetServices(services);
    GameObject& canvas = CreateElement(world, "canvas");
    auto& cv = canvas.AddComponent<Canvas>();
    EXPECT_EQ(cv.screen().size, (Vec2{2400, 1080})) << "no UiSystem: the device";

    // Added after the canvas on purpose: an existing canvas must pick up the system without being
    // rebuilt.
    auto& system = world.CreateObject("ui").AddComponent<UiSystem>();
    EXPECT_EQ(cv.screen().size, (Vec2{2400, 1080})) << "a UiSystem follows the device by default";
    system.SetScreen({800, 600});
    EXPECT_EQ(cv.screen().size, (Vec2{800, 600}));
    // Changed while the fixed size is in force. FollowDevice must then report the device's present
    // width and not the one it had before.
    device.screenWidth = 1280;
    system.FollowDevice();
    EXPECT_EQ(cv.screen().size, (Vec2{1280, 1080}));
}

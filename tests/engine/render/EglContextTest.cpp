// The direct EGL path the offscreen front end falls back to when SDL cannot give a context.

#include <gtest/gtest.h>

#include "engine/render/EglContext.h"
#include "engine/render/GpuRenderer.h"

namespace sup {
namespace {

// Only the left half is painted by the rectangle. The right half keeps the blue clear colour, so
// one image shows both that the clear worked and that the drawing worked.
TEST(EglContextTest, RendersIntoAnOwnFramebufferWithoutSdl) {
    std::string error;
    // Declared before the renderer, so it is destroyed after it and outlives everything the
    // renderer holds.
    auto context = EglContext::Create(error);
    if (!context) GTEST_SKIP() << "no EGL display can be opened here: " << error;
    auto renderer = CreateGpuRenderer({true, 32, 24}, error);
    ASSERT_TRUE(renderer) << error;
    RenderFrame frame;
    frame.camera.clearColor = {0, 0, 1, 1};
    frame.ui.Add(UiRect{{0, 0, 16, 24}, Color::Red()});
    renderer->Render(frame);
    const std::vector<std::uint8_t> px = renderer->ReadPixels();
    ASSERT_EQ(px.size(), 32u * 24u * 4u);
    EXPECT_EQ(px[0], 255) << "left half red";
    EXPECT_EQ(px[2], 0);
    // Pixel (30, 10) of a 32 wide RGBA image: (10 * 32 + 30) * 4 = 1400 is its red byte, and 1402
    // its blue one.
    const std::size_t right = (10 * 32 + 30) * 4;
    EXPECT_EQ(px[right], 0) << "right half the clear colour";
    EXPECT_EQ(px[right + 2], 255);
    EXPECT_EQ(renderer->TargetSize(), (Vec2{32, 24}));
}

TEST(EglContextTest, RefusesAnImpossibleTargetSize) {
    std::string error;
    auto context = EglContext::Create(error);
    if (!context) GTEST_SKIP() << "no EGL display can be opened here: " << error;
    // A width of 0 has to give null and put both numbers in the reason, width first.
    EXPECT_EQ(CreateGpuRenderer({true, 0, 10}, error), nullptr);
    EXPECT_NE(error.find("offscreen size 0x10 is out of range"), std::string::npos) << error;
}

}  // namespace
}  // namespace sup

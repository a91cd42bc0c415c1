/*
 * Opens one offscreen window per test suite, renders frames through it and reads single pixels
 * back for the checks. The window is static and shared by the tests of a suite, while the pixels
 * belong to one test. Draw has to run before At, IsBackground or CountNonBackground, which read
 * the image it stored. If no window could be opened, SetUp skips each test before it touches the
 * renderer.
 */
#include "OffscreenFixture.h"

#include <cstdlib>

#include "platform/render/CameraMatrices.h"
#include "platform/window/CreateWindowFrontEnd.h"

namespace sup::test {

std::unique_ptr<Window> OffscreenFixture::window_;

void OffscreenFixture::SetUpTestSuite() {
    if (!window_) window_ = CreateOffscreenFrontEnd(kWidth, kHeight);
}

void OffscreenFixture::TearDownTestSuite() {
    window_.reset();
}

void OffscreenFixture::SetUp() {
    if (!window_) GTEST_SKIP() << "no EGL display can be opened here; drawing tests need one";
}

RenderFrame OffscreenFixture::BasicFrame() {
    RenderFrame frame;
    frame.camera.view = ViewMatrixFromPose({0, 0, -3}, Quat::Identity());
    frame.camera.projection = ProjectionMatrix(60, float(kWidth) / kHeight, 0.1f, 50);
    frame.camera.clearColor = kBackground;
    return frame;
}

void OffscreenFixture::Draw(const RenderFrame& frame) {
    renderer().Render(frame);
    pixels_ = renderer().ReadPixels();
    ASSERT_EQ(pixels_.size(), std::size_t(kWidth * kHeight * 4));
}

Pixel OffscreenFixture::At(int x, int y) const {
    // Rows follow each other from the top with 4 bytes a pixel. There is no range check, so
    // callers must stay inside the image.
    const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

bool OffscreenFixture::IsBackground(int x, int y) const {
    const Pixel p = At(x, y);
    // The background's 0.5 is 127.5 in 8 bits, which may be stored as 127 or 128, hence the small
    // tolerance.
    return std::abs(p.r - 128) <= 2 && std::abs(p.g - 128) <= 2 && std::abs(p.b - 128) <= 2;
}

int OffscreenFixture::CountNonBackground(int x0, int y0, int x1, int y1) const {
    int n = 0;
    // Clipped to the image, so a rectangle reaching past the edge never makes At read outside the
    // pixels.
    for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x)
            n += IsBackground(x, y) ? 0 : 1;
    return n;
}

}  // namespace sup::test

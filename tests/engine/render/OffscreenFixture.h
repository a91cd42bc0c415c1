#pragma once
// One offscreen front end shared by a suite of drawing tests, and pixel helpers to read it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/window/Window.h"

namespace sup::test {

struct Pixel {
    int r, g, b, a;
};

class OffscreenFixture : public ::testing::Test {
  public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    static void SetUpTestSuite();
    static void TearDownTestSuite();

  protected:
    void SetUp() override;
    Renderer& renderer() { return window_->renderer(); }
    // A frame with a camera at (0, 0, -3) looking along +z and a mid-grey clear colour.
    static RenderFrame BasicFrame();
    // Renders and reads the image back.
    void Draw(const RenderFrame& frame);
    Pixel At(int x, int y) const;
    bool IsBackground(int x, int y) const;
    // Pixels in the rectangle that differ from the background.
    int CountNonBackground(int x0, int y0, int x1, int y1) const;

    static constexpr Color kBackground{0.5f, 0.5f, 0.5f, 1};
    static std::unique_ptr<Window> window_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace sup::test

#pragma once
// A world drawn offscreen through the SceneDrawer, with helpers to build small scenes and to
// read the picture back. One offscreen front end serves the whole suite.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scenedraw/SceneDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/window/Window.h"

namespace sup::test {

struct Rgb {
    int r, g, b;
};

class DrawFixture : public ::testing::Test {
  public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static void SetUpTestSuite();
    static void TearDownTestSuite();

  protected:
    void SetUp() override;
    void TearDown() override;

    Renderer& renderer() { return window_->renderer(); }
    SceneDrawer& drawer() { return *drawer_; }
    // Ticks the world one frame (layout, cameras), draws it and reads the picture back.
    void TickAndDraw();
    Rgb At(int x, int y) const;
    // Pixels in [x0, x1) x [y0, y1) for which `match` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& match) const;
    int CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const;
    // Distinct colours in the picture, each channel bucketed by 32.
    int DistinctColours() const;

    // A camera at `eye` looking at `target`, drawing `mask`.
    GameObject& MakeCamera(Vec3 eye, Vec3 target, std::uint32_t mask = 0xFFFFFFFFu);
    GameObject& MakeLook(const std::string& name, const std::string& model, Vec3 at, Vec3 size,
                         Color colour, int layer = 0);

    static std::unique_ptr<Window> window_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::vector<std::uint8_t> pixels_;
};

bool Near(Rgb a, Rgb b, int tolerance);

}  // namespace sup::test

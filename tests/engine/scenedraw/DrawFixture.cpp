/*
 * Builds small scenes and turns them into pixels that tests can probe. The window, and with it the
 * renderer, is shared by the tests of a suite, while world and drawer are made anew for each test.
 * TickAndDraw fills pixels_, and At and the counting helpers read from it, so it must run before
 * them.
 */
#include "DrawFixture.h"

#include <cstdlib>
#include <set>

#include "assets/models/StoreModels.h"
#include "platform/core/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/CreateWindowFrontEnd.h"

namespace sup::test {

std::unique_ptr<Window> DrawFixture::window_;

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

void DrawFixture::SetUpTestSuite() {
    if (!window_) window_ = CreateOffscreenFrontEnd(kWidth, kHeight);
}

void DrawFixture::TearDownTestSuite() {
    window_.reset();
}

void DrawFixture::SetUp() {
    // The skip leaves world_ and drawer_ null; the test body is then not run.
    if (!window_) GTEST_SKIP() << "no EGL display can be opened here; drawing tests need one";
    world_ = std::make_unique<World>();
    world_->CreateObject("UiSystem").AddComponent<UiSystem>().SetScreen({kWidth, kHeight});
    drawer_ = std::make_unique<SceneDrawer>(renderer(), StoreModels());
}

void DrawFixture::TearDown() {
    world_.reset();
    // The drawer was built on the window's renderer, so it goes here, while the window still
    // stands, and not with the suite.
    drawer_.reset();
}

void DrawFixture::TickAndDraw() {
    world_->Tick(1.0f / 60.0f);
    drawer_->Draw(*world_);
    pixels_ = renderer().ReadPixels();
    ASSERT_EQ(pixels_.size(), std::size_t(kWidth) * kHeight * 4);
}

Rgb DrawFixture::At(int x, int y) const {
    // Rows follow one another with four bytes a pixel: (1, 2) starts at (2 * 320 + 1) * 4 = 2564.
    // The position is not checked, so callers must stay inside the picture.
    const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

int DrawFixture::Count(int x0, int y0, int x1, int y1,
                       const std::function<bool(Rgb)>& match) const {
    int n = 0;
    // Clamping lets a region reach past the picture's edges without At reading outside pixels_.
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) n += match(At(x, y)) ? 1 : 0;
    return n;
}

int DrawFixture::CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const {
    return Count(x0, y0, x1, y1, [&](Rgb p) { return Near(p, colour, tolerance); });
}

int DrawFixture::DistinctColours() const {
    std::set<int> seen;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = At(x, y);
            // Each channel falls into one of 8 buckets, packed like digits in base 8: white gives
            // 7 * 64 + 7 * 8 + 7 = 511.
            seen.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
        }
    return int(seen.size());
}

GameObject& DrawFixture::MakeCamera(Vec3 eye, Vec3 target, std::uint32_t mask) {
    GameObject& o = world_->CreateObject("Main Camera");
    o.transform().SetPosition(eye);
    o.transform().LookAt(target);
    Camera& camera = o.AddComponent<Camera>();
    camera.cullingMask = mask;
    camera.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    return o;
}

GameObject& DrawFixture::MakeLook(const std::string& name, const std::string& model, Vec3 at,
                                  Vec3 size, Color colour, int layer) {
    GameObject& o = world_->CreateObject(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    MeshRenderer& look = o.AddComponent<MeshRenderer>();
    look.model = model;
    look.size = size;
    look.color = colour;
    return o;
}

}  // namespace sup::test

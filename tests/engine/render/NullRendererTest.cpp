// The headless renderer: handles and counts without drawing, and the same text metrics.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/CreateNullRenderer.h"
#include "platform/render/MeshShapes.h"

namespace sup {
namespace {

// Nothing is drawn here, but handles, statistics and the image size have to behave as if it were.
TEST(NullRendererTest, KeepsHandlesAndCountsFrames) {
    auto r = CreateNullRenderer(320, 200);
    const MeshId mesh = r->CreateMesh(shapes::Box({1, 1, 1}));
    const std::uint8_t px[4] = {};
    const TextureId tex = r->CreateTexture(1, 1, px);
    ASSERT_TRUE(mesh.IsValid() && tex.IsValid());
    EXPECT_EQ(r->LiveHandleCount(), 2u);

    RenderFrame frame;
    // The mask lets through bit 1 only. The hidden instance has layer bit 2, and 2 & 1 is 0, so it
    // counts as culled and not as an instance; the other keeps its default layer.
    frame.camera.cullingMask = 1u;
    frame.camera.clearColor = {1, 0, 0, 1};
    MeshInstance seen{mesh};
    seen.outline = Outline{};
    MeshInstance hidden{mesh};
    hidden.layerBit = 2u;
    frame.meshes = {seen, hidden};
    frame.particles.resize(3);
    frame.ui.Add(UiRect{}).Add(UiRect{});
    r->Render(frame);
    const RenderStats s = r->Stats();
    EXPECT_EQ(s.frames, 1u);
    EXPECT_EQ(s.meshInstances, 1u);
    EXPECT_EQ(s.culledInstances, 1u);
    EXPECT_EQ(s.outlines, 1u);
    EXPECT_EQ(s.particles, 3u);
    EXPECT_EQ(s.uiCommands, 2u);

    const std::vector<std::uint8_t> image = r->ReadPixels();
    ASSERT_EQ(image.size(), 320u * 200u * 4u);
    // The image is filled with the clear colour, so a red of 1 reads back as 255.
    EXPECT_EQ(image[0], 255);
    EXPECT_EQ(image[1], 0);

    r->DestroyMesh(mesh);
    r->DestroyTexture(tex);
    EXPECT_EQ(r->LiveHandleCount(), 0u);
}

TEST(NullRendererTest, RefusesBadInputLikeTheDrawingRenderer) {
    // Must exist before the calls whose messages it is to catch.
    ScopedLogCapture log;
    auto r = CreateNullRenderer();
    EXPECT_FALSE(r->CreateMesh(MeshData{}).IsValid());
    EXPECT_TRUE(log.Contains("CreateMesh: mesh has no vertices"));
    // A 4x4 RGBA image needs 64 bytes and gets none. The refusal shows as an invalid handle, and
    // no handle may stay counted.
    EXPECT_FALSE(r->CreateTexture(4, 4, {}).IsValid());
    EXPECT_EQ(r->LiveHandleCount(), 0u);
}

TEST(NullRendererTest, MeasuresTextWithTheRealFont) {
    auto r = CreateNullRenderer();
    const FontId font = r->LoadFont("", 24);
    if (!font.IsValid()) GTEST_SKIP() << "DejaVuSans is not installed (fonts-dejavu-core)";
    const Vec2 one = r->MeasureText(font, 24, "Checkout");
    EXPECT_GT(one.x, 60);
    EXPECT_GT(one.y, 24);
    // The limit leaves 5 pixels beyond the first word, too few for the second, so the text breaks
    // into two lines and is twice as high.
    const Vec2 wrapped = r->MeasureText(font, 24, "Checkout counter", one.x + 5);
    EXPECT_LE(wrapped.x, one.x + 5);
    EXPECT_NEAR(wrapped.y, 2 * one.y, 0.01f);
    // A font handle that was never given out measures as zero instead of failing.
    EXPECT_EQ(r->MeasureText(FontId{999, 1}, 24, "x"), (Vec2{0, 0}));
    r->DestroyFont(font);
    EXPECT_EQ(r->LiveHandleCount(), 0u);
}

}  // namespace
}  // namespace sup

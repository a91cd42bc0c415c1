// Resource handles of the drawing renderer: bad input, screenshots, nothing left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OffscreenFixture.h"
#include "platform/core/Log.h"
#include "platform/render/MeshShapes.h"

namespace sup::test {
namespace {

using ResourceTest = OffscreenFixture;

// The mesh, the texture and the font each add one live handle, and destroying each takes it away
// again.
TEST_F(ResourceTest, LiveHandleCountReturnsToZero) {
    const std::size_t before = renderer().LiveHandleCount();
    const MeshId mesh = renderer().CreateMesh(shapes::Sphere(0.5f));
    const std::uint8_t px[4] = {1, 2, 3, 4};
    const TextureId tex = renderer().CreateTexture(1, 1, px);
    const FontId font = renderer().LoadFont("DejaVuSans-Bold", 18);
    ASSERT_TRUE(mesh.IsValid() && tex.IsValid() && font.IsValid());
    EXPECT_EQ(renderer().LiveHandleCount(), before + 3);
    renderer().DestroyMesh(mesh);
    renderer().DestroyTexture(tex);
    renderer().DestroyFont(font);
    EXPECT_EQ(renderer().LiveHandleCount(), before);
    // The window is shared by the whole suite, so a count of 0 also shows that tests run before
    // this one left nothing alive.
    EXPECT_EQ(before, 0u);
}

TEST_F(ResourceTest, BadResourcesAreRefusedWithAReason) {
    ScopedLogCapture log;
    MeshData broken = shapes::Box({1, 1, 1});
    // Three indices are added, not one, so that the count stays a multiple of 3 and the mesh is
    // refused for the index 9999 rather than for its length.
    broken.indices.push_back(9999);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    EXPECT_FALSE(renderer().CreateMesh(broken).IsValid());
    EXPECT_TRUE(log.Contains("mesh index 9999 is past its 24 vertices"));
    // One RGBA pixel, 4 bytes, where a 2x2 image needs 2 * 2 * 4 = 16.
    const std::uint8_t px[4] = {};
    EXPECT_FALSE(renderer().CreateTexture(2, 2, px).IsValid());
    EXPECT_TRUE(log.Contains("4 bytes for a 2x2 image, which needs 16"));
    EXPECT_FALSE(renderer().CreateTexture(0, 5, px).IsValid());
    EXPECT_FALSE(renderer().LoadFont("NoSuchFontAnywhere", 12).IsValid());
    EXPECT_TRUE(log.Contains("font not found: \"NoSuchFontAnywhere\""));
    // Destroying a handle that is not alive is reported in the log and changes nothing.
    renderer().DestroyMesh(MeshId{4242, 1});
    EXPECT_TRUE(log.Contains("DestroyMesh: handle 4242 is not alive"));
    EXPECT_EQ(renderer().LiveHandleCount(), 0u);
}

TEST_F(ResourceTest, SavePngWritesAValidPng) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "sup_render_png";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "frame.png";
    RenderFrame frame = BasicFrame();
    frame.ui.Add(UiRect{{10, 10, 50, 50}, Color::Red()});
    renderer().Render(frame);
    ASSERT_TRUE(renderer().SavePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // A PNG starts with an 8 byte signature and a 25 byte IHDR chunk, 33 bytes together. The check
    // keeps the reads below, which go up to byte 23, inside the buffer.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // IHDR holds the size, big-endian.
    const auto be32 = [&](std::size_t at) {
        // Each byte is promoted to int before it is shifted. A width of 160 is stored as 0, 0, 0,
        // 160 and comes out as 160.
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    // The width starts at byte 16, after the signature (8), the chunk length (4) and the chunk
    // type (4); the height follows at 20.
    EXPECT_EQ(be32(16), kWidth);
    EXPECT_EQ(be32(20), kHeight);
    std::filesystem::remove_all(dir);
}

TEST_F(ResourceTest, SavePngToAMissingFolderFailsWithAReason) {
    ScopedLogCapture log;
    // A frame is rendered first, so the missing folder is what makes the save fail and not the
    // lack of an image.
    renderer().Render(BasicFrame());
    EXPECT_FALSE(renderer().SavePng("no-such-folder-here/x/frame.png"));
    EXPECT_TRUE(log.Contains("SavePng: cannot write"));
}

TEST_F(ResourceTest, ReadPixelsPutsTheTopRowFirst) {
    RenderFrame frame = BasicFrame();
    // A strip across the full width and the first 10 rows; UI coordinates start at the top.
    frame.ui.Add(UiRect{{0, 0, float(kWidth), 10}, Color::Red()});
    renderer().Render(frame);
    const std::vector<std::uint8_t> px = renderer().ReadPixels();
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    // First pixel of the last row, byte 119 * 160 * 4 = 76160. An image read bottom row first
    // would have red here and grey at the start.
    EXPECT_EQ(px[(std::size_t(kHeight - 1) * kWidth) * 4], 128);
}

}  // namespace
}  // namespace sup::test

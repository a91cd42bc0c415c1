// A model's picture for the screens: drawn whole on a transparent ground, in its own colour,
// averaged down without dark fringes, without touching the target's last frame; nothing at all
// where the renderer draws nothing.

#include <cstdint>
#include <vector>

#include "DrawFixture.h"
#include "assets/models/ProductModels.h"
#include "assets/models/StoreModels.h"
#include "engine/scenedraw/ModelThumbnail.h"
#include "platform/render/CreateNullRenderer.h"

namespace sup::test {
namespace {

// Thumbnails are checked in three ways: drawn by the fixture's renderer, averaged from
// hand-written pixels, and requested from a renderer that draws nothing. The drawing tests build a
// ModelCache on the same renderer they pass to DrawModelThumbnail and ask it for the single
// product in OneProduct. Pictures come back as rows of four-byte pixels with alpha last, and an
// empty vector means that there is no picture.
constexpr Color kRed{0.85f, 0.1f, 0.1f, 1};
constexpr Vec3 kBottle{0.08f, 0.26f, 0.08f};

ModelLibrary OneProduct() {
    return StoreModels({ProductRecipe{0, 0, "Cola", "bottle", kRed}});
}

// The picture test writes the size 64 out in its checks, so a change of pixels here has to be made
// there too.
ThumbnailRecipe SmallRecipe() {
    ThumbnailRecipe recipe;
    recipe.pixels = 64;
    recipe.supersample = 2;
    return recipe;
}

struct Picture {
    // Only a reference is held, so the vector must outlive the Picture.
    const std::vector<std::uint8_t>& rgba;
    int size;
    // In a picture 64 wide, (63, 1) starts at byte (64 + 63) * 4 = 508. Nothing checks the range,
    // so callers keep x and y below size.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
    }
};

class ThumbnailTest : public DrawFixture {};

TEST_F(ThumbnailTest, AModelIsPicturedWholeInItsColourOnATransparentGround) {
    ModelCache models(renderer(), OneProduct());
    const ThumbnailRecipe recipe = SmallRecipe();
    const std::vector<std::uint8_t> rgba = DrawModelThumbnail(
        renderer(), models, ProductModelName(0, 0), kBottle, kRed, drawer().light(), recipe);
    ASSERT_EQ(rgba.size(), std::size_t(64 * 64 * 4));
    const Picture picture{rgba, 64};
    for (int i = 0; i < 64; ++i) {
        // For each i this visits one pixel on the top, bottom, left and right edge in turn.
        for (auto [x, y] : {std::pair{i, 0}, {i, 63}, {0, i}, {63, i}})
            ASSERT_EQ(picture.at(x, y)[3], 0) << "the edge at " << x << "," << y
                                              << " is ground: the model is not cut off";
    }
    // The bounds start inside out: with no opaque pixel at all, bottom - top stays at -65 and the
    // height check fails.
    int top = 64, bottom = -1, reddish = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            // Pixels only partly covered at the outline are skipped, so the measured height rests
            // on solid ones.
            if (p[3] < 255) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // Comparing channels by ratio accepts the red in light and in shade alike.
            if (p[0] > 2 * p[1] && p[0] > 2 * p[2]) ++reddish;
        }
    EXPECT_GT(bottom - top, 64 * 6 / 10) << "a tall bottle fills most of the picture's height";
    EXPECT_GT(reddish, 100) << "the body is drawn in the product's colour";
}

TEST_F(ThumbnailTest, DrawingAPictureLeavesTheTargetItsSizeAndItsLastFrame) {
    MakeCamera({0, 0, -3}, {0, 0, 0});
    MakeLook("box", "box", {0, 0, 0}, {1, 1, 1}, Color::Green());
    TickAndDraw();
    const std::vector<std::uint8_t> before = pixels_;
    const std::uint64_t frames = renderer().Stats().frames;
    ModelCache models(renderer(), OneProduct());
    // A call that drew nothing would leave the target untouched as well, so a real picture is
    // required before the checks below mean anything.
    ASSERT_FALSE(DrawModelThumbnail(renderer(), models, ProductModelName(0, 0), kBottle, kRed,
                                    drawer().light(), SmallRecipe())
                     .empty());
    EXPECT_EQ(renderer().TargetSize(), (Vec2{float(kWidth), float(kHeight)}));
    EXPECT_EQ(renderer().Stats().frames, frames);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel arrays.
    EXPECT_TRUE(renderer().ReadPixels() == before) << "the last frame is as it was drawn";
}

TEST(ThumbnailAverage, ColoursAreWeightedByTheirCoverage) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;  // 2 x 2 pixels
        std::vector<std::uint8_t> expected;
    };
    // In the second case two of four pixels are covered. Weighted by alpha, red is (200 * 255 * 2)
    // / (255 * 2) = 200, where a plain mean would give 100; alpha is 510 / 4 = 127.5, rounded to
    // 128. In the first case the weights sum to zero and the result is all zeros, whatever colour
    // lay underneath.
    const std::vector<Case> cases = {
        {"all ground stays ground", {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0}, {0, 0, 0, 0}},
        {"an edge keeps the colour, not the ground's black",
         {200, 40, 0, 255, 0, 0, 0, 0, 200, 40, 0, 255, 0, 0, 0, 0}, {200, 40, 0, 128}},
        {"opaque pixels average",
         {100, 0, 0, 255, 200, 0, 0, 255, 100, 0, 0, 255, 200, 0, 0, 255}, {150, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AverageDown(c.block, 1, 2), c.expected);
    }
}

TEST(ThumbnailHeadless, ARendererThatDrawsNothingGivesNoPicture) {
    const auto renderer = CreateNullRenderer(64, 64);
    ModelCache models(*renderer, OneProduct());
    EXPECT_TRUE(DrawModelThumbnail(*renderer, models, ProductModelName(0, 0), kBottle, kRed,
                                   LightSetup{}, SmallRecipe())
                    .empty());
}

}  // namespace
}  // namespace sup::test

// The UI draw list drawn offscreen: shapes, fills, order, clipping, alpha, images and text.

#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "platform/core/Log.h"

namespace sup::test {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

// Up to 14 levels of slack on each channel absorb rounding, while the mid-grey background, near
// 128, still fails both this test and IsRed.
bool IsBlue(Pixel p) {
    return p.b > 240 && p.r < 15 && p.g < 15;
}
bool IsRed(Pixel p) {
    return p.r > 240 && p.g < 15 && p.b < 15;
}

// Adds one font of size 20 to the offscreen fixture. A test fills a draw list, hands it to DrawUi
// and then probes the picture with At and CountNonBackground.
class UiRenderTest : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here before the renderer is used.
        if (IsSkipped()) return;
        font_ = renderer().LoadFont("", 20);
        ASSERT_TRUE(font_.IsValid());
    }
    void TearDown() override {
        // gtest runs TearDown after a skipped SetUp as well; without a window there is no renderer
        // to ask.
        if (window_) renderer().DestroyFont(font_);
    }
    void DrawUi(const UiDrawList& list) {
        RenderFrame frame = BasicFrame();
        frame.ui = list;
        Draw(frame);
    }
    FontId font_;
};

TEST_F(UiRenderTest, RoundedRectFillsItsRectangleWithRoundCorners) {
    UiDrawList ui;
    // The rectangle spans x 40 to 120 and y 30 to 90. The upper left corner's circle is centred at
    // (60, 50), so the probe at (41, 31) lies about 27 from it, beyond the radius of 20, and must
    // show background.
    ui.Add(UiRect{{40, 30, 80, 60}, kBlue, 20});
    DrawUi(ui);
    EXPECT_TRUE(IsBlue(At(80, 60)));
    EXPECT_TRUE(IsBlue(At(41, 60))) << "the straight left edge";
    EXPECT_TRUE(IsBlue(At(80, 31))) << "the straight top edge";
    EXPECT_TRUE(IsBackground(41, 31)) << "the corner is cut round";
    EXPECT_TRUE(IsBackground(118, 88));
    EXPECT_TRUE(IsBackground(38, 60));
    EXPECT_TRUE(IsBackground(80, 92));
    EXPECT_EQ(CountNonBackground(0, 0, kWidth, 29), 0);
}

TEST_F(UiRenderTest, HorizontalFillOfHalfCoversTheLeftHalfOnly) {
    UiDrawList ui;
    // Half of the width of 100 ends at x = 70, so the probes at 68 and 71 sit close on either side
    // of the fill's edge.
    ui.Add(UiRect{{20, 20, 100, 50}, kBlue, 0, {FillMethod::Horizontal, 0.5f}});
    DrawUi(ui);
    EXPECT_TRUE(IsBlue(At(21, 45)));
    EXPECT_TRUE(IsBlue(At(68, 45)));
    EXPECT_TRUE(IsBackground(71, 45));
    EXPECT_TRUE(IsBackground(118, 45));
}

TEST_F(UiRenderTest, RadialFillOfAQuarterCoversTheUpperRightQuadrantOnly) {
    UiDrawList ui;
    // No texture is given, so the tint alone fills the shape. A quarter of the turn starts at the
    // top and runs clockwise to the right.
    ui.Add(UiImage{{40, 20, 80, 80}, {}, kBlue, {0, 0, 1, 1}, {FillMethod::Radial360, 0.25f}});
    DrawUi(ui);
    // Centre at (80, 60).
    EXPECT_TRUE(IsBlue(At(100, 40))) << "upper right";
    // This probe and the next lie just inside the two straight edges of the quarter, x = 80 and y
    // = 60, so a sweep that starts late or ends early is caught.
    EXPECT_TRUE(IsBlue(At(82, 25)));
    EXPECT_TRUE(IsBlue(At(115, 57)));
    EXPECT_TRUE(IsBackground(60, 40)) << "upper left";
    EXPECT_TRUE(IsBackground(100, 80)) << "lower right";
    EXPECT_TRUE(IsBackground(60, 80)) << "lower left";
}

TEST_F(UiRenderTest, LaterCommandsDrawOverEarlierOnes) {
    // Both orders are drawn, so the result in the overlap must come from the order of the commands
    // and not from the colour.
    for (bool blueLast : {true, false}) {
        UiDrawList ui;
        const UiRect red{{20, 20, 60, 60}, Color::Red()};
        const UiRect blue{{50, 50, 60, 60}, kBlue};
        ui.Add(blueLast ? red : blue).Add(blueLast ? blue : red);
        DrawUi(ui);
        // (65, 65) lies in the overlap, which runs from 50 to 80 on both axes; the probes at 30
        // and 100 are each covered by one rectangle.
        EXPECT_EQ(IsBlue(At(65, 65)), blueLast);
        EXPECT_EQ(IsRed(At(65, 65)), !blueLast);
        EXPECT_TRUE(IsRed(At(30, 30)));
        EXPECT_TRUE(IsBlue(At(100, 100)));
    }
}

TEST_F(UiRenderTest, ClipRectCutsDrawingUntilPopped) {
    UiDrawList ui;
    ui.PushClip({0, 0, 80, 60});
    ui.Add(UiRect{{0, 0, 160, 60}, kBlue});
    ui.PushClip({100, 0, 60, 120});  // nested: nothing of it is inside the outer clip
    ui.Add(UiRect{{0, 0, 160, 120}, Color::Red()});
    ui.PopClip();
    // Both clips must be popped before the strip is added: it lies at y 100 to 120, outside the
    // outer clip's height of 60, so a clip left on the stack would hide it.
    ui.PopClip();
    ui.Add(UiRect{{0, 100, 160, 20}, Color::Red()});
    DrawUi(ui);
    EXPECT_TRUE(IsBlue(At(40, 30)));
    EXPECT_TRUE(IsBackground(120, 30));
    // This point is inside the nested clip's own rectangle and outside the outer one, so it would
    // turn red if a push replaced the current clip instead of intersecting with it.
    EXPECT_TRUE(IsBackground(130, 80)) << "the nested clip is within the outer one";
    EXPECT_TRUE(IsRed(At(150, 110))) << "after the pop, drawing is not clipped";
}

TEST_F(UiRenderTest, GlobalAlphaFadesTheCommand) {
    UiDrawList ui;
    UiRect rect{{0, 0, 80, 120}, Color::White()};
    rect.alpha = 0.5f;
    ui.Add(rect);
    // An alpha of 0 must leave the background exactly as it was, even though the colour is opaque
    // white.
    ui.Add(UiRect{{80, 0, 80, 120}, Color::White(), 0, {}, 0.0f});
    DrawUi(ui);
    // 128 + 0.5 * (255 - 128) is 191.5; the tolerance of 3 takes rounding in either direction.
    EXPECT_NEAR(At(40, 60).r, 191, 3);  // half way from grey 128 to white
    EXPECT_TRUE(IsBackground(120, 60));
}

TEST_F(UiRenderTest, ImageShowsItsTextureTinted) {
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    const TextureId tex = renderer().CreateTexture(2, 1, rgba);
    ASSERT_TRUE(tex.IsValid());
    UiDrawList ui;
    // Two texels are stretched over 160 pixels. The probes at x 10 and 150 stay near the outer
    // ends, away from the middle where filtering could mix red and blue.
    ui.Add(UiImage{{0, 0, 160, 60}, tex});
    // The tint multiplies channel by channel: red (1, 0, 0) times green (0, 1, 0) is black, and so
    // is blue.
    ui.Add(UiImage{{0, 60, 160, 60}, tex, {0, 1, 0, 1}});  // green tint keeps no red or blue
    DrawUi(ui);
    EXPECT_TRUE(IsRed(At(10, 30)));
    EXPECT_TRUE(IsBlue(At(150, 30)));
    EXPECT_LT(At(10, 90).r, 15);
    EXPECT_LT(At(150, 90).b, 15);
    renderer().DestroyTexture(tex);
}

TEST_F(UiRenderTest, DeadHandlesAreReportedAndDrawNoTexture) {
    // The capture has to exist before the list is drawn, because the dead handles are reported
    // during drawing.
    ScopedLogCapture log;
    UiDrawList ui;
    ui.Add(UiImage{{0, 0, 80, 120}, TextureId{5555, 1}, kBlue});
    ui.Add(UiText{"lost", FontId{6666, 1}, 20, Color::Black(), {80, 0, 80, 120}});
    DrawUi(ui);
    EXPECT_TRUE(IsBlue(At(40, 60))) << "a dead texture draws the tint";
    EXPECT_EQ(CountNonBackground(80, 0, kWidth, kHeight), 0);
    EXPECT_TRUE(log.Contains("texture handle 5555 is not alive"));
    EXPECT_TRUE(log.Contains("font handle 6666 is not alive"));
}

TEST_F(UiRenderTest, TextDrawsInsideItsRectOnly) {
    struct Case {
        TextAlignH h;
        TextAlignV v;
    };
    // The three cases push the text against the upper left, the middle and the lower right, so an
    // overflow on each side of the rectangle has a case that would provoke it.
    for (const Case c :
         {Case{TextAlignH::Left, TextAlignV::Top}, Case{TextAlignH::Center, TextAlignV::Middle},
          Case{TextAlignH::Right, TextAlignV::Bottom}}) {
        UiDrawList ui;
        UiText text;
        text.text = "Fresh milk on aisle two";
        text.font = font_;
        text.size = 16;
        text.color = Color::Black();
        text.rect = {20, 20, 120, 80};
        text.alignH = c.h;
        text.alignV = c.v;
        ui.Add(text);
        DrawUi(ui);
        // Without this count the four checks below would also pass when no text was drawn. They
        // cover the strips around the rectangle, which spans x 20 to 140 and y 20 to 100.
        EXPECT_GT(CountNonBackground(20, 20, 140, 100), 100);
        EXPECT_EQ(CountNonBackground(0, 0, kWidth, 20), 0);
        EXPECT_EQ(CountNonBackground(0, 100, kWidth, kHeight), 0);
        EXPECT_EQ(CountNonBackground(0, 0, 20, kHeight), 0);
        EXPECT_EQ(CountNonBackground(140, 0, kWidth, kHeight), 0);
    }
}

TEST_F(UiRenderTest, TextAlignmentMovesTheInk) {
    // Draws the word in a box 150 wide and counts the inked pixels in each third of 50, so a shift
    // of the line shows up as ink moving from one count to another.
    const auto inkInThirds = [&](TextAlignH align) {
        UiDrawList ui;
        UiText text{"Sale", font_, 20, Color::Black(), {0, 0, 150, 40}, align};
        ui.Add(text);
        DrawUi(ui);
        return std::array<int, 3>{CountNonBackground(0, 0, 50, 40),
                                  CountNonBackground(50, 0, 100, 40),
                                  CountNonBackground(100, 0, 150, 40)};
    };
    const auto left = inkInThirds(TextAlignH::Left);
    EXPECT_GT(left[0], 0);
    EXPECT_EQ(left[2], 0);
    const auto right = inkInThirds(TextAlignH::Right);
    EXPECT_EQ(right[0], 0);
    EXPECT_GT(right[2], 0);
    const auto centre = inkInThirds(TextAlignH::Center);
    // Both outer thirds being empty means that the centred word fits within the middle 50 pixels.
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[2], 0);
    EXPECT_GT(centre[1], 0);
}

TEST_F(UiRenderTest, InlineIconsDrawAtTheirPlaceInTheText) {
    const std::uint8_t green[] = {0, 255, 0, 255};
    const TextureId tex = renderer().CreateTexture(1, 1, green);
    UiDrawList ui;
    UiText text{"<sprite=0> 25 <sprite=1>", font_, 20, Color::Black(), {10, 10, 140, 40}};
    // The number in a sprite tag is an index into this list. Entry 1 has no texture and is drawn
    // as a coin in its own colour.
    text.icons = {TextIcon{tex}, TextIcon{{}, {1, 0.8f, 0, 1}}};
    ui.Add(text);
    DrawUi(ui);
    int greenPixels = 0, coinPixels = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 150; ++x) {
            const Pixel p = At(x, y);
            greenPixels += (p.g > 240 && p.r < 15 && p.b < 15) ? 1 : 0;
            // The coin's colour (1, 0.8, 0) comes to 255, 204, 0, and the green window of 191 to
            // 214 lies around that 204.
            coinPixels += (p.r > 240 && p.g > 190 && p.g < 215 && p.b < 15) ? 1 : 0;
        }
    EXPECT_GT(greenPixels, 100) << "the texture icon";
    EXPECT_GT(coinPixels, 50) << "the cash coin";
    EXPECT_EQ(CountNonBackground(0, 50, kWidth, kHeight), 0);
    renderer().DestroyTexture(tex);
}

}  // namespace
}  // namespace sup::test

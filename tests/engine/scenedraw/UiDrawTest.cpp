// The UI side of the scene drawer: panels, text, sprites, fills and drawing order, drawn
// offscreen and checked by their pixels.

#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"
#include "scenes/boot/BuildLoadingScene.h"
#include "support/ShippedData.h"
#include "support/Steps.h"

namespace sup::test {
namespace {

// Canvases are built from elements placed in screen pixels, drawn through the fixture, and checked
// by counting or sampling pixels where something should show and where nothing should. The helpers
// stack up: Canvas makes a root, Element places a rectangle under a parent, and Panel and Label
// put an Image or a Text on it. Where a test lays down a full-size black panel, it goes in first,
// so that later elements draw over it and any lit pixel belongs to them.
constexpr Rgb kBlack{0, 0, 0};

class UiDrawTest : public DrawFixture {
  protected:
    // Inside this class the plain name Canvas means this method, which is why the component is
    // written sup::Canvas.
    GameObject& Canvas(const std::string& name, int order = 0) {
        GameObject& o = CreateElement(*world_, name);
        o.AddComponent<sup::Canvas>().sortingOrder = order;
        return o;
    }
    // An element whose top-left corner is at (x, y) screen pixels, w x h big.
    GameObject& Element(const std::string& name, GameObject& parent, Rect r) {
        GameObject& o = CreateElement(*world_, name, &parent);
        RectTransform& rect = *o.GetComponent<RectTransform>();
        // Anchors and pivot all sit at the top-left corner with y pointing up, so the size delta
        // is the full size and y has to be negated. A Rect of {40, 60, 200, 50} becomes position
        // (40, -60) and size 200 x 50.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({r.width, r.height});
        rect.SetAnchoredPosition({r.x, -r.y});
        return o;
    }
    // The Image is returned by reference, so a test can still set its sprite or fill before
    // drawing.
    Image& Panel(const std::string& name, GameObject& parent, Rect r, Color c) {
        Image& image = Element(name, parent, r).AddComponent<Image>();
        image.color = c;
        return image;
    }
    Text& Label(const std::string& name, GameObject& parent, Rect r, const std::string& words,
                float size, TextAnchor align = TextAnchor::MiddleCenter) {
        Text& text = Element(name, parent, r).AddComponent<Text>();
        text.text = words;
        text.fontSize = size;
        text.color = Color::White();
        text.alignment = align;
        return text;
    }
};

// All three channels must exceed 200, which leaves out the grey, half-covered edges of letters.
bool White(Rgb p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

TEST_F(UiDrawTest, TextLandsInsideItsRectangle) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    const Rect box{40, 60, 200, 50};
    Label("price", canvas, box, "Cash 120", 28);
    TickAndDraw();
    const int inside = Count(int(box.x), int(box.y), int(box.x + box.width),
                             int(box.y + box.height), [](Rgb p) { return p.r > 120; });
    EXPECT_GT(inside, 100) << "the words are drawn in the label's rectangle";
    // The whole picture, rectangle included, must give the same count, so not one lit pixel lies
    // outside the label.
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, [](Rgb p) { return p.r > 120; }), inside)
        << "nothing of the text falls outside it";
}

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    int column;  // 0 left third, 1 middle, 2 right
};

class TextAlignTest : public UiDrawTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, AlignmentPutsTheWordsInTheirThird) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    // The label spans the whole picture, so only the alignment decides which third the short word
    // falls in.
    Label("word", canvas, {0, 0, kWidth, kHeight}, "Hi", 30, GetParam().anchor);
    TickAndDraw();
    for (int column = 0; column < 3; ++column) {
        // Multiplying before dividing makes each column begin where the last one ended and the
        // third end exactly at kWidth.
        const int lit = Count(column * kWidth / 3, 0, (column + 1) * kWidth / 3, kHeight, White);
        if (column == GetParam().column)
            EXPECT_GT(lit, 20) << column;
        else
            EXPECT_EQ(lit, 0) << column;
    }
}

// The right-hand case also sits at the bottom; that does not matter, since each column is counted
// over its full height.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{"Left", TextAnchor::MiddleLeft, 0},
                                           AlignCase{"Centre", TextAnchor::MiddleCenter, 1},
                                           AlignCase{"Right", TextAnchor::LowerRight, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawTest, RichTextDrawsEachRunInItsColour) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    Label("rich", canvas, {10, 40, 300, 100},
          "<color=#FF0000>Red</color> and <color=#00FF00>Green</color>", 30);
    TickAndDraw();
    // The green and the white words both fail the green limit of 80, so only the red run can pass;
    // the next count mirrors this for green.
    EXPECT_GT(Count(0, 0, kWidth, kHeight, [](Rgb p) { return p.r > 150 && p.g < 80; }), 20);
    EXPECT_GT(Count(0, 0, kWidth, kHeight, [](Rgb p) { return p.g > 150 && p.r < 80; }), 20);
    EXPECT_GT(Count(0, 0, kWidth, kHeight, White), 20) << "the plain words between them";
}

TEST_F(UiDrawTest, CashSpriteTagDrawsTheCoin) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    Label("offer", canvas, {0, 40, kWidth, 100}, "Get <sprite=0> 50", 40);
    TickAndDraw();
    // White letters and their grey edges have equal channels and cannot pass red above 180 with
    // blue below 90, so only the coin counts.
    EXPECT_GT(
        Count(0, 0, kWidth, kHeight, [](Rgb p) { return p.r > 180 && p.g > 120 && p.b < 90; }), 30)
        << "the gold of the coin shows between the words";
}

TEST_F(UiDrawTest, HiddenPanelIsNotDrawn) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    Image& panel = Panel("pausePanel", canvas, {80, 40, 160, 100}, Color::Red());
    // The label is a child of the panel, so switching off the panel alone has to remove both.
    Label("title", panel.gameObject(), {0, 0, 160, 100}, "Paused", 30);
    TickAndDraw();
    // The panel covers 160 x 100 = 16000 pixels; asking for more than 10000 leaves room for the
    // words drawn over it.
    EXPECT_GT(CountNear(0, 0, kWidth, kHeight, {255, 0, 0}, 10), 10000);
    panel.gameObject().SetActive(false);
    TickAndDraw();
    // The background stays active, so every pixel has to be black again.
    EXPECT_EQ(CountNear(0, 0, kWidth, kHeight, kBlack, 5), kWidth * kHeight)
        << "neither the panel nor its label is drawn";
}

TEST_F(UiDrawTest, OverlayDimsTheUnliftedButtonButNotTheLiftedOne) {
    // Canvases by sorting order: buttons (0), the dimming overlay (1), the lifted button (2).
    GameObject& buttons = Canvas("buttons", 0);
    Panel("background", buttons, {0, 0, kWidth, kHeight}, Color::Black());
    Panel("shopButton", buttons, {20, 40, 100, 100}, Color::White());
    GameObject& overlayCanvas = Canvas("overlayCanvas", 1);
    Panel("overlay", overlayCanvas, {0, 0, kWidth, kHeight}, {0, 0, 0, 0.7f});
    GameObject& lifted = Canvas("liftedCanvas", 2);
    Panel("marketButton", lifted, {200, 40, 100, 100}, Color::White());
    TickAndDraw();
    // Both samples are button centres: 20 + 50 and 200 + 50 across, 40 + 50 down.
    const Rgb unlifted = At(70, 90);
    const Rgb raised = At(250, 90);
    EXPECT_TRUE(White(raised)) << raised.r;
    // An overlay with alpha 0.7 lets through 0.3 of the white: 255 * 0.3 = 76.5, about 77.
    EXPECT_NEAR(unlifted.r, 77, 12) << "white under 70 % black";
}

TEST_F(UiDrawTest, HorizontalFillShowsOnlyItsShareFromTheLeft) {
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    Image& bar = Panel("loadingFiller", canvas, {0, 80, kWidth, 20}, Color::White());
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.25f);
    TickAndDraw();
    // A quarter fill ends at kWidth / 4, so kWidth / 8 is the middle of the filled part and kWidth
    // / 2 lies beyond it. Row 90 is the middle of the bar.
    EXPECT_TRUE(White(At(kWidth / 8, 90)));
    EXPECT_FALSE(White(At(kWidth / 2, 90)));
    bar.fillOrigin = 1;  // from the right
    TickAndDraw();
    EXPECT_FALSE(White(At(kWidth / 8, 90)));
    // From the right the fill covers the last quarter, and this point is its middle.
    EXPECT_TRUE(White(At(kWidth - kWidth / 8, 90)));
}

TEST_F(UiDrawTest, ProductIconShowsItsColourShapeAndInitial) {
    // The icon is registered under the same name that the image's sprite uses below, and before
    // anything is drawn.
    drawer().sprites().AddProductIcon("ProductIcon_0_0", {0.1f, 0.3f, 0.9f, 1}, "bottle", "M");
    GameObject& canvas = Canvas("canvas");
    Panel("background", canvas, {0, 0, kWidth, kHeight}, Color::Black());
    Image& icon = Panel("icon", canvas, {100, 30, 120, 120}, Color::White());
    icon.sprite = "ProductIcon_0_0";
    TickAndDraw();
    const int blue = Count(100, 30, 220, 150, [](Rgb p) { return p.b > 150 && p.r < 80; });
    EXPECT_GT(blue, 1200) << "the product's colour";
    EXPECT_GT(Count(100, 30, 220, 150, White), 30) << "its initial in white on the dark blue";
    // A bottle is narrow: its sides are empty where a box would be filled.
    EXPECT_EQ(Count(100, 90, 115, 150, [](Rgb p) { return p.b > 150; }), 0);
}

TEST_F(UiDrawTest, UnknownSpriteDrawsItsColourAndIsReported) {
    // The capture has to exist before the draw, or the report of the missing sprite would be
    // missed.
    ScopedLogCapture logs;
    GameObject& canvas = Canvas("canvas");
    Image& image = Panel("mystery", canvas, {0, 0, kWidth, kHeight}, Color::Red());
    image.sprite = "noSuchPicture";
    TickAndDraw();
    EXPECT_GT(CountNear(0, 0, kWidth, kHeight, {255, 0, 0}, 10), kWidth * kHeight * 9 / 10);
    EXPECT_TRUE(logs.Contains("noSuchPicture"));
}

// The game's own loading scene: its dark panel, the yellow bar filling from the left, and the
// percentage under it.
class LoadingSceneDrawTest : public DrawFixture {};

TEST_F(LoadingSceneDrawTest, LoadingBarFillsFromTheLeftOnTheDarkPanel) {
    BuildLoadingScene(*world_, ShippedContent());
    // At 60 frames a second, 90 frames make 1.5 s, or 0.375 of the bar's 4 s, so an even fill has
    // not reached the middle.
    StepFrames(*world_, 90);  // 1.5 s of the 4 s bar
    TickAndDraw();
    const Rgb panel{33, 51, 77};  // #21334D, the panel's colour
    // A point near the corner shows the bare panel; a tolerance of 12 absorbs small differences in
    // the drawn colour.
    EXPECT_TRUE(Near(At(5, 5), panel, 12)) << At(5, 5).r << "," << At(5, 5).g << "," << At(5, 5).b;
    auto yellow = [](Rgb p) { return p.r > 200 && p.g > 140 && p.b < 110; };
    // Only the lower half is searched for the bar, while the title is looked for in the upper
    // half.
    const int leftHalf = Count(0, kHeight / 2, kWidth / 2, kHeight, yellow);
    const int rightHalf = Count(kWidth / 2, kHeight / 2, kWidth, kHeight, yellow);
    EXPECT_GT(leftHalf, 30) << "the bar has filled part of the way";
    // The limit is relative: some yellow on the right is accepted as long as it is under a quarter
    // of the left side's.
    EXPECT_LT(rightHalf, leftHalf / 4) << "and not yet to the right";
    EXPECT_GT(Count(0, 0, kWidth, kHeight / 2, White), 100) << "the title";
    EXPECT_GT(DistinctColours(), 3);
}

}  // namespace
}  // namespace sup::test

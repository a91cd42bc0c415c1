// Text layout on a real font: wrapping, breaks, alignment, icons, and bad UTF-8.

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace sup {
namespace {

// Each test gets its own font library, font handle and atlas. When SetUp skips, atlas_ stays null,
// and gtest then leaves the test body out, so Layout() can use the pointer without a check.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font_ = fonts_.Load("", 20);
        // GTEST_SKIP returns from SetUp here, so no atlas is asked for with an invalid font.
        if (!font_.IsValid()) GTEST_SKIP() << "DejaVuSans is not installed (fonts-dejavu-core)";
        atlas_ = fonts_.AtlasFor(font_, 20);
    }
    // The size is fixed at 20, the one the atlas was asked for. A wrap of 0 means no wrapping, and
    // box is the width that alignment works in.
    TextLayoutResult Layout(std::string_view text, float wrap = 0,
                            TextAlignH align = TextAlignH::Left, float box = 0) {
        return LayoutText(*atlas_, {text, 20, wrap, align, box});
    }
    FontLibrary fonts_;
    FontId font_;
    const FontAtlas* atlas_ = nullptr;
};

TEST_F(TextLayoutTest, WrapKeepsEveryLineWithinTheWidth) {
    const TextLayoutResult one = Layout("Customers wait at the checkout counter");
    EXPECT_EQ(one.lines, 1);
    for (float width : {200.0f, 120.0f, 60.0f}) {
        const TextLayoutResult wrapped = Layout("Customers wait at the checkout counter", width);
        EXPECT_GT(wrapped.lines, 1) << width;
        EXPECT_LE(wrapped.size.x, width + 0.01f) << width;
        // The quads get a looser bound than the measured size: 1.5 past the width instead of 0.01.
        for (const PlacedGlyph& g : wrapped.glyphs)
            EXPECT_LE(g.quad.x + g.quad.width, width + 1.5f);
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
    // There is no space to break at, so more than two lines can only come from breaks inside the
    // word.
    const TextLayoutResult r = Layout("Supercalifragilistic", 50);
    EXPECT_GT(r.lines, 2);
    EXPECT_LE(r.size.x, 50.01f);
}

TEST_F(TextLayoutTest, NewlinesBreakAndEmptyTextHasNoSize) {
    // Three newlines give four lines: the empty one between b and c counts too.
    EXPECT_EQ(Layout("a\nb\n\nc").lines, 4);
    EXPECT_EQ(Layout("").size, (Vec2{0, 0}));
    const float line = atlas_->lineHeight();
    EXPECT_NEAR(Layout("a\nb").size.y, 2 * line, 1e-3f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    const float width = Layout("Sale").size.x;
    // Comparing the first glyph's x between alignments cancels whatever offset the glyph has
    // within its line, leaving just the line's shift.
    const float left = Layout("Sale", 0, TextAlignH::Left, 200).glyphs.front().quad.x;
    const float centre = Layout("Sale", 0, TextAlignH::Center, 200).glyphs.front().quad.x;
    const float right = Layout("Sale", 0, TextAlignH::Right, 200).glyphs.front().quad.x;
    EXPECT_NEAR(centre - left, (200 - width) / 2, 0.01f);
    EXPECT_NEAR(right - left, 200 - width, 0.01f);
}

TEST_F(TextLayoutTest, SpriteTagsBecomeIconsAndOtherTagsStayText) {
    // The four glyphs are icon 2, the digits 1 and 0, and icon 0; the space adds none.
    const TextLayoutResult r = Layout("<sprite=2>10 <sprite=0>");
    std::vector<int> icons;
    for (const PlacedGlyph& g : r.glyphs)
        if (g.icon >= 0) icons.push_back(g.icon);
    EXPECT_EQ(icons, (std::vector<int>{2, 0}));
    EXPECT_EQ(r.glyphs.size(), 4u);  // two icons and the digits
    const TextLayoutResult bad = Layout("<sprite=x>");
    EXPECT_EQ(bad.glyphs.size(), 10u) << "a malformed tag is drawn as it is";
}

TEST_F(TextLayoutTest, LargerSizeScalesTheLayout) {
    const float small = LayoutText(*atlas_, {"Cash", 20}).size.x;
    const float big = LayoutText(*atlas_, {"Cash", 40}).size.x;
    EXPECT_NEAR(big, 2 * small, 0.01f);
}

TEST_F(TextLayoutTest, BadUtf8DrawsAReplacementNotACrash) {
    // 0xFF cannot occur in UTF-8, and 0xE2 0x82 opens a three-byte sequence that the end of the
    // string cuts short.
    const std::string bad =
        std::string("ok") + char(0xC3) + "" + char(0xFF) + char(0xE2) + char(0x82);
    const TextLayoutResult r = Layout(bad);
    EXPECT_GE(r.glyphs.size(), 2u);
    // With 0xAC as its third byte the same sequence is complete and decodes to one character, so
    // one glyph.
    EXPECT_EQ(Layout("\xE2\x82\xAC").glyphs.size(), 1u) << "the euro sign is in the atlas";
}

}  // namespace
}  // namespace sup

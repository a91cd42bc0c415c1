/*
 * Paints labels on the CPU. Paint fills the paper, lays the two bands over it, then tries font
 * sizes from large to small until the laid-out name fits, and blends its glyphs from the font
 * atlas. PaintAtlas stacks several such labels into one taller image.
 */
#include "engine/scenedraw/LabelPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"

namespace sup {

namespace {

constexpr int kBand = 20;     // pixels of colour at top and bottom
constexpr int kMargin = 10;   // free paper beside the name
constexpr float kLargest = 46, kSmallest = 14;

std::uint8_t Byte(float v) {
    return std::uint8_t(std::lround(maths::Clamp01(v) * 255));
}

// Rows from y0 up to but not including y1, cut to the image. Alpha is set to 255 whatever the
// colour's own alpha, so labels are opaque.
void Fill(LabelImage& image, int y0, int y1, Color c) {
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
}

// Blends one glyph's coverage, scaled from its atlas rectangle to its quad, in the ink colour.
void Blend(LabelImage& image, const FontAtlas& atlas, const PlacedGlyph& g, Vec2 origin,
           Color ink) {
    const int x0 = int(std::floor(origin.x + g.quad.x)), y0 = int(std::floor(origin.y + g.quad.y));
    const int w = int(std::ceil(g.quad.width)), h = int(std::ceil(g.quad.height));
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = x0 + x, py = y0 + y;
            // Glyph pixels past the image's edge are dropped, which matters when a name is too
            // long even at the smallest size.
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            // Takes the nearest atlas texel at the pixel's centre: a 20 wide atlas rectangle drawn
            // 10 wide reads offset 1 for x = 0, then 3, then 5.
            const int ax = int(g.atlasRect.x + (x + 0.5f) * g.atlasRect.width / float(w));
            const int ay = int(g.atlasRect.y + (y + 0.5f) * g.atlasRect.height / float(h));
            if (ax < 0 || ay < 0 || ax >= atlas.width || ay >= atlas.height) continue;
            const float a = atlas.coverage[std::size_t(ay) * atlas.width + ax] / 255.0f;
            if (a <= 0) continue;
            std::uint8_t* p = &image.rgba[(std::size_t(py) * image.width + px) * 4];
            // Alpha is left alone: Fill has already made the pixel opaque.
            p[0] = Byte(p[0] / 255.0f * (1 - a) + ink.r * a);
            p[1] = Byte(p[1] / 255.0f * (1 - a) + ink.g * a);
            p[2] = Byte(p[2] / 255.0f * (1 - a) + ink.b * a);
        }
}

}  // namespace

LabelImage LabelPainter::PaintAtlas(const std::vector<LabelRecipe>& recipes) {
    if (recipes.size() == 1) return Paint(recipes.front());
    LabelImage atlas;
    atlas.width = kWidth;
    atlas.height = kHeight * int(recipes.size());
    atlas.rgba.reserve(std::size_t(atlas.width) * atlas.height * 4);
    for (const LabelRecipe& recipe : recipes) {
        const LabelImage one = Paint(recipe);
        // Appending whole images stacks them only because all have the same width and store their
        // rows top first. An empty list gives an image of height 0.
        atlas.rgba.insert(atlas.rgba.end(), one.rgba.begin(), one.rgba.end());
    }
    return atlas;
}

// fonts_ must stay declared before bold_, which is loaded from it.
LabelPainter::LabelPainter() : bold_(fonts_.Load("DejaVuSans-Bold", 48)) {}

LabelImage LabelPainter::Paint(const LabelRecipe& recipe) {
    LabelImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.rgba.assign(std::size_t(kWidth) * kHeight * 4, 255);
    Fill(image, 0, kHeight, recipe.paper);
    Fill(image, 0, kBand, recipe.band);
    Fill(image, kHeight - kBand, kHeight, recipe.band);
    if (!bold_.IsValid() || recipe.text.empty()) return image;
    // The name gets 256 - 20 = 236 by 128 - 40 - 8 = 80 pixels.
    const float width = float(kWidth - 2 * kMargin), height = float(kHeight - 2 * kBand - 8);
    // The largest size whose lines fit, two at most.
    for (float size = kLargest; size >= kSmallest; size -= 2) {
        const FontAtlas* atlas = fonts_.AtlasFor(bold_, size);
        if (!atlas) return image;
        const TextLayoutResult text =
            LayoutText(*atlas, {recipe.text, size, width, TextAlignH::Center, width});
        const bool fits = text.lines <= 2 && text.size.x <= width && text.size.y <= height;
        // Size 14 is the last tried, and is drawn even if it does not fit, so a long name is cut
        // off rather than missing.
        if (!fits && size - 2 >= kSmallest) continue;
        // Centres the text block vertically: a height of 40 starts at 44. Horizontal centring is
        // left to the layout.
        const Vec2 origin{float(kMargin), (kHeight - text.size.y) / 2};
        for (const PlacedGlyph& g : text.glyphs)
            if (g.icon < 0) Blend(image, *atlas, g, origin, recipe.ink);
        break;
    }
    return image;
}

}  // namespace sup

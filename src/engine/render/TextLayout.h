#pragma once
// Lays a run of text out in lines: word wrap at spaces (long words break between letters),
// hard breaks at '\n', "<sprite=N>" icons one line high, and horizontal alignment.

#include <string_view>
#include <vector>

#include "engine/render/FontAtlas.h"
#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"

namespace sup {

struct PlacedGlyph {
    Rect quad;       // on screen, relative to the top-left of the laid-out box
    Rect atlasRect;  // source pixels in the atlas (glyphs only)
    int icon = -1;   // index of the inline icon, or -1 for a glyph
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;  // widest line, and the height of all lines
    int lines = 0;
};

struct TextLayoutRequest {
    std::string_view text;
    float size = 24;
    float wrapWidth = 0;  // <= 0: no wrapping
    TextAlignH align = TextAlignH::Left;
    float boxWidth = 0;  // lines are aligned within this width
};

TextLayoutResult LayoutText(const FontAtlas& atlas, const TextLayoutRequest& request);

}  // namespace sup

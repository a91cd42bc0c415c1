#pragma once
// The glyphs of one font at one pixel size, rasterised into a single-channel image, with the
// metrics text layout needs.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sup {

struct GlyphInfo {
    // Where the glyph is in the atlas, in pixels.
    std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Offset of the bitmap's top-left from the pen on the baseline, and the pen advance.
    float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0;
    float advance = 0;
};

struct FontAtlas {
    int pixelSize = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width * height, top row first
    std::unordered_map<char32_t, GlyphInfo> glyphs;
    float ascent = 0, descent = 0, lineGap = 0;  // pixels; descent is negative
    std::uint64_t serial = 0;                    // unique per atlas, for the GPU-side cache

    float lineHeight() const { return ascent - descent + lineGap; }
    // The glyph for a code point, or '?' when the atlas lacks it.
    const GlyphInfo* Find(char32_t cp) const;
};

}  // namespace sup

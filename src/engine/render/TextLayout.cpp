/*
 * Turns a string into placed quads in three steps. Tokenise cuts it into items with scaled
 * advances, BreakLines groups the items into lines as index ranges, and LayoutText walks those
 * ranges with a pen to place glyphs and icons. Widths come from the same advances in the last two
 * steps, so a line is aligned by the width it was broken at. Nothing is kept between calls.
 */
#include "engine/render/TextLayout.h"

#include <charconv>

#include "engine/render/Utf8.h"

namespace sup {
namespace {

enum class ItemKind { Glyph, Icon, Space, Break };

// The glyph pointer comes from the atlas and is null when the atlas has no such character; the
// advance is already scaled to the requested size.
struct Item {
    ItemKind kind;
    const GlyphInfo* glyph = nullptr;
    int icon = -1;
    float advance = 0;
};

// Reads "<sprite=N>" at text[i]; on success returns N and moves i past the tag.
bool ReadSpriteTag(std::string_view text, std::size_t& i, int& index) {
    constexpr std::string_view kOpen = "<sprite=";
    if (text.substr(i, kOpen.size()) != kOpen) return false;
    const std::size_t start = i + kOpen.size();
    const std::size_t close = text.find('>', start);
    if (close == std::string_view::npos) return false;
    std::string_view digits = text.substr(start, close - start);
    // The number may be quoted: "<sprite="3">" also gives 3.
    if (!digits.empty() && digits.front() == '"' && digits.back() == '"' && digits.size() >= 2)
        digits = digits.substr(1, digits.size() - 2);
    int value = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole tag body must be a non-negative number, so "3a", "-1" and an empty body fail. i is
    // left alone then, and the caller reads the '<' as an ordinary character.
    if (err != std::errc() || end != digits.data() + digits.size() || value < 0) return false;
    index = value;
    i = close + 1;
    return true;
}

std::vector<Item> Tokenise(const FontAtlas& atlas, std::string_view text, float scale,
                           float iconAdvance) {
    std::vector<Item> items;
    // The loop has no step of its own: ReadSpriteTag and NextCodePoint move i forward.
    for (std::size_t i = 0; i < text.size();) {
        int icon = 0;
        if (text[i] == '<' && ReadSpriteTag(text, i, icon)) {
            items.push_back({ItemKind::Icon, nullptr, icon, iconAdvance});
            continue;
        }
        const char32_t cp = NextCodePoint(text, i);
        if (cp == U'\n') {
            items.push_back({ItemKind::Break});
        } else if (cp == U'\r') {
            continue;
        } else {
            // A tab is measured as one space. A character without a glyph stays in the list with
            // no width.
            const GlyphInfo* g = atlas.Find(cp == U'\t' ? U' ' : cp);
            const float advance = g ? g->advance * scale : 0;
            const bool space = cp == U' ' || cp == U'\t';
            items.push_back({space ? ItemKind::Space : ItemKind::Glyph, g, -1, advance});
        }
    }
    return items;
}

struct Line {
    std::size_t begin = 0, end = 0;  // items [begin, end)
    float width = 0;
};

// Greedy breaking: a word that does not fit moves to the next line; a word wider than the
// whole line is broken between letters.
std::vector<Line> BreakLines(const std::vector<Item>& items, float wrapWidth) {
    std::vector<Line> lines;
    Line line;
    float pen = 0;
    std::size_t i = 0;
    const bool wrap = wrapWidth > 0;
    // Closes the current line before item end and resets it. The caller must then set begin, which
    // falls back to 0.
    auto finish = [&](std::size_t end) {
        line.end = end;
        lines.push_back(line);
        line = Line{};
        pen = 0;
    };
    while (i < items.size()) {
        const Item& it = items[i];
        if (it.kind == ItemKind::Break) {
            finish(i);
            // The break item belongs to neither line: one ends before it, the next begins after
            // it.
            line.begin = ++i;
            continue;
        }
        if (it.kind == ItemKind::Space) {
            // Spaces move the pen but not line.width, so trailing spaces do not shift centred or
            // right-aligned text.
            pen += it.advance;
            ++i;
            continue;
        }
        std::size_t wordEnd = i;
        float wordWidth = 0;
        while (wordEnd < items.size() &&
               (items[wordEnd].kind == ItemKind::Glyph || items[wordEnd].kind == ItemKind::Icon)) {
            wordWidth += items[wordEnd].advance;
            ++wordEnd;
        }
        // With wrapWidth 100, a pen at 66 after a space and a word of 40, 106 is too wide and the
        // word opens a new line. Testing line.width keeps a line without a word from being closed
        // empty.
        if (wrap && line.width > 0 && pen + wordWidth > wrapWidth) {
            finish(i);
            line.begin = i;
        }
        const bool tooLong = wrap && wordWidth > wrapWidth;
        for (; i < wordEnd; ++i) {
            // A letter wider than the whole line still gets placed, since a break needs something
            // on the line already.
            if (tooLong && line.width > 0 && pen + items[i].advance > wrapWidth) {
                finish(i);
                line.begin = i;
            }
            pen += items[i].advance;
            line.width = pen;
        }
    }
    // Runs even without items, so empty text gives one line and a final '\n' adds an empty one.
    finish(items.size());
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(const FontAtlas& atlas, const TextLayoutRequest& request) {
    TextLayoutResult out;
    const float scale = request.size / float(atlas.pixelSize);
    const float ascent = atlas.ascent * scale, descent = atlas.descent * scale;
    const float lineHeight = atlas.lineHeight() * scale;
    const float iconSide = (ascent - descent) * 0.9f;
    // The advance is a tenth wider than the icon. With ascent 20 and descent -5 the side is 22.5
    // and the advance 24.75; placing the icon 0.05 of its side in centres it.
    const std::vector<Item> items = Tokenise(atlas, request.text, scale, iconSide * 1.1f);
    const std::vector<Line> lines = BreakLines(items, request.wrapWidth);

    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // Without a box width, lines are aligned against the widest of them.
    const float box = request.boxWidth > 0 ? request.boxWidth : widest;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float top = lineHeight * float(n);
        const float baseline = top + ascent;
        float pen = 0;
        if (request.align == TextAlignH::Center) pen = (box - line.width) * 0.5f;
        if (request.align == TextAlignH::Right) pen = box - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            if (it.kind == ItemKind::Icon) {
                const float y = top + (ascent - descent - iconSide) * 0.5f;
                out.glyphs.push_back(
                    {Rect{pen + iconSide * 0.05f, y, iconSide, iconSide}, {}, it.icon});
            } else if (it.kind == ItemKind::Glyph && it.glyph && it.glyph->x1 > it.glyph->x0) {
                const GlyphInfo& g = *it.glyph;
                out.glyphs.push_back(
                    {Rect{pen + g.xoff * scale, baseline + g.yoff * scale,
                          (g.xoff2 - g.xoff) * scale, (g.yoff2 - g.yoff) * scale},
                     Rect{float(g.x0), float(g.y0), float(g.x1 - g.x0), float(g.y1 - g.y0)}, -1});
            }
            // Spaces and glyphs with no atlas area draw nothing but still move the pen.
            pen += it.advance;
        }
    }
    out.lines = int(lines.size());
    out.size = {widest, lineHeight * float(lines.size())};
    // Empty text takes no room, though lines still says 1.
    if (request.text.empty()) out.size = {0, 0};
    return out;
}

}  // namespace sup

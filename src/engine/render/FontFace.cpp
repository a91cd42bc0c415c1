/*
 * Turns a font file into atlases. Load reads the whole file, has stb_truetype parse it and keeps
 * both in Impl, so a FontFace that exists has been parsed successfully. Rasterise only reads that
 * state: it takes the line metrics, packs the fixed character ranges into the smallest square
 * image that holds them, then copies each glyph's box and offsets into the atlas map.
 */
#include "engine/render/FontFace.h"

// The font code is compiled here, private to this file, so no other library can clash with it.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <vector>

#include "platform/storage/ReadWholeFile.h"

namespace sup {

struct FontFace::Impl {
    std::vector<unsigned char> bytes;
    // Points into `bytes` once initialised, so `bytes` must not be resized or replaced while this
    // is in use.
    stbtt_fontinfo info{};
};

namespace {

struct Range {
    char32_t first;
    int count;
};
// Latin-1 plus the typographic marks shop texts use (quotes, dashes, bullet, ellipsis, euro).
constexpr Range kRanges[] = {{0x20, 95},  {0xA0, 96},  {0x2013, 2}, {0x2018, 7},
                             {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}, {0x2713, 1}};

// Large families with every script run to tens of megabytes.
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;

}  // namespace

Result<std::unique_ptr<FontFace>> FontFace::Load(const std::string& path) {
    using Loaded = Result<std::unique_ptr<FontFace>>;
    const TextRead read = ReadWholeFile(path, kMaxFontBytes);
    if (!read.ok()) {
        return Loaded::Failed(read.missing()
                                  ? "cannot open font file " + path
                                  : "cannot read font file " + path + ": " + read.reason);
    }
    auto face = std::unique_ptr<FontFace>(new FontFace());
    face->impl_ = std::make_unique<Impl>();
    face->impl_->bytes.assign(read.text.begin(), read.text.end());
    face->path_ = path;
    const unsigned char* data = face->impl_->bytes.data();
    // stb takes no length, so a file too short for the 12-byte font header is turned away before
    // its header is read.
    const int offset = face->impl_->bytes.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&face->impl_->info, data, offset)) {
        return Loaded::Failed("not a TrueType font: " + path);
    }
    return Loaded::Ok(std::move(face));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontAtlas> FontFace::Rasterise(int pixelSize, std::uint64_t serial) const {
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = pixelSize;
    atlas->serial = serial;
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, float(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    atlas->ascent = ascent * scale;
    atlas->descent = descent * scale;
    atlas->lineGap = gap * scale;

    int glyphCount = 0;
    for (const Range& r : kRanges) glyphCount += r.count;
    std::vector<stbtt_packedchar> packed(glyphCount);
    std::vector<stbtt_pack_range> ranges;
    int at = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range pr{};
        // The negative size STBTT_POINT_SIZE yields makes the packer scale by em, matching the
        // scale used for the line metrics above.
        pr.font_size = STBTT_POINT_SIZE(float(pixelSize));
        pr.first_unicode_codepoint_in_range = int(r.first);
        pr.num_chars = r.count;
        // `packed` already has its full size, so these pointers stay valid. The ranges lie end to
        // end: the one at 0x2013 starts at 95 + 96 = 191.
        pr.chardata_for_range = packed.data() + at;
        ranges.push_back(pr);
        at += r.count;
    }
    // Grow the image until everything fits.
    for (int side = 256; side <= 4096; side *= 2) {
        atlas->width = atlas->height = side;
        atlas->coverage.assign(std::size_t(side) * side, 0);
        stbtt_pack_context pc;
        // Padding of 1 keeps neighbouring glyphs from touching. Each attempt starts again on a
        // cleared image.
        if (!stbtt_PackBegin(&pc, atlas->coverage.data(), side, side, 0, 1, nullptr)) break;
        const int ok =
            stbtt_PackFontRanges(&pc, impl_->bytes.data(), 0, ranges.data(), int(ranges.size()));
        stbtt_PackEnd(&pc);
        if (ok) break;
    }
    at = 0;
    for (const Range& r : kRanges) {
        for (int k = 0; k < r.count; ++k, ++at) {
            const stbtt_packedchar& p = packed[at];
            const char32_t cp = r.first + char32_t(k);
            // Space and no-break space are exempt from this test: they have no pixels, but layout
            // needs their advance.
            if (cp != U' ' && cp != 0xA0 && p.x1 == p.x0 &&
                stbtt_FindGlyphIndex(&impl_->info, int(cp)) == 0)
                continue;  // not in this font
            atlas->glyphs[cp] =
                GlyphInfo{p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
        }
    }
    return atlas;
}

}  // namespace sup

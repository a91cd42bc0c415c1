/*
 * Turns a UI draw list into vertices, indices and batches, in list order so that later commands
 * paint over earlier ones. Build keeps a stack of clip rectangles and hands visible commands to
 * DrawRect or DrawText, which shape them into quads. A quad goes first to UseSource, which joins
 * it to the last batch or opens a new one, and then to Emit, which appends its geometry and counts
 * it in that last batch. The sets of reported handles outlive a Build, so a dead font or texture
 * is not logged again every frame.
 */
#include "engine/render/UiBatcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/HandleText.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

// Rectangles that do not meet give a size of zero rather than a negative one: x ranges 0..10 and
// 20..30 give x 20 and width 0. Build tests for that to skip drawing.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * maths::Clamp01(alpha)};
}

// Above this many pixels a quad's program is worth a draw call of its own.
constexpr float kLargeQuadPixels = 128 * 128;

// Strictly more than the limit: a quad of exactly 128 by 128 still counts as small.
bool IsLarge(const Rect& r) {
    return r.width * r.height > kLargeQuadPixels;
}

}  // namespace

void UiBatcher::Build(const UiDrawList& list, FontLibrary& fonts,
                      const std::function<bool(TextureId)>& textureAlive) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // A push left open by the previous list must not clip this one.
    clips_.clear();
    bool warnedPop = false;
    for (const UiCommand& command : list.commands()) {
        if (const auto* push = std::get_if<UiPushClip>(&command)) {
            // Entries are stored already cut by their parents, so the top of the stack alone is
            // the clip in force.
            clips_.push_back(clips_.empty() ? push->rect : Intersect(clips_.back(), push->rect));
            continue;
        }
        if (std::holds_alternative<UiPopClip>(command)) {
            if (!clips_.empty()) {
                clips_.pop_back();
            } else if (!warnedPop) {
                log::Warning("UI draw list pops a clip rectangle it never pushed");
                warnedPop = true;
            }
            continue;
        }
        // Tested after the push and pop cases, so the stack stays balanced while drawing inside an
        // empty clip is skipped.
        if (!clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0)) continue;
        if (const auto* r = std::get_if<UiRect>(&command)) {
            const Color c = WithAlpha(r->color, r->alpha);
            if (c.a <= 0) continue;
            DrawRect(r->rect, c, r->cornerRadius, r->fill, UiShadeMode::Solid, {},
                     UiBatch::Source::None, {});
        } else if (const auto* img = std::get_if<UiImage>(&command)) {
            const Color c = WithAlpha(img->tint, img->alpha);
            if (c.a <= 0) continue;
            // An image whose texture cannot be used becomes a solid rectangle in its tint.
            const bool textured = Drawable(img->texture, textureAlive);
            DrawRect(img->rect, c, 0, img->fill,
                     textured ? UiShadeMode::Texture : UiShadeMode::Solid, img->uv,
                     textured ? UiBatch::Source::Texture : UiBatch::Source::None, img->texture);
        } else if (const auto* text = std::get_if<UiText>(&command)) {
            DrawText(*text, fonts, textureAlive);
        }
    }
}

void UiBatcher::DrawRect(const Rect& rect, Color color, float radius, const UiFill& fill,
                         UiShadeMode mode, const Rect& uv, UiBatch::Source source,
                         TextureId texture) {
    if (rect.width <= 0 || rect.height <= 0) return;
    Quad q;
    q.rect = rect;
    q.uv = uv;
    // The shape stays the full rectangle even when a horizontal fill narrows the quad below. A bar
    // 200 wide at amount 0.25 gets a quad 50 wide and a quarter of the uv width, but its corners
    // and edges are still those of the 200 wide bar.
    q.shape = rect;
    // At most half the shorter side: radius 30 on a 100 by 20 rectangle becomes 10, giving round
    // ends.
    q.radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    q.color = color;
    q.mode = mode;
    const float amount = maths::Clamp01(fill.amount);
    if (fill.method == FillMethod::Horizontal) {
        if (amount <= 0) return;
        q.rect.width = rect.width * amount;
        q.uv.width = uv.width * amount;
    } else if (fill.method == FillMethod::Radial360) {
        if (amount <= 0) return;
        // The quad stays whole; the shader discards the pixels past the angle. A full amount of 1
        // leaves the quad free to use a cheaper program.
        q.radial = amount;
    }
    // UseSource must come before Emit, which adds to the last batch and needs one to exist.
    UseSource(source, texture, nullptr, q);
    Emit(q);
}

void UiBatcher::DrawText(const UiText& text, FontLibrary& fonts,
                         const std::function<bool(TextureId)>& textureAlive) {
    const Color color = WithAlpha(text.color, text.alpha);
    if (color.a <= 0 || text.text.empty()) return;
    const FontAtlas* atlas = fonts.AtlasFor(text.font, text.size);
    if (!atlas) {
        // insert tells whether the font is new to the set, so it is reported once.
        if (reportedFonts_.insert(text.font).second)
            log::Warning("Render: font " + NotAlive(text.font) + "; its text is skipped");
        return;
    }
    TextLayoutRequest request;
    request.text = text.text;
    request.size = text.size;
    // Zero turns wrapping off; the box width below still aligns the lines within the rectangle.
    request.wrapWidth = text.wrap ? text.rect.width : 0;
    request.align = text.alignH;
    request.boxWidth = text.rect.width;
    const TextLayoutResult layout = LayoutText(*atlas, request);
    float top = text.rect.y;
    // Text taller than its rectangle sticks out evenly at both ends: height 40 and a layout of 60
    // move top up by 10.
    if (text.alignV == TextAlignV::Middle) top += (text.rect.height - layout.size.y) * 0.5f;
    if (text.alignV == TextAlignV::Bottom) top += text.rect.height - layout.size.y;
    const float left = text.rect.x;
    // Turns atlas pixels into the 0..1 range of texture coordinates.
    const float invW = 1.0f / float(atlas->width), invH = 1.0f / float(atlas->height);
    for (const PlacedGlyph& g : layout.glyphs) {
        const Rect at{left + g.quad.x, top + g.quad.y, g.quad.width, g.quad.height};
        if (g.icon < 0) {
            Quad q;
            q.rect = at;
            q.uv = {g.atlasRect.x * invW, g.atlasRect.y * invH, g.atlasRect.width * invW,
                    g.atlasRect.height * invH};
            q.shape = {};  // no shape: glyph coverage only
            q.color = color;
            q.mode = UiShadeMode::Coverage;
            UseSource(UiBatch::Source::Atlas, {}, atlas, q);
            Emit(q);
            continue;
        }
        // A tag may name an index past the icons supplied; it then gets a gold colour and a
        // default texture handle.
        const TextIcon icon = g.icon < int(text.icons.size()) ? text.icons[std::size_t(g.icon)]
                                                              : TextIcon{{}, {1.0f, 0.8f, 0.2f, 1}};
        const Color tint = WithAlpha(icon.color, text.alpha);
        if (Drawable(icon.texture, textureAlive)) {
            DrawRect(at, tint, 0, {}, UiShadeMode::Texture, {0, 0, 1, 1},
                     UiBatch::Source::Texture, icon.texture);
            continue;
        }
        // A coin: a disc in the icon's colour with a darker cash sign on it.
        DrawRect(at, tint, at.width * 0.5f, {}, UiShadeMode::Solid, {}, UiBatch::Source::None, {});
        const GlyphInfo* sign = atlas->Find(U'$');
        if (!sign || sign->x1 <= sign->x0) continue;
        const float gw = float(sign->x1 - sign->x0), gh = float(sign->y1 - sign->y0);
        // The largest even scale that keeps the sign within 60% of the width and 75% of the
        // height. In a 20 by 20 icon a 10 by 16 glyph gets min(1.2, 0.9375), so it is drawn 9.375
        // by 15, centred.
        const float fit = std::min(at.width * 0.6f / gw, at.height * 0.75f / gh);
        Quad q;
        q.rect = {at.x + (at.width - gw * fit) * 0.5f, at.y + (at.height - gh * fit) * 0.5f,
                  gw * fit, gh * fit};
        q.uv = {sign->x0 * invW, sign->y0 * invH, gw * invW, gh * invH};
        q.shape = {};
        q.color = {tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a};
        q.mode = UiShadeMode::Coverage;
        // The disc samples no texture, so a small coin and its sign can share a batch with the
        // text around them.
        UseSource(UiBatch::Source::Atlas, {}, atlas, q);
        Emit(q);
    }
}

// An unset handle is refused silently, as an image may have no texture; a set one that is no
// longer alive is logged once.
bool UiBatcher::Drawable(TextureId texture, const std::function<bool(TextureId)>& textureAlive) {
    if (!texture.IsValid()) return false;
    if (textureAlive(texture)) return true;
    if (reportedTextures_.insert(texture).second)
        log::Warning("Render: texture " + NotAlive(texture) + "; its tint is drawn instead");
    return false;
}

// Picks the cheapest program that draws the quad correctly; UseSource may still place it in a
// batch with a dearer one.
UiProgram UiBatcher::ProgramFor(const Quad& q) {
    if (q.radius > 0 || q.radial < 1) return UiProgram::Shaped;
    if (q.mode != UiShadeMode::Solid) return UiProgram::Plain;
    // Edges between pixels leave every covered pixel centre at least half a pixel inside.
    const auto whole = [](float v) { return v == std::floor(v); };
    // A quad cut by a horizontal fill differs from its shape and is not treated as aligned, since
    // the cut may fall between pixels.
    const bool aligned = whole(q.shape.x) && whole(q.shape.y) && whole(q.shape.width) &&
                         whole(q.shape.height) && q.rect == q.shape;
    return aligned ? UiProgram::Solid : UiProgram::Plain;
}

void UiBatcher::UseSource(UiBatch::Source source, TextureId texture, const FontAtlas* atlas,
                          const Quad& q) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    const UiProgram program = ProgramFor(q);
    const bool large = IsLarge(q.rect);
    if (!batches_.empty()) {
        // Joining an earlier batch would change the paint order, so the last one is the sole
        // candidate.
        UiBatch& last = batches_.back();
        const bool sameClip = last.clipped == clipped && (!clipped || last.clip == clip);
        // A small quad may ride a dearer program; a large one only its own. A batch of small
        // quads moves up to a dearer program when one arrives.
        const bool programFits = last.program == program ||
                                 (program < last.program && !large) ||
                                 (program > last.program && !last.hasLargeQuad);
        // Solid quads sample nothing and fit beside a texture or an atlas; the mode travels in the
        // vertices, so one batch can mix them.
        const bool sourceFits = source == UiBatch::Source::None ||
                                last.source == UiBatch::Source::None ||
                                (last.source == source && last.texture == texture &&
                                 last.atlas == atlas);
        if (sameClip && programFits && sourceFits) {
            // A batch of solid quads takes on the first texture or atlas that joins it. Later
            // quads must then match that one.
            if (source != UiBatch::Source::None && last.source == UiBatch::Source::None) {
                last.source = source;
                last.texture = texture;
                last.atlas = atlas;
            }
            // Relies on UiProgram being ordered from cheapest to dearest: a glyph joining small
            // Solid quads moves the batch to Plain.
            last.program = std::max(last.program, program);
            last.hasLargeQuad = last.hasLargeQuad || large;
            return;
        }
    }
    UiBatch batch;
    batch.source = source;
    batch.texture = texture;
    batch.atlas = atlas;
    batch.clipped = clipped;
    batch.clip = clip;
    batch.program = program;
    batch.hasLargeQuad = large;
    // The quad's indices are not appended yet, so this is where Emit will put them.
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(batch);
}

void UiBatcher::Emit(const Quad& q) {
    // Corners are also stored relative to the shape's centre for the edge coverage: a shape from x
    // 10 to 30 has centre 20 and half width 10, so its left corners hold -10. An empty shape gives
    // half sizes of 0, which the shaders take as no shape.
    const float cx = q.shape.x + q.shape.width * 0.5f, cy = q.shape.y + q.shape.height * 0.5f;
    const float hw = q.shape.width * 0.5f, hh = q.shape.height * 0.5f;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const float xs[2] = {q.rect.x, q.rect.x + q.rect.width};
    const float ys[2] = {q.rect.y, q.rect.y + q.rect.height};
    const float us[2] = {q.uv.x, q.uv.x + q.uv.width};
    const float vs[2] = {q.uv.y, q.uv.y + q.uv.height};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            vertices_.push_back({xs[i], ys[j], us[i], vs[j], q.color.r, q.color.g, q.color.b,
                                 q.color.a, xs[i] - cx, ys[j] - cy, hw, hh, q.radius,
                                 float(static_cast<int>(q.mode)), q.radial, 0});
    // Corners go in as top left, top right, bottom left, bottom right; the two triangles share the
    // diagonal from the first to the last.
    indices_.insert(indices_.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    batches_.back().indexCount += 6;
}

}  // namespace sup

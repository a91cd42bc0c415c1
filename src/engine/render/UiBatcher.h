#pragma once
// Turns a UiDrawList into vertex and index arrays and a few draw batches, keeping command order.
// Plain rectangles join any batch; a batch ends where the texture or the clip changes.

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"

namespace sup {

// Matches the UI shader's attributes: 16 floats.
struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
    float localX, localY, halfW, halfH;  // position from the shape's centre, and its half size
    float radius, mode, radial, pad;  // corner radius, UiShadeMode, radial fill amount (>= 1: off)
};

enum class UiShadeMode { Solid = 0, Texture = 1, Coverage = 2 };

struct UiBatch {
    enum class Source { None, Texture, Atlas };
    Source source = Source::None;
    TextureId texture;
    const FontAtlas* atlas = nullptr;
    bool clipped = false;
    Rect clip;  // pixels, top-left origin
    std::uint32_t firstIndex = 0, indexCount = 0;
};

class UiBatcher {
  public:
    // `textureAlive` tells whether a texture handle can be drawn; a dead one draws its tint.
    void Build(const UiDrawList& list, FontLibrary& fonts,
               const std::function<bool(TextureId)>& textureAlive);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

  private:
    struct Quad {
        Rect rect;            // where it is drawn
        Rect uv{0, 0, 0, 0};  // texture coordinates of rect's corners
        Rect shape;           // the rounded shape it is a part of; empty for none
        float radius = 0;
        float radial = 1;
        Color color;
        UiShadeMode mode = UiShadeMode::Solid;
    };
    void DrawRect(const Rect& rect, Color color, float radius, const UiFill& fill, UiShadeMode mode,
                  const Rect& uv);
    void DrawText(const UiText& text, FontLibrary& fonts,
                  const std::function<bool(TextureId)>& textureAlive);
    void Emit(const Quad& q);
    // Starts a new batch unless the current one can take this source.
    void UseSource(UiBatch::Source source, TextureId texture, const FontAtlas* atlas);
    bool Drawable(TextureId texture, const std::function<bool(TextureId)>& textureAlive);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::vector<Rect> clips_;
    std::unordered_set<FontId> reportedFonts_;
    std::unordered_set<TextureId> reportedTextures_;  // logged once each
};

}  // namespace sup

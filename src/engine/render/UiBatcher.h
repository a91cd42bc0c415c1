#pragma once
// Turns a UiDrawList into vertex and index arrays and a few draw batches, keeping command order.
// Plain rectangles join any batch; a batch ends where the texture or the clip changes, or where
// a large quad would be drawn by a dearer program than it needs (the software rasteriser pays
// per pixel, so a full-screen fill must not go through the rounded-corner program).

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

// The fragment programs, cheapest first; each draws what the ones before it draw.
enum class UiProgram { Solid = 0, Plain = 1, Shaped = 2 };
inline constexpr int kUiProgramCount = 3;

struct UiBatch {
    enum class Source { None, Texture, Atlas };
    Source source = Source::None;
    TextureId texture;
    const FontAtlas* atlas = nullptr;
    bool clipped = false;
    Rect clip;  // pixels, top-left origin
    UiProgram program = UiProgram::Solid;
    bool hasLargeQuad = false;  // then the program may not change to a dearer one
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
                  const Rect& uv, UiBatch::Source source, TextureId texture);
    void DrawText(const UiText& text, FontLibrary& fonts,
                  const std::function<bool(TextureId)>& textureAlive);
    static UiProgram ProgramFor(const Quad& q);
    void Emit(const Quad& q);
    // Starts a new batch unless the current one can take this source and this quad's program.
    void UseSource(UiBatch::Source source, TextureId texture, const FontAtlas* atlas,
                   const Quad& q);
    bool Drawable(TextureId texture, const std::function<bool(TextureId)>& textureAlive);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    std::vector<Rect> clips_;
    std::unordered_set<FontId> reportedFonts_;
    std::unordered_set<TextureId> reportedTextures_;  // logged once each
};

}  // namespace sup

#pragma once
// A small RGBA picture painted on the CPU with anti-aliased shapes: how the game's icons and
// sprites are made without any image files.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

class IconCanvas {
  public:
    // A transparent picture of width x height pixels (at least 1 x 1).
    IconCanvas(int width, int height);
    // A picture with these pixels; they must hold width * height * 4 bytes.
    IconCanvas(int width, int height, std::vector<std::uint8_t> rgba);

    // Shapes in pixel coordinates (origin top-left, y down), painted over what is there.
    void FillRoundedRect(Rect rect, float radius, Color color);
    void FillEllipse(Vec2 centre, Vec2 radii, Color color);
    // A convex polygon, its corners in either winding.
    void FillPolygon(std::span<const Vec2> corners, Color color);
    // A ring: the band between two radii around a centre.
    void StrokeCircle(Vec2 centre, float radius, float width, Color color);

    int width() const { return width_; }
    int height() const { return height_; }
    // Width * height * 4 bytes, top row first, as the renderer takes textures.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  private:
    // Paints `color` with a coverage function sampled 4 x 4 times in each pixel of the box.
    template <class Inside>
    void Paint(Rect box, Color color, Inside inside);
    void Blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace sup

/*
 * Paints anti-aliased shapes into an RGBA byte buffer. Each shape method works out a bounding box
 * and an inside test for a point, and Paint runs that test at a grid of samples in each pixel of
 * the box. The share of samples inside becomes the coverage with which Blend lays the colour over
 * the pixel, so later shapes cover earlier ones.
 */
#include "engine/scenedraw/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sup {

namespace {

constexpr int kSamples = 4;  // per axis, per pixel

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// The buffer's size is computed from the clamped members, so width_ and height_ must stay declared
// before rgba_.
IconCanvas::IconCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(std::size_t(width_) * std::size_t(height_) * 4, 0) {}

IconCanvas::IconCanvas(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

template <class Inside>
void IconCanvas::Paint(Rect box, Color color, Inside inside) {
    // Rounded outwards so that partly covered edge pixels are tested, then cut to the picture;
    // this is what keeps Blend's index in range.
    const int x0 = std::max(0, int(std::floor(box.x)));
    const int y0 = std::max(0, int(std::floor(box.y)));
    const int x1 = std::min(width_, int(std::ceil(box.x + box.width)));
    const int y1 = std::min(height_, int(std::ceil(box.y + box.height)));
    constexpr float step = 1.0f / kSamples;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            // Samples sit at the centres of the sub-cells: 0.125, 0.375, 0.625 and 0.875 along
            // each axis. With 8 of the 16 inside, coverage is 0.5.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(Vec2{x + (sx + 0.5f) * step, y + (sy + 0.5f) * step}) ? 1 : 0;
            if (hits > 0) Blend(x, y, color, float(hits) / (kSamples * kSamples));
        }
    }
}

void IconCanvas::Blend(int x, int y, Color color, float coverage) {
    std::uint8_t* p = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    const float srcA = maths::Clamp01(color.a * coverage);
    const float dstA = p[3] / 255.0f;
    const float outA = srcA + dstA * (1 - srcA);
    // Nothing to show, and the division below would be by zero.
    if (outA <= 0) return;
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float dst = p[c] / 255.0f;
        // Colour is stored unmultiplied, hence the division: white at half coverage on an empty
        // pixel stays 255 with alpha 128, rather than turning grey.
        const float out = (src[c] * srcA + dst * dstA * (1 - srcA)) / outA;
        p[c] = static_cast<std::uint8_t>(std::lround(maths::Clamp01(out) * 255));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
}

void IconCanvas::FillRoundedRect(Rect rect, float radius, Color color) {
    // At most half the shorter side: a 40 x 20 rectangle with radius 15 gets 10, and so round
    // ends.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const Vec2 half{rect.width / 2 - r, rect.height / 2 - r};
    Paint(rect, color, [=](Vec2 p) {
        // Distance beyond the inner rectangle, zero within it, so only the corners are rounded.
        const float dx = std::max(std::fabs(p.x - centre.x) - half.x, 0.0f);
        const float dy = std::max(std::fabs(p.y - centre.y) - half.y, 0.0f);
        return dx * dx + dy * dy <= r * r;
    });
}

void IconCanvas::FillEllipse(Vec2 centre, Vec2 radii, Color color) {
    if (radii.x <= 0 || radii.y <= 0) return;
    const Rect box{centre.x - radii.x, centre.y - radii.y, radii.x * 2, radii.y * 2};
    Paint(box, color, [=](Vec2 p) {
        const float u = (p.x - centre.x) / radii.x, v = (p.y - centre.y) / radii.y;
        return u * u + v * v <= 1;
    });
}

void IconCanvas::FillPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3) return;
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
        // Sums to twice the signed area; its sign tells the winding. Corners (0,0), (4,0), (0,4)
        // give 16, so sign is 1.
        area += Cross2(a, b);
    }
    const float sign = area < 0 ? -1.0f : 1.0f;
    Paint({minX, minY, maxX - minX, maxY - minY}, color, [&](Vec2 p) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            // Inside means on the same side of every edge, which holds only for convex shapes.
            // Points on an edge count as inside.
            if (Cross2(b - a, p - a) * sign < 0) return false;
        }
        return true;
    });
}

void IconCanvas::StrokeCircle(Vec2 centre, float radius, float width, Color color) {
    // Radius 10 and width 4 give the band from 8 to 12. A width over twice the radius leaves no
    // hole.
    const float outer = radius + width / 2, inner = std::max(0.0f, radius - width / 2);
    const Rect box{centre.x - outer, centre.y - outer, outer * 2, outer * 2};
    Paint(box, color, [=](Vec2 p) {
        const float d = (p - centre).Length();
        return d <= outer && d >= inner;
    });
}

}  // namespace sup

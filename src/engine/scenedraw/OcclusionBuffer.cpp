#include "engine/scenedraw/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sup {

namespace {

constexpr float kNear = 0.05f;  // a face or thing reaching nearer than this is never judged
constexpr float kNone = std::numeric_limits<float>::infinity();

struct Row {
    float x, y, z, w;
};

Row RowOf(const Mat4& m, int row) {
    return {m.at(row, 0), m.at(row, 1), m.at(row, 2), m.at(row, 3)};
}

float Apply(const Row& r, Vec3 p) {
    return r.x * p.x + r.y * p.y + r.z * p.z + r.w;
}

}  // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection, float aspect) {
    viewProjection_ = viewProjection;
    height_ = std::clamp(int(std::lround(float(kWidth) / std::max(aspect, 0.1f))), 1, 4 * kWidth);
    depth_.assign(std::size_t(kWidth * height_), kNone);
    boxes_ = 0;
}

OcclusionBuffer::Clip OcclusionBuffer::ToCells(Vec3 world) const {
    const float x = Apply(RowOf(viewProjection_, 0), world);
    const float y = Apply(RowOf(viewProjection_, 1), world);
    const float w = Apply(RowOf(viewProjection_, 3), world);
    if (w <= kNear) return {0, 0, w};
    return {(x / w * 0.5f + 0.5f) * float(kWidth), (y / w * 0.5f + 0.5f) * float(height_), w};
}

void OcclusionBuffer::AddBox(const Mat4& model, Vec3 min, Vec3 max) {
    Vec3 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = model.TransformPoint(
            {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
    // Each face as a loop of corners (bit 0: x, bit 1: y, bit 2: z).
    constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) AddFace({c[f[0]], c[f[1]], c[f[2]], c[f[3]]});
    ++boxes_;
}

void OcclusionBuffer::AddFace(const Vec3 (&corners)[4]) {
    Clip p[4];
    float far = 0, x0 = kNone, y0 = kNone, x1 = -kNone, y1 = -kNone;
    for (int i = 0; i < 4; ++i) {
        p[i] = ToCells(corners[i]);
        if (p[i].w <= kNear) return;  // reaching behind the eye: judged by nothing
        far = std::max(far, p[i].w);
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Clip& a = p[i];
        const Clip& b = p[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1.0f) return;  // edge-on or smaller than a cell
    const float turn = area > 0 ? 1.0f : -1.0f;
    // Grid points (cell corners) inside the face; a cell is covered when its four are.
    const int gx0 = std::max(0, int(std::ceil(x0))), gx1 = std::min(kWidth, int(std::floor(x1)));
    const int gy0 = std::max(0, int(std::ceil(y0))), gy1 = std::min(height_, int(std::floor(y1)));
    if (gx1 <= gx0 || gy1 <= gy0) return;
    const int across = gx1 - gx0 + 1;
    std::vector<char> inside(std::size_t(across * (gy1 - gy0 + 1)), 0);
    for (int gy = gy0; gy <= gy1; ++gy)
        for (int gx = gx0; gx <= gx1; ++gx) {
            bool in = true;
            for (int i = 0; i < 4 && in; ++i) {
                const Clip& a = p[i];
                const Clip& b = p[(i + 1) % 4];
                in =
                    turn * ((b.x - a.x) * (float(gy) - a.y) - (b.y - a.y) * (float(gx) - a.x)) >= 0;
            }
            inside[std::size_t((gy - gy0) * across + (gx - gx0))] = in;
        }
    for (int gy = gy0; gy < gy1; ++gy)
        for (int gx = gx0; gx < gx1; ++gx) {
            const std::size_t k = std::size_t((gy - gy0) * across + (gx - gx0));
            if (!inside[k] || !inside[k + 1] || !inside[k + std::size_t(across)] ||
                !inside[k + std::size_t(across) + 1])
                continue;
            float& cell = depth_[std::size_t(gy * kWidth + gx)];
            cell = std::min(cell, far);
        }
}

bool OcclusionBuffer::Hides(Vec3 centre, float radius) const {
    if (boxes_ == 0) return false;
    const Row rx = RowOf(viewProjection_, 0), ry = RowOf(viewProjection_, 1),
              rw = RowOf(viewProjection_, 3);
    // The corners of the cube round the sphere: the centre's clip position plus or minus the
    // radius along each axis, by linearity.
    const float cx = Apply(rx, centre), cy = Apply(ry, centre), cw = Apply(rw, centre);
    const float nearest = cw - radius * (std::fabs(rw.x) + std::fabs(rw.y) + std::fabs(rw.z));
    if (nearest <= kNear) return false;
    // Over the cube, x and y lie within these, and w between the nearest and the farthest:
    // their quotients bound where it is on screen.
    const float farthest = 2 * cw - nearest;
    const float ax = radius * (std::fabs(rx.x) + std::fabs(rx.y) + std::fabs(rx.z));
    const float ay = radius * (std::fabs(ry.x) + std::fabs(ry.y) + std::fabs(ry.z));
    const auto lowest = [&](float n) { return std::min(n / nearest, n / farthest); };
    const auto highest = [&](float n) { return std::max(n / nearest, n / farthest); };
    const float x0 = lowest(cx - ax), x1 = highest(cx + ax);
    const float y0 = lowest(cy - ay), y1 = highest(cy + ay);
    const auto cell = [](float ndc, int cells) {
        return std::clamp(int(std::floor((ndc * 0.5f + 0.5f) * float(cells))), 0, cells - 1);
    };
    const int ix0 = cell(x0, kWidth), ix1 = cell(x1, kWidth);
    const int iy0 = cell(y0, height_), iy1 = cell(y1, height_);
    for (int iy = iy0; iy <= iy1; ++iy)
        for (int ix = ix0; ix <= ix1; ++ix)
            if (!(depth_[std::size_t(iy * kWidth + ix)] < nearest)) return false;
    return true;
}

}  // namespace sup

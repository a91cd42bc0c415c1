#pragma once
// A coarse picture of how far the eye sees through solid boxes (a shelf's back panel), so the
// small things wholly behind them (the goods of the shelves in the rows beyond) are not handed
// to the renderer at all. Conservative both ways: a cell takes a box's face only where the face
// covers all of it, at the face's farthest depth, and a thing is hidden only when every cell
// round it is covered nearer than the thing's nearest point.

#include <vector>

#include "platform/core/Math.h"

namespace sup {

class OcclusionBuffer {
  public:
    static constexpr int kWidth = 128;  // cells across the view; rows follow the aspect

    // Empties the buffer for a view (projection times view) of that aspect (width / height).
    void Begin(const Mat4& viewProjection, float aspect);
    // A solid box: `min`..`max` in the frame of `model`.
    void AddBox(const Mat4& model, Vec3 min, Vec3 max);
    // Whether a sphere (world centre and radius) lies wholly behind the boxes added.
    bool Hides(Vec3 centre, float radius) const;
    bool empty() const { return boxes_ == 0; }

  private:
    struct Clip {
        float x, y, w;  // cell coordinates (x right, y up) and the depth along the view
    };
    Clip ToCells(Vec3 world) const;
    void AddFace(const Vec3 (&corners)[4]);

    Mat4 viewProjection_;
    int height_ = 0;
    std::vector<float> depth_;  // per cell: the nearest depth wholly covered (infinity: none)
    int boxes_ = 0;
};

}  // namespace sup

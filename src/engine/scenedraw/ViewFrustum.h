#pragma once
// The camera's view volume, for skipping instances whose bounds lie wholly outside it.

#include "platform/core/Math.h"

namespace sup {

// A box in a mesh's own space.
struct LocalBounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    bool empty = true;

    void Add(Vec3 p);
};

class ViewFrustum {
  public:
    explicit ViewFrustum(const Mat4& viewProjection) : viewProjection_(viewProjection) {}

    // False only when every corner of the box, placed by `model`, is beyond one side of the
    // view volume; an empty box is never seen.
    bool Sees(const Mat4& model, const LocalBounds& bounds) const;

  private:
    Mat4 viewProjection_;
};

}  // namespace sup

/*
 * Grows a box around points and tests that box, moved into clip space, against the six sides of
 * the view volume.
 */
#include "engine/scenedraw/ViewFrustum.h"

#include <algorithm>

namespace sup {

void LocalBounds::Add(Vec3 p) {
    // The first point replaces the zeros, so points at 5 and 8 give a box from 5 to 8 rather than
    // from 0.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

bool ViewFrustum::Sees(const Mat4& model, const LocalBounds& bounds) const {
    if (bounds.empty) return false;
    const Mat4 toClip = viewProjection_ * model;
    // One bit per clip plane a corner is beyond; the box is out when all corners share a bit.
    unsigned outsideAll = 0x3F;
    // The bits of i pick the corner: 5 takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                          i & 4 ? bounds.max.z : bounds.min.z};
        float c[4];
        toClip.TransformHomogeneous(corner, c);
        unsigned outside = 0;
        // Comparing with w instead of dividing by it keeps the test valid for corners behind the
        // camera, where w is not positive.
        if (c[0] < -c[3]) outside |= 1;
        if (c[0] > c[3]) outside |= 2;
        if (c[1] < -c[3]) outside |= 4;
        if (c[1] > c[3]) outside |= 8;
        if (c[2] < -c[3]) outside |= 16;
        if (c[2] > c[3]) outside |= 32;
        outsideAll &= outside;
        if (outsideAll == 0) return true;
    }
    return outsideAll == 0;
}

}  // namespace sup

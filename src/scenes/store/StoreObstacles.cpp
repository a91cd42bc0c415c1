/*
 * Lists the layout's solid boxes, each named after its field, and tests points against turned
 * boxes. Both tests first bring the point into the box's own axes, then compare it with the half
 * sizes.
 */
#include "scenes/store/StoreObstacles.h"

#include <cmath>

namespace sup {

namespace {

// Undoes the box's yaw. For a box 4 by 1 turned 90 degrees, a point 1.5 along world z lands on the
// long local axis, and 1.5 < 2 puts it inside.
Vec3 LocalOffset(const LayoutBox& box, Vec3 p) {
    return Quat::AngleAxis(-box.yaw, Vec3::Up()) * (p - box.position);
}

std::string Item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace

bool FootprintContains(const LayoutBox& box, Vec3 p, float margin) {
    const Vec3 local = LocalOffset(box, p);
    // The comparison is strict: with no margin, a point exactly on the edge is outside.
    return std::fabs(local.x) < box.size.x * 0.5f + margin &&
           std::fabs(local.z) < box.size.z * 0.5f + margin;
}

bool BoxContains(const LayoutBox& box, Vec3 p, float margin) {
    const Vec3 local = LocalOffset(box, p);
    return FootprintContains(box, p, margin) && std::fabs(local.y) < box.size.y * 0.5f + margin;
}

std::vector<StoreObstacle> StoreObstacles(const StoreLayout& layout) {
    std::vector<StoreObstacle> out;
    for (std::size_t i = 0; i < layout.building.walls.size(); ++i)
        out.push_back({Item("building.walls", i), layout.building.walls[i]});
    for (std::size_t s = 0; s < layout.shelves.size(); ++s) {
        const std::string shelf = Item("shelves", s) + ".models";
        for (std::size_t m = 0; m < layout.shelves[s].models.size(); ++m)
            out.push_back({Item(shelf, m), layout.shelves[s].models[m].box});
    }
    out.push_back({"counter.body", layout.counter.body});
    out.push_back({"laptop.desk", layout.laptop.desk});
    out.push_back({"cartRow.footprint", layout.cartRow.footprint});
    const CleanerLayout& cleaner = layout.cleaner;
    LayoutBox figure;
    // The figure's point is at its base, while a box is placed by its centre, so it is raised by
    // half the height.
    figure.position = cleaner.figure.position + Vec3{0, cleaner.height * 0.5f, 0};
    figure.size = {cleaner.radius * 2, cleaner.height, cleaner.radius * 2};
    out.push_back({"cleaner.figure", figure});
    out.push_back({"cleaner.machine", cleaner.machine});
    return out;
}

}  // namespace sup

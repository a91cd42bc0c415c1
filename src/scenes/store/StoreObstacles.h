#pragma once
// The solid things standing on the store floor that walkers go round (walls, shelf models,
// the counter, the laptop desk, the parked carts, the cleaner and his machine), and the tests
// of whether a point lies inside a layout box.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

struct StoreObstacle {
    std::string name;  // the layout field it comes from: "shelves[3].models[1]"
    LayoutBox box;
};

std::vector<StoreObstacle> StoreObstacles(const StoreLayout& layout);

// Whether p lies inside the box grown by margin on every side (the box turns by its yaw).
bool BoxContains(const LayoutBox& box, Vec3 p, float margin = 0);
// The same, ignoring height: the box's footprint on the floor.
bool FootprintContains(const LayoutBox& box, Vec3 p, float margin = 0);

}  // namespace sup

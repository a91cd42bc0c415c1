#pragma once
// A small store built for the navigation tests and benchmarks: a 20 x 30 m floor behind walls
// with a door, four shelf rows, a counter and a turned display stand, plus the points customers
// walk to. The bigger variant is an open hall with a grid of pillars, for crowd growth.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"

namespace sup::test {

struct ObstacleBox {
    std::string name;
    Vec3 centre;
    Vec3 halfExtents;
    float rotationYDegrees = 0.0f;

    // Whether p (ignoring height) lies inside the box grown by margin on every side.
    bool ContainsXZ(Vec3 p, float margin) const;
};

struct NamedPoint {
    std::string name;
    Vec3 position;
};

struct TestStore {
    NavGeometry geometry;
    std::vector<ObstacleBox> obstacles;
    Vec3 spawn;
    Vec3 exit;
    Vec3 queue;
    std::vector<NamedPoint> shelfPoints;  // one beside each shelf row

    // Every point a customer walks to: the shelf points, the queue point and the exit.
    std::vector<NamedPoint> Destinations() const;
};

TestStore MakeTestStore();
// An open side x side metre hall with a pillar every 6 m.
TestStore MakeHall(float side);
NavBakeSettings StoreBakeSettings();

}  // namespace sup::test

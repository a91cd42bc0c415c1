#pragma once
// A route drawn for the level designer: spheres along the cubic Bezier curve of four control
// points, every 0.05 of the curve parameter, and the two handle lines. Nothing in play reads it;
// a scene view asks for the drawing and shows it.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class Rout : public Component {
  public:
    enum class GizmoColour { Default, Green };
    struct Sphere {
        Vec3 position;
        float radius = 0;
        GizmoColour colour = GizmoColour::Default;
    };
    struct Line {
        Vec3 from;
        Vec3 to;
    };
    struct Drawing {
        std::vector<Sphere> spheres;
        std::vector<Line> lines;
    };

    static constexpr float kStep = 0.05f;
    static constexpr int kSteps = 20;  // 0 to 1 in steps of kStep

    std::array<Ref<GameObject>, 4> controlPoints;
    Vec3 gizmosPositions;  // the last sphere drawn
    float gizmosRadius = 0.1f;
    bool changeColor = false;

    // Empty while a control point is missing.
    Drawing OnDrawGizmos();
};

}  // namespace sup

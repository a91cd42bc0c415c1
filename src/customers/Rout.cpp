/*
 * Samples the curve into 21 spheres and adds the handle lines, returning them as data for the
 * caller to draw.
 */
#include "customers/Rout.h"

#include "customers/CubicBezier.h"
#include "platform/core/Transform.h"

namespace sup {

Rout::Drawing Rout::OnDrawGizmos() {
    Drawing drawing;
    std::array<Vec3, 4> p;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // One missing point gives up before anything is added to the drawing.
        if (!controlPoints[i]) return drawing;
        p[i] = controlPoints[i]->transform().position();
    }
    GizmoColour colour = GizmoColour::Default;
    // Counted in whole steps so the last sphere sits exactly on the end point.
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) * kStep;
        gizmosPositions = step == kSteps ? p[3] : CubicBezier(p[0], p[1], p[2], p[3], t);
        drawing.spheres.push_back({gizmosPositions, gizmosRadius, colour});
        // Takes effect after the first sphere, so the start keeps the default colour.
        if (changeColor) colour = GizmoColour::Green;
    }
    drawing.lines.push_back({p[0], p[1]});
    drawing.lines.push_back({p[2], p[3]});
    return drawing;
}

}  // namespace sup

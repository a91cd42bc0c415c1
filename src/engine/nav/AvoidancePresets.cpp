#include "engine/nav/AvoidancePresets.h"

namespace sup::nav {
namespace {

struct Pattern {
    unsigned char divisions, rings, depth;
};

// Divisions per ring, rings, and refinement passes of the adaptive sampling pattern. Each step
// down costs about two thirds of the samples of the one above (High 45 a step, Good 30, Medium
// 11, Low 6). High refines a third time rather than adding a ring: in a full store a third ring
// cost a sixth of the whole tick and steered no better.
Pattern PatternFor(AvoidanceQuality quality) {
    switch (quality) {
        case AvoidanceQuality::Low:
            return {5, 1, 1};
        case AvoidanceQuality::Medium:
            return {5, 2, 1};
        case AvoidanceQuality::Good:
            return {7, 2, 2};
        case AvoidanceQuality::None:
        case AvoidanceQuality::High:
            break;
    }
    return {7, 2, 3};
}

}  // namespace

unsigned char AvoidanceSlot(AvoidanceQuality quality) {
    return static_cast<unsigned char>(static_cast<int>(quality) - 1);
}

dtObstacleAvoidanceParams AvoidancePreset(AvoidanceQuality quality, float predictionTime) {
    const Pattern pattern = PatternFor(quality);
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = predictionTime;
    p.gridSize = 33;
    p.adaptiveDivs = pattern.divisions;
    p.adaptiveRings = pattern.rings;
    p.adaptiveDepth = pattern.depth;
    return p;
}

}  // namespace sup::nav

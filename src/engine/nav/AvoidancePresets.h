#pragma once
// The obstacle-avoidance configurations behind the quality levels: finer levels sample more
// candidate velocities around the desired one. Quality None uses no configuration at all.

#include <DetourObstacleAvoidance.h>

#include "platform/nav/AvoidanceQuality.h"

namespace sup::nav {

// Crowd slot of a quality's configuration; Low is slot 0. Not defined for None.
unsigned char AvoidanceSlot(AvoidanceQuality quality);

// The configuration of a quality above None, looking predictionTime seconds ahead.
dtObstacleAvoidanceParams AvoidancePreset(AvoidanceQuality quality, float predictionTime);

inline constexpr AvoidanceQuality kAvoidanceQualitiesWithPreset[] = {
    AvoidanceQuality::Low, AvoidanceQuality::Medium, AvoidanceQuality::Good,
    AvoidanceQuality::High};

}  // namespace sup::nav

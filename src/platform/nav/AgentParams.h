#pragma once
// The settings of one walking agent: its body, how it moves and how close it stops.

#include "platform/nav/AvoidanceQuality.h"

namespace sup {

struct AgentParams {
    float radius = 0.35f;           // metres; at most 2
    float height = 1.8f;            // metres
    float speed = 1.5f;             // top speed, metres per second
    float acceleration = 8.0f;      // metres per second squared, also used to brake
    float angularSpeed = 360.0f;    // degrees per second the facing turns toward the velocity
    float stoppingDistance = 0.0f;  // brakes once the remaining path is this short
    AvoidanceQuality avoidanceQuality = AvoidanceQuality::High;
};

}  // namespace sup

/*
 * Validates agent settings field by field and returns a message for the first failure, or nothing
 * when all pass.
 */
#include "engine/nav/AgentParamsCheck.h"

#include <cmath>

namespace sup::nav {
namespace {

// The finite test also turns away infinity, which the comparison alone would let through.
bool NonNegative(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

}  // namespace

// A cast can put any integer in the enum, so the range is tested; this relies on None being the
// lowest value and High the highest.
bool IsKnownQuality(AvoidanceQuality quality) {
    const int value = static_cast<int>(quality);
    return value >= static_cast<int>(AvoidanceQuality::None) &&
           value <= static_cast<int>(AvoidanceQuality::High);
}

std::optional<std::string> FindAgentParamsProblem(const AgentParams& p) {
    if (!std::isfinite(p.radius) || p.radius <= 0.0f || p.radius > kMaxAgentRadius) {
        return "radius must lie in (0, 2]";
    }
    if (!std::isfinite(p.height) || p.height <= 0.0f) return "height must be greater than 0";
    if (!NonNegative(p.speed)) return "speed must be 0 or more";
    if (!NonNegative(p.acceleration)) return "acceleration must be 0 or more";
    if (!NonNegative(p.angularSpeed)) return "angularSpeed must be 0 or more";
    if (!NonNegative(p.stoppingDistance)) return "stoppingDistance must be 0 or more";
    if (!IsKnownQuality(p.avoidanceQuality)) return "avoidanceQuality must lie in 0..4";
    return std::nullopt;
}

}  // namespace sup::nav

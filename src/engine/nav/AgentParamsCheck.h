#pragma once
// Checks an agent's settings before it joins the crowd, naming the first bad field.

#include <optional>
#include <string>

#include "platform/nav/AgentParams.h"

namespace sup::nav {

inline constexpr float kMaxAgentRadius = 2.0f;

std::optional<std::string> FindAgentParamsProblem(const AgentParams& params);
bool IsKnownQuality(AvoidanceQuality quality);

}  // namespace sup::nav

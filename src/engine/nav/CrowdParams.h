#pragma once
// Turns an agent's settings and state into the crowd's parameters. A stopped or braking agent
// gets a top speed of 0: the crowd then slows it at its acceleration and keeps its path.

#include <DetourCrowd.h>

#include "engine/nav/NavAgent.h"

namespace sup::nav {

dtCrowdAgentParams MakeCrowdParams(const NavAgent& agent);

}  // namespace sup::nav

#pragma once
// Checks geometry and settings before baking, so bad input is refused with a message that names
// the problem instead of reaching Recast.

#include <optional>
#include <string>

#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"

namespace sup::nav {

// The first problem found, or nothing when the input can be baked.
std::optional<std::string> FindBakeInputProblem(const NavGeometry& geometry,
                                                const NavBakeSettings& settings);

}  // namespace sup::nav

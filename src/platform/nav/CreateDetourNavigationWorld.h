#pragma once
// Creates the navigation world built on Recast and Detour; the app picks it, the game sees only
// NavigationWorld. It holds up to 1024 enabled agents at a time.

#include <memory>

#include "platform/nav/NavigationWorld.h"

namespace sup {

std::unique_ptr<NavigationWorld> CreateDetourNavigationWorld();

}  // namespace sup

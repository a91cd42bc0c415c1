/*
 * Gives callers a new Detour world, with no mesh baked yet, behind the NavigationWorld interface.
 */
#include "platform/nav/CreateDetourNavigationWorld.h"

#include "engine/nav/DetourNavigationWorld.h"

namespace sup {

std::unique_ptr<NavigationWorld> CreateDetourNavigationWorld() {
    return std::make_unique<nav::DetourNavigationWorld>();
}

}  // namespace sup

#pragma once
// A handle to an agent living inside a NavigationWorld.

#include "platform/core/Handle.h"

namespace sup {

struct AgentTag;
using AgentId = Handle<AgentTag>;

}  // namespace sup

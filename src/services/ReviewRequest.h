#pragma once
// The review flow both review components follow: request a flow, and once it is answered on
// the main loop, launch it or log "Error".

#include "platform/core/Routine.h"

namespace sup {

class Component;
// Waits for the flow on the main loop.
Routine RequestAndLaunchReview(Component& owner);

}  // namespace sup

#pragma once
// Kept for the tracking-consent prompt of platforms that ask for one; this game asks nothing.

#include "platform/core/Component.h"

namespace sup {

class ATTAcess : public Component {};
class AppTrackingTransparencyExample : public Component {};

}  // namespace sup

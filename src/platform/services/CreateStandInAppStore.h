#pragma once
// The desktop stand-in of the app catalogue: the controls' `installedApps` are the installed
// packages, and an opened details page is only recorded.

#include <memory>

#include "platform/services/AppStore.h"

namespace sup {

struct StandInControls;

std::unique_ptr<AppStore> CreateStandInAppStore(const StandInControls& controls);

}  // namespace sup

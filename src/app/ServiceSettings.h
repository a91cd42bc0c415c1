#pragma once
// The settings file's service sections: "ads" (the ad manager's ids, keyword and test flags)
// and "sdk" (the stand-ins' starting controls, as the `sdk` command takes them).

#include <string>

#include "content/AdServiceSettings.h"
#include "platform/services/StandInControls.h"
#include "platform/storage/Json.h"

namespace sup {

// False, with the reason in error, when a section or one of its fields is not valid; nothing is
// changed then.
bool ApplyServiceSettings(const Json& settings, AdServiceSettings& ads, StandInControls& standIns,
                          std::string& error);

}  // namespace sup

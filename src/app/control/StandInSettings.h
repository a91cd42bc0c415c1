#pragma once
// The stand-in controls as the `sdk` command and the settings file's "sdk" object give them:
// read all or nothing (a bad field throws CommandError and changes none), and described back.

#include "app/control/WireJson.h"
#include "platform/services/StandInControls.h"

namespace sup {

// The fields of `fields` applied over `from`; "cmd" and the names in `actions` are skipped.
StandInControls ReadStandInControls(const WireJson& fields, StandInControls from,
                                    std::initializer_list<const char*> actions = {});
WireJson DescribeStandInControls(const StandInControls& controls);

}  // namespace sup

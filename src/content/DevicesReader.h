#pragma once
// Reads and checks data/devices.json: the device profiles (at least 12, with the aspect-ratio
// fallbacks 2, 3 and 11 in their places), the known screens' fields of view and the reference
// resolution.

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "content/DeviceProfiles.h"

namespace sup {

DeviceProfiles ReadDevices(const Json& root, ContentReader& in);

}  // namespace sup

#pragma once
// The web service addresses of the --settings file: `URL_Android`, `URL_IOS` and
// `countryLookupUrl`, each a string (docs/automation.md).

#include <string>

#include "content/WebServiceSettings.h"
#include "platform/storage/Json.h"

namespace sup {

// The top-level keys a settings file may hold.
bool IsKnownSettingsKey(const std::string& key);

// Reads the addresses present in `settings` into `web`; false with the key named in `error` when
// a key is unknown or a value is not a string (then `web` is left as it was).
bool ReadWebSettings(const Json& settings, WebServiceSettings& web, std::string& error);

}  // namespace sup

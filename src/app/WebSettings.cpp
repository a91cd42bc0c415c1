/*
 * Reads service addresses out of a parsed settings object, all or nothing: each key is checked
 * against the known list, strings are written into a working copy, and that copy replaces the
 * caller's settings once every field has passed.
 */
#include "app/WebSettings.h"

#include <utility>

namespace sup {

bool IsKnownSettingsKey(const std::string& key) {
    for (const char* known : {"ads", "sdk", "URL_Android", "URL_IOS", "countryLookupUrl"})
        if (key == known) return true;
    return false;
}

bool ReadWebSettings(const Json& settings, WebServiceSettings& web, std::string& error) {
    const Json::Object* fields = settings.AsObject();
    if (!fields) {
        error = "the settings must be one JSON object";
        return false;
    }
    WebServiceSettings next = web;
    const std::pair<const char*, std::string*> addresses[] = {
        {"URL_Android", &next.URL_Android},
        {"URL_IOS", &next.URL_IOS},
        {"countryLookupUrl", &next.countryLookupUrl}};
    for (const auto& [key, value] : *fields) {
        if (!IsKnownSettingsKey(key)) {
            error = "unknown setting \"" + key + "\"";
            return false;
        }
        // A known key with no row in the table, such as ads or sdk, matches nothing here and is
        // accepted whatever type its value has.
        for (const auto& [name, target] : addresses) {
            if (key != name) continue;
            const std::string* text = value.AsString();
            if (!text) {
                error = "\"" + key + "\" must be a string";
                return false;
            }
            *target = *text;
        }
    }
    web = std::move(next);
    return true;
}

}  // namespace sup

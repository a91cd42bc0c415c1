/*
 * Reads a JSON object of service settings into a StandInControls value and describes such a value
 * as JSON again. The reader works on its own copy, passes each field to the check for its kind and
 * returns the copy only when every field has passed, so a throw leaves the caller's controls as
 * they were. Both directions use the same keys, so a new setting needs a branch in the reader and
 * an entry in the description.
 */
#include "app/control/StandInSettings.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"

namespace sup {

namespace {

constexpr control::Range kServiceSeconds{0, 600, "seconds"};

bool RequireBool(const WireJson& v, const std::string& key) {
    if (!v.is_boolean()) throw CommandError("\"" + key + "\" must be true or false");
    return v.get<bool>();
}

// Builds the list of choices while it compares, so the message is complete when nothing matches. A
// value that is not a string matches nothing and ends in the same error.
std::string RequireOneOf(const WireJson& v, const std::string& key, std::initializer_list<const char*> allowed) {
    std::string list;
    for (const char* a : allowed) {
        if (v.is_string() && v.get<std::string>() == a) return a;
        list += std::string(list.empty() ? "" : ", ") + "\"" + a + "\"";
    }
    throw CommandError("\"" + key + "\" must be one of " + list);
}

constexpr std::size_t kMostInstalledApps = 1000;

std::vector<std::string> RequireStrings(const WireJson& v, const std::string& key) {
    const std::string what = "\"" + key + "\" must be an array of at most " +
                             std::to_string(kMostInstalledApps) + " strings";
    // The size is tested before any item is copied, so an oversized array costs nothing more than
    // this check.
    if (!v.is_array() || v.size() > kMostInstalledApps) throw CommandError(what);
    std::vector<std::string> out;
    for (const WireJson& item : v) {
        if (!item.is_string()) throw CommandError(what);
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

StandInControls ReadStandInControls(const WireJson& fields, StandInControls next,
                                    std::initializer_list<const char*> actions) {
    if (!fields.is_object()) throw CommandError("the stand-in settings must be an object");
    for (auto& [key, value] : fields.items()) {
        // Skipped names are passed over whatever they hold; checking their values is up to the
        // caller.
        if (key == "cmd" || std::find(actions.begin(), actions.end(), key) != actions.end()) continue;
        if (key == "networkReachable") {
            next.networkReachable = RequireBool(value, key);
        } else if (key == "adFill") {
            next.adFill = RequireBool(value, key);
        } else if (key == "adLoadLatency") {
            // The key has no unit in its name, but the number is in seconds and is checked against
            // 0 to 600.
            next.adLoadLatencySeconds = static_cast<float>(control::CheckNumber(value, key, kServiceSeconds));
        } else if (key == "rewardSeconds") {
            next.rewardSeconds = static_cast<float>(control::CheckNumber(value, key, kServiceSeconds));
        } else if (key == "consentStatus") {
            next.consentStatus = RequireOneOf(value, key, {"Unknown", "Required", "NotRequired", "Obtained"});
        } else if (key == "analyticsDependencyStatus") {
            next.analyticsDependencyStatus = RequireOneOf(value, key, {"Available", "Unavailable"});
        } else if (key == "installedApps") {
            next.installedApps = RequireStrings(value, key);
        } else {
            // An unknown key fails the whole request, so a misspelt setting cannot look as if it
            // had been applied.
            throw CommandError("unknown service setting \"" + control::Quote(key) + "\"");
        }
    }
    return next;
}

WireJson DescribeStandInControls(const StandInControls& controls) {
    return {{"networkReachable", controls.networkReachable},
            {"adFill", controls.adFill},
            {"adLoadLatency", controls.adLoadLatencySeconds},
            {"rewardSeconds", controls.rewardSeconds},
            {"consentStatus", controls.consentStatus},
            {"analyticsDependencyStatus", controls.analyticsDependencyStatus},
            {"installedApps", controls.installedApps}};
}

}  // namespace sup

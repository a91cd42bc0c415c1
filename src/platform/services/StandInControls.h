#pragma once
// How the desktop stand-ins of the outside services behave, steered by tests and the automation
// protocol: whether the network is reachable, whether ads fill and how long they take to load,
// how long a rewarded ad plays before its reward, the consent answer and the analytics
// dependency check, and the apps installed on the device.

#include <string>
#include <vector>

namespace sup {

struct StandInControls {
    bool networkReachable = true;
    bool adFill = true;              // an ad request finds an ad
    float adLoadLatencySeconds = 1;  // from request to loaded or failed
    float rewardSeconds = 5;         // a rewarded ad shown this long grants its reward
    std::string consentStatus = "Obtained";  // "Unknown", "Required", "NotRequired", "Obtained"
    std::string analyticsDependencyStatus = "Available";  // or "Unavailable"
    std::vector<std::string> installedApps;  // package ids the package manager finds
};

}  // namespace sup

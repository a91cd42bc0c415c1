#pragma once
// How the desktop stand-ins of the outside services behave, steered by tests and the automation
// protocol: whether the network is reachable, whether ads fill and how long they take to load,
// how long a rewarded ad plays before its reward, the consent answer and the analytics
// dependency check.

#include <string>

namespace sup {

struct StandInControls {
    bool networkReachable = true;
    bool adFill = true;              // an ad request finds an ad
    float adLoadLatencySeconds = 1;  // from request to loaded or failed
    float rewardSeconds = 5;         // a rewarded ad shown this long grants its reward
    std::string consentStatus = "Obtained";  // "Unknown", "Required", "NotRequired", "Obtained"
    std::string analyticsDependencyStatus = "Available";  // or "Unavailable"
};

}  // namespace sup

#pragma once
// The country lookup: asks the lookup service for the player's country, sorts it into one of
// four market tiers and reports it as two analytics events, logged straight to the SDK.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace sup {

class HttpRequest;

struct Country {
    std::string country;
    int tierNum = 0;
};

class Locating : public Component {
  public:
    static constexpr const char* kFirstTimeCountryGet = "FirstTimeCountryGet";
    static constexpr float kLookupLimitSeconds = 10;

    // Lookup retries made in this run; never reset, so a run retries at most twice in all.
    static inline int count = 0;

    // The lookup service's address from the settings; empty leaves the lookup unused.
    std::string lookupAddress;
    std::string _country;
    Country lastAnswer;

    // Starts a lookup now, whatever the stored flag says.
    void GetCountryData();
    // The address the lookup asks: the service's address with "/json/?fields=country".
    std::string LookupUrl() const;

    void Start() override;

  private:
    Routine DetectCountry();
    void ReportCountry(const std::string& name);
};

}  // namespace sup

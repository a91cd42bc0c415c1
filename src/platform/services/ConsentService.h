#pragma once
// The ads service's consent service: the consent information (updated from a request), the
// consent form shown when required, and the privacy options form. Callbacks follow the rule of
// MobileAds.h: they may come on another thread.

#include <string>
#include <vector>

#include "platform/services/MobileAds.h"

namespace sup {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
inline const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    struct DebugSettings {
        bool debugGeographyDisabled = true;
        std::vector<std::string> testDeviceHashedIds;
    } debugSettings;
};

class ConsentService {
  public:
    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequestParameters& request, AdErrorCallback onUpdated) = 0;
    // Safe from any thread.
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void LoadAndShowConsentFormIfRequired(AdErrorCallback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(AdErrorCallback onDismissed) = 0;
    // Forgets the stored consent: the next update asks again.
    virtual void Reset() = 0;
};

}  // namespace sup

#pragma once
// The consent wrapper: asks the ads service's consent service for the player's consent (and
// shows its form when required), the privacy options form and a reset. Kept across scene
// loads; its completions run on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/MobileAds.h"
#include "services/MainThreadLink.h"

namespace sup {

class ConsentService;

class GoogleMobileAdsConsentController : public Component {
  public:
    static inline Ref<GoogleMobileAdsConsentController> Instance;

    // Gets an error message, or nothing when the step ended without one.
    using Completion = std::function<void(std::optional<std::string> error)>;

    // The consent status is Obtained or NotRequired.
    bool CanRequestAds() const;
    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();

    void Awake() override;

  private:
    ConsentService* Consent() const;
    // A completion for the consent service: it comes back on the main thread.
    std::function<void(std::optional<AdError>)> OnMainThread(
        std::function<void(GoogleMobileAdsConsentController&, std::optional<std::string>)> step);
    void AfterUpdate(std::optional<std::string> error, const Completion& onComplete);

    std::shared_ptr<const MainThreadLink<GoogleMobileAdsConsentController>> link_;
};

}  // namespace sup

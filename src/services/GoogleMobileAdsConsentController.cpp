/*
 * Runs the player's consent steps against the ads service's consent service and reports each
 * outcome to a completion. GatherConsent first updates the consent information, then AfterUpdate
 * decides whether a form is still needed. Answers from the service pass through OnMainThread,
 * which moves them to the main thread and reduces an error to its message. The service is looked
 * up afresh for each step, and when there is none the caller is told at once, before the method
 * returns. A completion may be empty, so it is tested before each call.
 */
#include "services/GoogleMobileAdsConsentController.h"

#include "common/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/ConsentService.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

void GoogleMobileAdsConsentController::Awake() {
    // An instance that does not get the claim stops here, so it is neither kept across scenes nor
    // given a link.
    if (!ClaimInstance(Instance, *this)) return;
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
    link_ = std::make_shared<const MainThreadLink<GoogleMobileAdsConsentController>>(world().dispatcher(), *this);
}

ConsentService* GoogleMobileAdsConsentController::Consent() const {
    MobileAds* ads = world().services().ads;
    return ads ? &ads->consent() : nullptr;
}

// A missing service or another status means no. A completion without an error only says that the
// steps ended, so callers should ask this before they request ads.
bool GoogleMobileAdsConsentController::CanRequestAds() const {
    const ConsentService* consent = Consent();
    if (!consent) return false;
    const ConsentStatus status = consent->Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

std::function<void(std::optional<AdError>)> GoogleMobileAdsConsentController::OnMainThread(
    std::function<void(GoogleMobileAdsConsentController&, std::optional<std::string>)> step) {
    // Makes the link when Awake has not done so, since the callback below needs one.
    if (!link_) link_ = std::make_shared<const MainThreadLink<GoogleMobileAdsConsentController>>(world().dispatcher(), *this);
    // Runs on the service's thread, so it only copies the message out; `step` itself runs from the
    // posted task.
    return [link = link_, step = std::move(step)](std::optional<AdError> error) {
        std::optional<std::string> message;
        if (error) message = error->message;
        link->Post([step, message](GoogleMobileAdsConsentController& self) { step(self, message); });
    };
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    ConsentService* consent = Consent();
    if (!consent) {
        if (onComplete) onComplete(std::string("The consent service is not available."));
        return;
    }
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.debugGeographyDisabled = true;
    request.debugSettings.testDeviceHashedIds = BrenlaxAdManage::TestDeviceIds;
    consent->Update(request, OnMainThread([onComplete](GoogleMobileAdsConsentController& self,
                                                       std::optional<std::string> error) {
        self.AfterUpdate(std::move(error), onComplete);
    }));
}

void GoogleMobileAdsConsentController::AfterUpdate(std::optional<std::string> error, const Completion& onComplete) {
    if (error) {
        if (onComplete) onComplete(std::move(error));
        return;
    }
    // The status is read again because the update may have changed it. When ads are already
    // allowed the form is skipped and the completion gets no error.
    if (CanRequestAds()) {
        if (onComplete) onComplete(std::nullopt);
        return;
    }
    // Looked up again rather than carried over from GatherConsent, because this runs in a later
    // task and the service may be gone.
    ConsentService* consent = Consent();
    if (!consent) {
        if (onComplete) onComplete(std::string("The consent service is not available."));
        return;
    }
    consent->LoadAndShowConsentFormIfRequired(
        OnMainThread([onComplete](GoogleMobileAdsConsentController&, std::optional<std::string> formError) {
            if (onComplete) onComplete(std::move(formError));
        }));
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    ConsentService* consent = Consent();
    if (!consent) {
        if (onComplete) onComplete(std::string("The consent service is not available."));
        return;
    }
    consent->ShowPrivacyOptionsForm(
        OnMainThread([onComplete](GoogleMobileAdsConsentController&, std::optional<std::string> error) {
            if (onComplete) onComplete(std::move(error));
        }));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    if (ConsentService* consent = Consent()) consent->Reset();
}

}  // namespace sup

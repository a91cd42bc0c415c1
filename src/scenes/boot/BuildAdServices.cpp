/*
 * Makes the consent wrapper, the ad manager and the pacing handler, each on its own object, and
 * joins them. The manager gets its settings and the consent wrapper, and the handler gets its
 * pacing values before it is connected to the manager's event lists.
 */
#include "scenes/boot/BuildAdServices.h"

#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "services/AdsRespnseHandle.h"
#include "services/BrenlaxAdManage.h"
#include "services/GoogleMobileAdsConsentController.h"

namespace sup {

void BuildAdServices(World& world, const GameContent& content) {
    GoogleMobileAdsConsentController& consent =
        world.CreateObject("GoogleMobileAdsConsentController").AddComponent<GoogleMobileAdsConsentController>();

    BrenlaxAdManage& manager = world.CreateObject("BrenlaxAdManage").AddComponent<BrenlaxAdManage>();
    manager.ApplySettings(content.adService);
    manager._consentController = consent;

    AdsRespnseHandle& handle = world.CreateObject("AdsRespnseHandle").AddComponent<AdsRespnseHandle>();
    handle.isTimeBaseAd = content.adPacing.isTimeBaseAd;
    handle.timeForAd = content.adPacing.timeForAd;
    handle.durrantionOfLoadAd = content.adPacing.durrantionOfLoadAd;
    // BuildLoadingScene calls this inside its batch, before the manager's creation step, so events
    // must already be set by then.
    handle.ConnectTo(*manager.events);
}

}  // namespace sup

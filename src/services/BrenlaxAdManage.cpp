/*
 * Brings the ads service up in stages: network, consent, initialisation, then the first loads.
 * Start either goes straight to consent or leaves a routine waiting for the network, which resumes
 * at the same point. The service answers through callbacks that post to the main thread over
 * link_, so Awake must have created the link before InitAdManager copies it. A separate routine
 * keeps asking for an interstitial for a limited number of rounds.
 */
#include "services/BrenlaxAdManage.h"

#include "common/Singleton.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "services/GoogleMobileAdsConsentController.h"

namespace sup {

// A duplicate leaves without a link, which is why Start checks the instance again before it does
// anything.
void BrenlaxAdManage::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
    link_ = std::make_shared<const Link>(world().dispatcher(), *this);
}

// TestDeviceIds is static, so this replaces the list for the whole class, while the other values
// belong to this component.
void BrenlaxAdManage::ApplySettings(const AdServiceSettings& settings) {
    androidInterstitialAdId = settings.androidInterstitialAdId;
    iosInterstitialAdId = settings.iosInterstitialAdId;
    androidRewardAdId = settings.androidRewardAdId;
    iosRewardedAdId = settings.iosRewardedAdId;
    bannerAdId = settings.bannerAdId;
    rewardedInterstitialAdId = settings.rewardedInterstitialAdId;
    appOpenAdId = settings.appOpenAdId;
    requestKeyword = settings.requestKeyword;
    TestDeviceIds = {kSimulatorTestDevice, settings.testDeviceHashedId};
    isTesing = settings.isTesing;
    dontshowAdInTesting = settings.dontshowAdInTesting;
}

MobileAds* BrenlaxAdManage::Sdk() const { return world().services().ads; }

// An assigned controller wins over the shared instance. The result may be null, and callers check
// for that.
GoogleMobileAdsConsentController* BrenlaxAdManage::Consent() const {
    if (_consentController) return _consentController.get();
    return GoogleMobileAdsConsentController::Instance.get();
}

// A missing device service counts as no network, which sends Start into the wait.
bool BrenlaxAdManage::CheckInternetConnection() const {
    const DeviceInfo* device = world().services().device;
    return device && device->networkReachable;
}

void BrenlaxAdManage::Start() {
    if (Instance.get() != this) return;
    if (!CheckInternetConnection()) {
        log::Error("Error. Check internet connection!");
        isAdManagerInit = false;
        isInternetAvailable = false;
        StartNetworkWait();
        return;
    }
    InitializeConsentBasedAds();
}

// With consent already known the service starts at once, and again once the consent step ends.
void BrenlaxAdManage::InitializeConsentBasedAds() {
    if (GoogleMobileAdsConsentController* consent = Consent(); consent && consent->CanRequestAds()) InitAdManager();
    InitializeGoogleMobileAdsConsent();
}

void BrenlaxAdManage::InitializeGoogleMobileAdsConsent() {
    GoogleMobileAdsConsentController* consent = Consent();
    if (!consent) return;
    // Consent may be answered long after this call, so the callback holds a Ref and checks it,
    // where a raw this could dangle.
    const Ref<BrenlaxAdManage> self(*this);
    consent->GatherConsent([self](std::optional<std::string> error) {
        BrenlaxAdManage* manager = self.get();
        if (!manager) return;
        // An error is logged and stored but does not end the start-up: CanRequestAds still
        // decides.
        if (error) {
            log::Error("Failed to gather consent with error: " + *error);
            if (Preferences* preferences = manager->world().services().preferences) preferences->SetInt("Consent", 0);
        }
        GoogleMobileAdsConsentController* controller = manager->Consent();
        if (controller && controller->CanRequestAds()) manager->InitAdManager();
    });
}

// Can run twice in one start-up, before and after the consent step. The request configuration is
// set before Initialize so that it already holds for the first ad requests.
void BrenlaxAdManage::InitAdManager() {
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    sdk->SetiOSAppPauseOnBackground(true);
    RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    configuration.testDeviceIds = {kSimulatorTestDevice};
    sdk->SetRequestConfiguration(configuration);
    // The callback captures the link by value and only posts, so neither the calling thread nor
    // the component's lifetime matters to it.
    sdk->Initialize([link = link_](const InitializationStatus&) {
        link->Post([](BrenlaxAdManage& manager) { manager.AfterInitComplete(); });
    });
    sdk->SubscribeAppStateChanged([link = link_](AppState state) {
        link->Post([state](BrenlaxAdManage& manager) {
            if (state == AppState::Foreground) manager.ShowAppOpenAd();
        });
    });
    StartInterstitialLoadCheck();
}

// The status is not looked at: completion alone marks the manager as initialised.
void BrenlaxAdManage::HandleInitCompleteAction(const InitializationStatus& /*status*/) {
    link_->Post([](BrenlaxAdManage& manager) { manager.AfterInitComplete(); });
}

void BrenlaxAdManage::OnAppStateChanged(AppState state) {
    link_->Post([state](BrenlaxAdManage& manager) {
        if (state == AppState::Foreground) manager.ShowAppOpenAd();
    });
}

// Repeated calls are harmless to loaded ads, because ReloadMissingAds requests only what is
// absent.
void BrenlaxAdManage::AfterInitComplete() {
    isAdManagerInit = true;
    isInternetAvailable = true;
    ReloadMissingAds();
}

// Covers the interstitial and the rewarded ad; the other formats are not requested here.
void BrenlaxAdManage::ReloadMissingAds() {
    if (!isAdmobInterstitialAdAvailable()) RequestAndLoadInterstitialAd();
    if (!RewardAdsLoadedStatus()) RequestAndLoadRewardedAd();
}

void BrenlaxAdManage::StartNetworkWait() { StartRoutine(WaitForInternetConnection()); }

// One wait at a time: a second start ends at once and leaves the work to the running one.
Routine BrenlaxAdManage::WaitForInternetConnection() {
    if (isInternetCheckingStart) co_return;
    // Set before the wait, so that a second start during it sees the flag and ends.
    isInternetCheckingStart = true;
    co_await WaitUntil{[this] { return CheckInternetConnection(); }};
    // If the service was already up, only the ads are missing; otherwise the start-up that Start
    // broke off is taken up at the consent step.
    if (isAdManagerInit)
        ReloadMissingAds();
    else
        InitializeConsentBasedAds();
    isInternetCheckingStart = false;
}

// Stopping the old routine first keeps a single check running even when InitAdManager runs twice.
// The round counter carries over.
void BrenlaxAdManage::StartInterstitialLoadCheck() {
    StopRoutine(CheckInterstitialLoadRequestRoutine);
    CheckInterstitialLoadRequestRoutine = StartRoutine(CheckInterstitialAdAdfterLoadLoadRequest());
}

// Rounds 10 s apart until an interstitial is ready. The round counter is never reset, so once
// it has passed five every later check makes one request, if needed, and ends.
Routine BrenlaxAdManage::CheckInterstitialAdAdfterLoadLoadRequest() {
    for (;;) {
        // If nothing ever loads, counts 0 to 5 each make a request and wait 10 s; at count 6 the
        // seventh request is made and the routine ends, 60 s after it began.
        const bool lastRound = interstitiaAdlRequestCount > kLoadCheckRounds;
        if (!isAdmobInterstitialAdAvailable()) RequestAndLoadInterstitialAd();
        if (lastRound) co_return;
        co_await WaitSeconds(kLoadCheckRoundSeconds);
        ++interstitiaAdlRequestCount;
        // Looks again after the wait, so an ad that arrived meanwhile ends the check without
        // another round.
        if (isAdmobInterstitialAdAvailable()) co_return;
    }
}

}  // namespace sup

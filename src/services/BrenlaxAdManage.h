#pragma once
// The one component that talks to the ads service: gathers consent, initialises the service,
// keeps one loaded ad of each full-screen format, shows them when the game asks (interstitials
// at most once per 100 s of the pacing clock), waits for the network when it is missing, and
// raises its event lists for the pacing and reward handler. Created in the loading scene and
// kept across scene loads. Bodies: BrenlaxAdManage (start-up, consent, waits),
// BrenlaxAdManageLoad (loading), BrenlaxAdManageShow (showing).

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/AdServiceSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/services/MobileAds.h"
#include "screens/InterstitialAds.h"
#include "screens/RewardedAds.h"
#include "services/AdEventList.h"
#include "services/MainThreadLink.h"

namespace sup {

class GoogleMobileAdsConsentController;

class BrenlaxAdManage : public Component, public InterstitialAds, public RewardedAds {
  public:
    using Clock = std::chrono::system_clock;  // the local clock the app-open expiry is read on

    static inline Ref<BrenlaxAdManage> Instance;
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    static constexpr float kMinimumInterstitialSeconds = 100;
    static constexpr float kLoadCheckRoundSeconds = 10;
    static constexpr int kLoadCheckRounds = 5;  // past this count a check makes one round
    static constexpr const char* kSimulatorTestDevice = "SIMULATOR";

    Clock::time_point appOpenExpireTime{};
    std::shared_ptr<FullScreenAd> appOpenAd;
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
    float deltaTime = 0;
    bool isShowingAppOpenAd = false;
    // OnAdLoadedEvent ... OnRewardedAdLoad; shared with the callbacks that raise them.
    const std::shared_ptr<BrenlaxAdEvents> events = std::make_shared<BrenlaxAdEvents>();
    bool isAdManagerInit = false;
    bool isInternetAvailable = false;
    std::string androidInterstitialAdId = ad_test_ids::kInterstitial;
    std::string iosInterstitialAdId = ad_test_ids::kIosInterstitial;
    std::string androidRewardAdId = ad_test_ids::kRewarded;
    std::string iosRewardedAdId = ad_test_ids::kIosRewarded;
    bool isTesing = false;
    Ref<GoogleMobileAdsConsentController> _consentController;
    static inline std::vector<std::string> TestDeviceIds{kSimulatorTestDevice,
                                                         AdServiceSettings{}.testDeviceHashedId};
    bool isInternetCheckingStart = false;
    int loadCount = 0;
    int showCount = 0;
    int interstitiaAdlRequestCount = 0;
    RoutineHandle CheckInterstitialLoadRequestRoutine;
    bool dontshowAdInTesting = false;
    // The fixed ids of the other formats, and the request's keyword.
    std::string bannerAdId = ad_test_ids::kBanner;
    std::string rewardedInterstitialAdId = ad_test_ids::kRewardedInterstitial;
    std::string appOpenAdId = ad_test_ids::kAppOpen;
    std::string requestKeyword = AdServiceSettings{}.requestKeyword;
    // The local clock; tests move it.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    // Takes the ids, keyword and flags of the settings.
    void ApplySettings(const AdServiceSettings& settings);

    bool CheckInternetConnection() const;
    void InitializeConsentBasedAds();
    void InitializeGoogleMobileAdsConsent();
    void InitAdManager();
    // Safe from any thread: hands its work to the main thread.
    void HandleInitCompleteAction(const InitializationStatus& status);
    AdRequest CreateAdRequest() const;

    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    bool isAdmobInterstitialAdAvailable() const;
    void ShowInterstitialAd() override;
    void ShowIntruptiveInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd() override;
    bool RewardAdsLoadedStatus() const override;
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    bool IsAppOpenAdAvailable() const;
    // Safe from any thread: hands its work to the main thread.
    void OnAppStateChanged(AppState state);
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    void OpenAdInspector();

    Routine WaitForInternetConnection();
    // Stops the running interstitial load check, if any, and begins a fresh one.
    void StartInterstitialLoadCheck();
    Routine CheckInterstitialAdAdfterLoadLoadRequest();

    void Awake() override;
    void Start() override;

  private:
    using Link = MainThreadLink<BrenlaxAdManage>;

    MobileAds* Sdk() const;
    GoogleMobileAdsConsentController* Consent() const;
    void AfterInitComplete();
    void StartNetworkWait();
    void ReloadMissingAds();
    // Handlers of a loaded full-screen ad: opened raises OnAdOpeningEvent, closed raises the
    // given list, the rest are logged under the format's name.
    FullScreenAdEvents HandlersFor(const std::string& name, AdEventList BrenlaxAdEvents::*closed,
                                   const std::string& paidText) const;
    void LoadInto(std::shared_ptr<FullScreenAd> BrenlaxAdManage::*slot, AdFormat format, const std::string& adUnitId,
                  const std::string& name, AdEventList BrenlaxAdEvents::*closed,
                  void (*stored)(BrenlaxAdManage&) = nullptr);
    static void DestroyAd(std::shared_ptr<FullScreenAd>& ad);

    std::shared_ptr<const Link> link_;
};

// "{0} (currency: {1}, value: {2}" filled with the format's text, the currency and the micros.
std::string PaidEventText(const std::string& formatText, const AdValue& value);

}  // namespace sup

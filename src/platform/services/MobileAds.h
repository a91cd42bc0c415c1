#pragma once
// The mobile ads service as the game sees it: initialisation, the request configuration, ad
// loading by format, loaded full-screen ads and banners, the app-state notifier, the ad
// inspector, and its consent service (ConsentService.h).
//
// Every callback given here may be called on a thread of the service, not the game's main
// thread, at any time after the call that registered it: a callback may only set flags or post
// its work to the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sup {

class ConsentService;

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
        case AdFormat::AppOpen: return "AppOpen";
    }
    return "Banner";
}

enum class AppState { Foreground, Background };
enum class TagForChildDirectedTreatment { Unspecified, False, True };
enum class ScreenOrientation { Portrait, Landscape };
enum class AdPosition { Top, Bottom, Center };

struct AdError {
    int code = 0;
    std::string message;
};

// What a paid event reports: the currency and the value in micro-units.
struct AdValue {
    std::string currencyCode;
    std::int64_t valueMicros = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// The adapters' states after initialisation, by adapter name.
struct InitializationStatus {
    std::vector<std::string> readyAdapters;
};

// What a loaded ad tells about its full-screen content; any may be empty.
struct FullScreenAdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

// An interstitial, rewarded, rewarded interstitial or app-open ad once loaded.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Replaces the events; events of a show already under way go to the new ones.
    virtual void SetEvents(FullScreenAdEvents events) = 0;
    // Shows the full-screen content. A rewarded format calls onReward when the reward is
    // earned, before its closed event; other formats never call it.
    virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    FullScreenAdEvents content;  // opened, closed, impression, clicked, paid
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void SetEvents(BannerEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

// Called with the ad, or with no ad and the error (or neither, when there was no ad to give).
using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
using AdErrorCallback = std::function<void(std::optional<AdError> error)>;

class MobileAds {
  public:
    virtual ~MobileAds() = default;

    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Every handler subscribed is called on every change of the app's state.
    virtual void SubscribeAppStateChanged(std::function<void(AppState)> handler) = 0;

    // Loads one ad of a full-screen format (not Banner).
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      ScreenOrientation orientation, AdLoadCallback onLoaded) = 0;
    // A standard-size banner at the position; it loads when asked to.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdPosition position) = 0;

    // Opens the inspector of the ad units; onClosed gets the error when it could not open.
    virtual void OpenAdInspector(AdErrorCallback onClosed) = 0;

    virtual ConsentService& consent() = 0;
};

}  // namespace sup

// Loading each format. A load replaces the previous ad of its format (the rewarded
// interstitial's is kept until the new one arrives); the ad is stored and its handlers attached
// on the main thread, whatever thread the service answers on.

#include <utility>

#include "platform/core/Log.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

namespace {

// Without an error the result is an empty string. LoadInto calls it only when there is an error,
// so that a null ad without one gets its own message.
std::string Describe(const std::optional<AdError>& error) {
    return error ? error->message + " (code " + std::to_string(error->code) + ")" : std::string();
}

}  // namespace

std::string PaidEventText(const std::string& formatText, const AdValue& value) {
    return formatText + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
}

AdRequest BrenlaxAdManage::CreateAdRequest() const { return AdRequest{{requestKeyword}}; }

// Builds the log and event callbacks shared by the full-screen formats and the banner. `closed` is
// a pointer to member, so the caller picks which list of BrenlaxAdEvents is raised on closing: the
// interstitial has its own, the others pass OnAdClosedEvent.
FullScreenAdEvents BrenlaxAdManage::HandlersFor(const std::string& name, AdEventList BrenlaxAdEvents::*closed,
                                                const std::string& paidText) const {
    FullScreenAdEvents handlers;
    // The callbacks capture shared pointers and copied strings, never `this`. The event lists and
    // the link therefore stay alive as long as an ad holds its handlers, even if the manager goes
    // first.
    const std::shared_ptr<const Link> link = link_;
    const std::shared_ptr<BrenlaxAdEvents> lists = events;
    handlers.opened = [link, lists, name] {
        lists->OnAdOpeningEvent.Invoke();
        link->Log(LogLevel::Info, name + " ad full screen content opened.");
    };
    handlers.closed = [link, lists, closed, name] {
        ((*lists).*closed).Invoke();
        link->Log(LogLevel::Info, name + " ad full screen content closed.");
    };
    handlers.impression = [link, name] { link->Log(LogLevel::Info, name + " ad recorded an impression."); };
    handlers.clicked = [link, name] { link->Log(LogLevel::Info, name + " ad was clicked."); };
    handlers.failedToShow = [link, name](const AdError& error) {
        link->Log(LogLevel::Error, name + " ad failed to show with error: " + error.message);
    };
    handlers.paid = [link, paidText](const AdValue& value) { link->Log(LogLevel::Info, PaidEventText(paidText, value)); };
    return handlers;
}

// Asks for one ad of a full-screen format; on the main thread the answer is stored in `slot`
// with its handlers attached (and `stored` run), or its failure logged.
void BrenlaxAdManage::LoadInto(std::shared_ptr<FullScreenAd> BrenlaxAdManage::*slot, AdFormat format,
                               const std::string& adUnitId, const std::string& name,
                               AdEventList BrenlaxAdEvents::*closed, void (*stored)(BrenlaxAdManage&)) {
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    // The answer may come on another thread, so this callback touches only the link and its own
    // captures. Anything that belongs to the manager waits for the posted step, which is handed
    // the manager as an argument.
    sdk->Load(format, adUnitId, CreateAdRequest(), ScreenOrientation::Portrait,
              [link = link_, slot, name, closed, stored](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                  // An error counts as a failure even if an ad came with it, and so does a null ad
                  // without an error. The slot is not touched here: a format that destroyed its
                  // old ad before loading stays empty, while the rewarded interstitial keeps the
                  // older one.
                  if (!ad || error) {
                      link->Log(LogLevel::Error, error ? name + " ad failed to load with error: " + Describe(error)
                                                       : name + " ad failed to load.");
                      return;
                  }
                  link->Post([slot, name, closed, stored, ad](BrenlaxAdManage& manager) {
                      // Handlers go on before the ad is put in its slot, so an ad that a Show
                      // method can find there already reports its events.
                      ad->SetEvents(manager.HandlersFor(name, closed, name + " ad received a paid event."));
                      manager.*slot = ad;
                      // `stored` is optional and runs after the assignment, on the main thread.
                      // The app open format uses it to set its expiry time.
                      if (stored) stored(manager);
                      log::Info(name + " ad loaded.");
                  });
              });
}

// Takes the slot itself by reference, so the reset empties the manager's member and later null
// tests see that the ad is gone. An empty slot is left as it is, which lets callers use it without
// a test.
void BrenlaxAdManage::DestroyAd(std::shared_ptr<FullScreenAd>& ad) {
    if (!ad) return;
    ad->Destroy();
    ad.reset();
}

// Without a connection it only starts the network wait and keeps the ad it has. From the DestroyAd
// call until the answer is stored the slot is empty, so isAdmobInterstitialAdAvailable reports
// false in between.
void BrenlaxAdManage::RequestAndLoadInterstitialAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    // Tested here although LoadInto tests it again: without an SDK the current ad must not be
    // destroyed nor the request counted. loadCount therefore counts requests, whether or not an ad
    // arrives.
    if (!Sdk()) return;
    ++loadCount;
    DestroyAd(interstitialAd);
    LoadInto(&BrenlaxAdManage::interstitialAd, AdFormat::Interstitial,
             isTesing ? std::string(ad_test_ids::kInterstitial) : androidInterstitialAdId, "Interstitial",
             &BrenlaxAdEvents::OnInterstitialAdClose);
}

bool BrenlaxAdManage::isAdmobInterstitialAdAvailable() const { return interstitialAd && interstitialAd->CanShowAd(); }

void BrenlaxAdManage::RequestAndLoadRewardedAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    DestroyAd(rewardedAd);
    LoadInto(&BrenlaxAdManage::rewardedAd, AdFormat::Rewarded,
             isTesing ? std::string(ad_test_ids::kRewarded) : androidRewardAdId, "Rewarded",
             &BrenlaxAdEvents::OnAdClosedEvent);
}

bool BrenlaxAdManage::RewardAdsLoadedStatus() const { return rewardedAd && rewardedAd->CanShowAd(); }

void BrenlaxAdManage::RequestAndLoadRewardedInterstitialAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    // With no DestroyAd before it, the previous ad can still be shown during the load, and it also
    // survives a load that fails.
    LoadInto(&BrenlaxAdManage::rewardedInterstitialAd, AdFormat::RewardedInterstitial, rewardedInterstitialAdId,
             "Rewarded interstitial", &BrenlaxAdEvents::OnAdClosedEvent);
}

void BrenlaxAdManage::RequestBannerAd() {
    MobileAds* sdk = Sdk();
    // Leaving before the old view is destroyed keeps an existing banner when there is no SDK.
    if (!sdk) return;
    if (bannerView) bannerView->Destroy();
    bannerView = sdk->CreateBanner(bannerAdId, AdPosition::Top);
    BannerEvents handlers;
    handlers.content = HandlersFor("Banner", &BrenlaxAdEvents::OnAdClosedEvent, "Banner ad received a paid event.");
    // Empties the failedToShow callback that HandlersFor filled in; the banner reports its
    // failures through failedToLoad below.
    handlers.content.failedToShow = {};
    const std::shared_ptr<const Link> link = link_;
    const std::shared_ptr<BrenlaxAdEvents> lists = events;
    handlers.loaded = [link, lists] {
        lists->OnAdLoadedEvent.Invoke();
        link->Log(LogLevel::Info, "Banner view loaded an ad.");
    };
    handlers.failedToLoad = [link, lists](const AdError& error) {
        lists->OnAdFailedToLoadEvent.Invoke();
        link->Log(LogLevel::Error, "Banner view failed to load an ad with error: " + error.message);
    };
    // The handlers must be set before LoadAd, or an answer that comes quickly could find no loaded
    // or failedToLoad callback.
    bannerView->SetEvents(std::move(handlers));
    bannerView->LoadAd(CreateAdRequest());
}

void BrenlaxAdManage::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    // The expiry is counted from the moment the ad is stored, not from the request, so a slow load
    // does not shorten its life. The lambda captures nothing because `stored` is a plain function
    // pointer.
    LoadInto(&BrenlaxAdManage::appOpenAd, AdFormat::AppOpen, appOpenAdId, "App open", &BrenlaxAdEvents::OnAdClosedEvent,
             [](BrenlaxAdManage& manager) { manager.appOpenExpireTime = manager.now() + APPOPEN_TIMEOUT; });
}

void BrenlaxAdManage::DestroyAppOpenAd() { DestroyAd(appOpenAd); }

}  // namespace sup

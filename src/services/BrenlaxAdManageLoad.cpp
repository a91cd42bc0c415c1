// Loading each format. A load replaces the previous ad of its format (the rewarded
// interstitial's is kept until the new one arrives); the ad is stored and its handlers attached
// on the main thread, whatever thread the service answers on.

#include <utility>

#include "platform/core/Log.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

namespace {

std::string Describe(const std::optional<AdError>& error) {
    return error ? error->message + " (code " + std::to_string(error->code) + ")" : std::string();
}

}  // namespace

std::string PaidEventText(const std::string& formatText, const AdValue& value) {
    return formatText + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
}

AdRequest BrenlaxAdManage::CreateAdRequest() const { return AdRequest{{requestKeyword}}; }

FullScreenAdEvents BrenlaxAdManage::HandlersFor(const std::string& name, AdEventList BrenlaxAdEvents::*closed,
                                                const std::string& paidText) const {
    FullScreenAdEvents handlers;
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

AdLoadCallback BrenlaxAdManage::StoreOnMainThread(
    std::function<void(BrenlaxAdManage&, std::shared_ptr<FullScreenAd>)> store, std::string failed,
    std::string noAd) const {
    return [link = link_, store = std::move(store), failed = std::move(failed), noAd = std::move(noAd)](
               std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (!ad || error) {
            link->Log(LogLevel::Error, error ? failed + Describe(error) : noAd);
            return;
        }
        link->Post([store, ad](BrenlaxAdManage& manager) { store(manager, ad); });
    };
}

void BrenlaxAdManage::RequestAndLoadInterstitialAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    ++loadCount;
    const std::string adUnitId = isTesing ? std::string(ad_test_ids::kInterstitial) : androidInterstitialAdId;
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    sdk->Load(AdFormat::Interstitial, adUnitId, CreateAdRequest(), ScreenOrientation::Portrait,
              StoreOnMainThread(
                  [](BrenlaxAdManage& manager, std::shared_ptr<FullScreenAd> ad) {
                      ad->SetEvents(manager.HandlersFor("Interstitial", &BrenlaxAdEvents::OnInterstitialAdClose,
                                                        "Interstitial ad received a paid event."));
                      manager.interstitialAd = std::move(ad);
                      log::Info("Interstitial ad loaded.");
                  },
                  "Interstitial ad failed to load with error: ", "Interstitial ad failed to load."));
}

bool BrenlaxAdManage::isAdmobInterstitialAdAvailable() const { return interstitialAd && interstitialAd->CanShowAd(); }

void BrenlaxAdManage::RequestAndLoadRewardedAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    const std::string adUnitId = isTesing ? std::string(ad_test_ids::kRewarded) : androidRewardAdId;
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    sdk->Load(AdFormat::Rewarded, adUnitId, CreateAdRequest(), ScreenOrientation::Portrait,
              StoreOnMainThread(
                  [](BrenlaxAdManage& manager, std::shared_ptr<FullScreenAd> ad) {
                      ad->SetEvents(manager.HandlersFor("Rewarded", &BrenlaxAdEvents::OnAdClosedEvent,
                                                        "Rewarded ad received a paid event."));
                      manager.rewardedAd = std::move(ad);
                      log::Info("Rewarded ad loaded.");
                  },
                  "Rewarded ad failed to load with error: ", "Rewarded ad failed to load."));
}

bool BrenlaxAdManage::RewardAdsLoadedStatus() const { return rewardedAd && rewardedAd->CanShowAd(); }

void BrenlaxAdManage::RequestAndLoadRewardedInterstitialAd() {
    if (!CheckInternetConnection()) {
        StartNetworkWait();
        return;
    }
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    sdk->Load(AdFormat::RewardedInterstitial, rewardedInterstitialAdId, CreateAdRequest(), ScreenOrientation::Portrait,
              StoreOnMainThread(
                  [](BrenlaxAdManage& manager, std::shared_ptr<FullScreenAd> ad) {
                      ad->SetEvents(manager.HandlersFor("Rewarded interstitial", &BrenlaxAdEvents::OnAdClosedEvent,
                                                        "Rewarded interstitial ad received a paid event."));
                      manager.rewardedInterstitialAd = std::move(ad);
                      log::Info("Rewarded interstitial ad loaded.");
                  },
                  "Rewarded interstitial ad failed to load with error: ", "Rewarded interstitial ad failed to load."));
}

void BrenlaxAdManage::RequestBannerAd() {
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    bannerView = sdk->CreateBanner(bannerAdId, AdPosition::Top);
    BannerEvents handlers;
    handlers.content = HandlersFor("Banner", &BrenlaxAdEvents::OnAdClosedEvent, "Banner ad received a paid event.");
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
    bannerView->SetEvents(std::move(handlers));
    bannerView->LoadAd(CreateAdRequest());
}

void BrenlaxAdManage::RequestAndLoadAppOpenAd() {
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    DestroyAppOpenAd();
    sdk->Load(AdFormat::AppOpen, appOpenAdId, CreateAdRequest(), ScreenOrientation::Portrait,
              StoreOnMainThread(
                  [](BrenlaxAdManage& manager, std::shared_ptr<FullScreenAd> ad) {
                      ad->SetEvents(manager.HandlersFor("App open", &BrenlaxAdEvents::OnAdClosedEvent,
                                                        "App open ad received a paid event."));
                      manager.appOpenAd = std::move(ad);
                      manager.appOpenExpireTime = manager.now() + APPOPEN_TIMEOUT;
                      log::Info("App open ad loaded.");
                  },
                  "App open ad failed to load with error: ", "App open ad failed to load."));
}

void BrenlaxAdManage::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

}  // namespace sup

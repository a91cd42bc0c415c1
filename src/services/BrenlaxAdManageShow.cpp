// Showing each format, the interstitial's 100-s minimum, and the ad inspector.

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "services/AdsRespnseHandle.h"
#include "services/BrenlaxAdManage.h"

namespace sup {

namespace {

// Shortens the decimal text by its trailing zeros: "2.500000" becomes "2.5", and "10.000000"
// becomes "10." and then "10". The point stops the search for zeros, so the 10 keeps its own, and
// is then dropped if nothing follows it.
std::string Amount(const Reward& reward) {
    std::string amount = std::to_string(reward.amount);
    amount.erase(amount.find_last_not_of('0') + 1);
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
    return amount + " " + reward.type;
}

}  // namespace

// Too early, or without a pacing object, the call ends silently and no load check starts. The
// comparison is strict, so a time exactly at the minimum passes. Only a missing or unusable ad
// gets the warning and the load check.
void BrenlaxAdManage::ShowInterstitialAd() {
    if (dontshowAdInTesting) return;
    const AdsRespnseHandle* pacing = AdsRespnseHandle::Instance.get();
    if (!pacing || pacing->minimumInterstitialAdTime < kMinimumInterstitialSeconds) return;
    if (isAdmobInterstitialAdAvailable()) {
        ++showCount;
        interstitialAd->Show();
        return;
    }
    log::Warning("Interstitial ad is not ready yet.");
    StartInterstitialLoadCheck();
}

// No minimum interval. In test mode the ad counts as shown and closed at once, so the
// interruptive cycle starts over.
void BrenlaxAdManage::ShowIntruptiveInterstitialAd() {
    if (dontshowAdInTesting) {
        // The close step runs later from the dispatcher, not inside this call. The pacing object
        // is looked up when the task runs, since it may have gone by then.
        world().dispatcher().Post([] {
            if (AdsRespnseHandle* pacing = AdsRespnseHandle::Instance.get()) pacing->AfterInterstitialAdCloseEvent();
        });
        return;
    }
    if (isAdmobInterstitialAdAvailable()) {
        ++showCount;
        interstitialAd->Show();
        return;
    }
    log::Warning("Interstitial ad is not ready yet.");
    // Asks for a new ad directly, where ShowInterstitialAd starts the load check instead.
    RequestAndLoadInterstitialAd();
}

void BrenlaxAdManage::ShowRewardedAd() {
    if (dontshowAdInTesting) return;
    if (!rewardedAd) {
        log::Warning("Rewarded ad is not ready yet.");
        return;
    }
    // The reward callback owns the link and the event lists and not the manager, so it can still
    // log and raise the event however late the reward comes.
    rewardedAd->Show([link = link_, lists = events](const Reward& reward) {
        link->Log(LogLevel::Info, "Rewarded ad granted a reward: " + Amount(reward));
        lists->OnUserEarnedRewardEvent.Invoke();
    });
}

void BrenlaxAdManage::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        log::Warning("Rewarded interstitial ad is not ready yet.");
        return;
    }
    rewardedInterstitialAd->Show([link = link_](const Reward& reward) {
        link->Log(LogLevel::Info, "Rewarded interstitial ad granted a reward: " + Amount(reward));
    });
}

// A loaded ad also has to be younger than its timeout: at exactly appOpenExpireTime it no longer
// counts as available. ShowAppOpenAd relies on this test and does nothing when it fails.
bool BrenlaxAdManage::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && now() < appOpenExpireTime;
}

void BrenlaxAdManage::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) return;
    appOpenAd->Show();
}

void BrenlaxAdManage::OpenAdInspector() {
    MobileAds* sdk = Sdk();
    if (!sdk) return;
    log::Info("Opening the ad inspector.");
    // The one callback serves both outcomes: an error means the inspector did not open, an empty
    // value that it was closed.
    sdk->OpenAdInspector([link = link_](std::optional<AdError> error) {
        link->Log(error ? LogLevel::Error : LogLevel::Info,
                  error ? "Ad inspector failed to open with error: " + error->message : std::string("Ad inspector closed."));
    });
}

}  // namespace sup

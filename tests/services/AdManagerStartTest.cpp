// The ad manager's start: offline, with consent to gather or already known, a failed consent
// step; one network wait for many offline loads; the interstitial load check's round counter;
// which ad unit ids and request the loads use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace sup::ads_test {
namespace {

// Checks the order of the start: network, then consent, then initialisation, then loads. While
// offline, neither an initialisation nor a load may reach the service.
TEST_F(AdsRun, OfflineStartAsksNothingUntilTheNetworkReturnsThenGathersConsentAndInitialises) {
    SetOnline(false);
    controls.consentStatus = "Unknown";
    Build();
    Seconds(5);
    EXPECT_TRUE(logs.sink().Contains("Error. Check internet connection!"));
    EXPECT_TRUE(manager().isInternetCheckingStart);
    EXPECT_EQ(standIn->Showing(), "");
    EXPECT_EQ(sdk->initializations, 0);
    EXPECT_TRUE(sdk->loads.empty());

    SetOnline(true);
    ASSERT_TRUE(Until([this] { return standIn->Showing() == "ConsentForm"; }, 2));
    // The form is on screen but unanswered, so the ads must still be uninitialised. Dismissing it
    // lets the start go on.
    EXPECT_EQ(sdk->initializations, 0);
    EXPECT_TRUE(standIn->Dismiss());
    ASSERT_TRUE(Until([this] { return manager().isAdManagerInit; }, 2));
    EXPECT_EQ(sdk->initializations, 1);
    EXPECT_TRUE(manager().isInternetAvailable);
    EXPECT_FALSE(manager().isInternetCheckingStart);
    EXPECT_TRUE(Until([this] { return manager().isAdmobInterstitialAdAvailable() && manager().RewardAdsLoadedStatus(); }, 3));
}

// Pins down that a known consent gives two initialisations: one by the end of the first frame, the
// other within the next two seconds. Each brings its own app-state subscription, hence 2. Code run
// on initialisation must therefore cope with running twice.
TEST_F(AdsRun, ConsentAlreadyObtainedInitialisesTwiceAndSubscribesTwice) {
    controls.consentStatus = "Obtained";
    Build();
    Frames(1);
    EXPECT_EQ(sdk->initializations, 1);
    ASSERT_TRUE(Until([this] { return sdk->initializations == 2; }, 2));
    EXPECT_EQ(sdk->appStateSubscriptions, 2);
    EXPECT_TRUE(Until([this] { return manager().isAdManagerInit; }, 2));
}

TEST_F(AdsRun, FailedConsentStepIsLoggedStoresZeroAndLeavesAdsUninitialised) {
    controls.consentStatus = "Unknown";
    Build();
    // One frame online gets the start past its network check. Going offline before `Build` would
    // test the offline wait instead of the failed update.
    Frames(1);
    SetOnline(false);  // the update's answer finds the network gone
    Seconds(2);
    EXPECT_TRUE(logs.sink().Contains(
        "Failed to gather consent with error: Network error: the consent information could not be updated."));
    // The default of -1 tells a stored 0 from a key that was never written, since
    // `MemoryPreferences` returns the default for a missing key.
    EXPECT_EQ(preferences.GetInt("Consent", -1), 0);
    EXPECT_EQ(sdk->initializations, 0);
    EXPECT_FALSE(manager().isAdManagerInit);
}

TEST_F(AdsRun, ManyOfflineLoadsStartOneNetworkWaitThatReloadsEachFormatOnce) {
    // Without fill no ad ever becomes available, so later requests are not answered by an ad
    // already held.
    controls.adFill = false;
    Build();
    ASSERT_TRUE(Until([this] { return manager().isAdManagerInit; }, 2));
    // Lets the requests made at start come back before the baselines are taken. The later checks
    // compare against these counts, not against fixed totals.
    Seconds(2);
    const int interstitials = sdk->loads[AdFormat::Interstitial];
    const int rewarded = sdk->loads[AdFormat::Rewarded];

    SetOnline(false);
    // Three interstitial and two rewarded requests are made offline. None reaches the service, and
    // when the network returns they collapse into one load per format, not three and two.
    for (int i = 0; i < 3; ++i) manager().RequestAndLoadInterstitialAd();
    manager().RequestAndLoadRewardedAd();
    manager().RequestAndLoadRewardedAd();
    Frames(2);
    EXPECT_TRUE(manager().isInternetCheckingStart);
    EXPECT_EQ(sdk->loads[AdFormat::Interstitial], interstitials);
    EXPECT_EQ(sdk->loads[AdFormat::Rewarded], rewarded);

    SetOnline(true);
    Frames(2);
    EXPECT_FALSE(manager().isInternetCheckingStart);
    EXPECT_EQ(sdk->loads[AdFormat::Interstitial], interstitials + 1);
    EXPECT_EQ(sdk->loads[AdFormat::Rewarded], rewarded + 1);
}

// The round counter is not reset by a later check. It stays at 6, so that check makes its single
// request and starts no new series of rounds.
TEST_F(AdsRun, LoadCheckCountsSixRoundsInARunAndLaterChecksMakeOneRequest) {
    controls.adFill = false;
    Build();
    ASSERT_TRUE(Until([this] { return manager().isAdManagerInit; }, 2));
    Seconds(75);
    EXPECT_EQ(manager().interstitiaAdlRequestCount, 6);
    const int loads = sdk->loads[AdFormat::Interstitial];
    // Another minute without a load shows that the rounds have ended and are not merely spaced
    // further apart.
    Seconds(60);
    EXPECT_EQ(sdk->loads[AdFormat::Interstitial], loads);

    manager().StartInterstitialLoadCheck();
    // No frame runs between the call and this check, so the request must be made inside the call
    // itself.
    EXPECT_EQ(sdk->loads[AdFormat::Interstitial], loads + 1);
    Seconds(30);
    EXPECT_EQ(sdk->loads[AdFormat::Interstitial], loads + 1);
    EXPECT_EQ(manager().interstitiaAdlRequestCount, 6);
}

struct UnitCase {
    const char* name;
    bool isTesing;
    const char* interstitial;
    const char* rewarded;
};

class AdUnits : public AdsRun, public ::testing::WithParamInterface<UnitCase> {};

// The settings are filled in before `Build`, which hands them to the ad services. Both rows expect
// the same keyword, so test mode swaps the unit ids but leaves the request alone.
TEST_P(AdUnits, LoadsUseTheSettingsOrInTestModeThePublishedTestIds) {
    content.adService.androidInterstitialAdId = "own-interstitial";
    content.adService.androidRewardAdId = "own-rewarded";
    content.adService.requestKeyword = "groceries";
    content.adService.isTesing = GetParam().isTesing;
    Build();
    // Waiting for the rewarded ad is enough for both formats, because `CountingAds` records a unit
    // id when a load is asked for, not when it is answered.
    ASSERT_TRUE(Until([this] { return manager().RewardAdsLoadedStatus(); }, 3));
    EXPECT_EQ(sdk->lastAdUnit[AdFormat::Interstitial], GetParam().interstitial);
    EXPECT_EQ(sdk->lastAdUnit[AdFormat::Rewarded], GetParam().rewarded);
    EXPECT_THAT(sdk->lastRequest.keywords, ::testing::ElementsAre("groceries"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdUnits,
                         ::testing::Values(UnitCase{"Settings", false, "own-interstitial", "own-rewarded"},
                                           UnitCase{"TestMode", true, ad_test_ids::kInterstitial, ad_test_ids::kRewarded}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup::ads_test

// Showing: the 100-s minimum between interstitials, nothing shown in test mode, a load that
// replaces the ad before it, the app-open ad's 4-hour life, and the paid-event log.

#include <gtest/gtest.h>

#include <chrono>

#include "AdsFixture.h"

namespace sup::ads_test {
namespace {

// `sinceLastClose` is in seconds and goes straight into the pacing clock, so a row costs no
// waiting.
struct IntervalCase {
    const char* name;
    float sinceLastClose;
    bool shows;
};

class MinimumInterval : public AdsRun, public ::testing::WithParamInterface<IntervalCase> {};

// An interstitial is already loaded, so the clock alone decides the outcome. A refused call must
// also leave `showCount` at 0: it counts shows, not requests.
TEST_P(MinimumInterval, InterstitialShowsOnlyFrom100SecondsAfterTheLastClose) {
    StartWithAdsLoaded();
    pacing().minimumInterstitialAdTime = GetParam().sinceLastClose;
    manager().ShowInterstitialAd();
    EXPECT_EQ(standIn->Showing(), GetParam().shows ? "Interstitial" : "");
    EXPECT_EQ(manager().showCount, GetParam().shows ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinimumInterval,
                         ::testing::Values(IntervalCase{"Just before", 99.99f, false}, IntervalCase{"At100", 100, true},
                                           IntervalCase{"Long after", 500, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept spaces in parameter names, so "Just
                             // before" becomes "Justbefore". Names must still differ once their
                             // spaces are gone.
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(AdsRun, FirstInterstitialShowsAtOnceThenNoneFor100GameSecondsAfterItCloses) {
    // The fixture's countdown of 60 would run out during the 100 seconds waited below. This must
    // be set before the build, which takes `content`.
    content.adPacing.timeForAd = 600;  // no interruptive ad in between
    StartWithAdsLoaded();
    manager().ShowInterstitialAd();
    ASSERT_EQ(standIn->Showing(), "Interstitial");
    WatchAndClose(1);
    EXPECT_LT(pacing().minimumInterstitialAdTime, 0.5f);
    // A new ad must be ready first, otherwise the refusal below could simply mean that nothing was
    // loaded.
    ASSERT_TRUE(Until([this] { return manager().isAdmobInterstitialAdAvailable(); }, 3));
    // With at most 3 seconds of waiting before it, this stays below 100. The 10 seconds further
    // down carry the clock past it.
    Seconds(90);
    manager().ShowInterstitialAd();
    EXPECT_EQ(standIn->Showing(), "");
    Seconds(10);
    manager().ShowInterstitialAd();
    EXPECT_EQ(standIn->Showing(), "Interstitial");
}

TEST_F(AdsRun, TestModeShowsNothingYetTheInterruptiveCycleStartsOver) {
    content.adService.dontshowAdInTesting = true;
    StartWithAdsLoaded();
    manager().ShowInterstitialAd();
    manager().ShowRewardedAd();
    EXPECT_EQ(standIn->Showing(), "");

    // The next frame uses up this remainder. The show step follows about a second later, which the
    // 1.1 seconds below cover.
    pacing().remainingInteruptiveAdTime = 0.01f;
    Frames(2);
    EXPECT_FALSE(pacing().interupticeAdTimerIsRunning);
    Seconds(1.1f);
    EXPECT_EQ(standIn->Showing(), "");
    EXPECT_TRUE(pacing().interupticeAdTimerIsRunning);
    EXPECT_NEAR(pacing().remainingInteruptiveAdTime, 60, 0.5f);
    // The clock for the minimum interval restarts too, as it does after a real close, although no
    // ad appeared.
    EXPECT_LT(pacing().minimumInterstitialAdTime, 0.5f);
}

TEST_F(AdsRun, ANewLoadReplacesTheInterstitialBeforeIt) {
    StartWithAdsLoaded();
    // Holding the old ad keeps it alive, so it can still be questioned after the replacement and
    // its address cannot be reused by the new one.
    const std::shared_ptr<FullScreenAd> first = manager().interstitialAd;
    manager().RequestAndLoadInterstitialAd();
    // No frame has run since the request, so the old ad must become unusable at once, not when its
    // successor arrives.
    EXPECT_FALSE(first->CanShowAd());
    EXPECT_FALSE(manager().isAdmobInterstitialAdAvailable());
    ASSERT_TRUE(Until([this] { return manager().isAdmobInterstitialAdAvailable(); }, 3));
    EXPECT_NE(manager().interstitialAd, first);
}

struct AgeCase {
    const char* name;
    std::chrono::seconds age;
    bool shows;
};

class AppOpenAge : public AdsRun, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAge, AppOpenAdShowsOnComingBackOnlyWithinFourHoursOfItsLoad) {
    StartWithAdsLoaded();
    BrenlaxAdManage::Clock::time_point clock = BrenlaxAdManage::Clock::now();
    // The lambda captures `clock` by reference, so moving the local variable ages the ad by hours
    // without waiting. It is installed before the load so that load and age check use the same
    // clock.
    manager().now = [&clock] { return clock; };
    manager().RequestAndLoadAppOpenAd();
    ASSERT_TRUE(Until([this] { return manager().appOpenAd != nullptr; }, 3));
    clock += GetParam().age;
    EXPECT_EQ(manager().IsAppOpenAdAvailable(), GetParam().shows);
    standIn->ChangeAppState(AppState::Background);
    standIn->ChangeAppState(AppState::Foreground);
    Frames(3);
    EXPECT_EQ(standIn->Showing(), GetParam().shows ? "AppOpen" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppOpenAge,
                         ::testing::Values(AgeCase{"Fresh", std::chrono::seconds(0), true},
                                           AgeCase{"JustUnderFourHours", std::chrono::hours(4) - std::chrono::seconds(1), true},
                                           AgeCase{"FourHours", std::chrono::hours(4), false},
                                           AgeCase{"Older", std::chrono::hours(5), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRun, ShownInterstitialLogsItsPaidEventAndItsCloseRunsTheAfterCloseWork) {
    StartWithAdsLoaded();
    world.SetTimeScale(0);
    manager().ShowInterstitialAd();
    // Read after the show, so the one extra load expected below belongs to the close.
    const int loadsBefore = manager().loadCount;
    WatchAndClose(1);
    EXPECT_TRUE(logs.sink().Contains("Interstitial ad received a paid event. (currency: USD, value: 1500"));
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_TRUE(pacing().interupticeAdTimerIsRunning);
    EXPECT_EQ(manager().loadCount, loadsBefore + 1);
}

}  // namespace
}  // namespace sup::ads_test

// Rewarded videos: the payout once, on the main thread, after the time scale is back at 1, and
// none for an ad closed before its reward; the loading panel's 5-s wait, its not-available
// message, and a retry that shows a ready ad only once its own wait is over.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiElements.h"
#include "scenes/screens/AdPanelsBuilder.h"
#include "services/RewardedVideoLoader.h"

namespace sup::ads_test {
namespace {

// The 5.5 s watch is long enough to earn the reward, where the 2 s of the next test is not. Both
// reward flags must be down again after the payout, so nothing is left that could pay a second
// time.
TEST_F(AdsRun, WatchedRewardedVideoPaysOnceOnTheMainThreadWithTheGameRunningAgain) {
    StartWithAdsLoaded();
    // Counted after the start-up loads, so the check below means exactly one further load follows
    // the watched ad.
    const int loads = sdk->loads[AdFormat::Rewarded];
    // Pausing first gives the time-scale check its meaning: a payout made before the scale was put
    // back would record 0 instead of 1.
    world.SetTimeScale(0);
    manager().ShowRewardedAd();
    ASSERT_EQ(standIn->Showing(), "Rewarded");
    WatchAndClose(5.5f);
    EXPECT_EQ(payout->paid, 1);
    EXPECT_TRUE(payout->onMainThread);
    EXPECT_EQ(payout->timeScaleAtPayout, 1);
    EXPECT_FALSE(pacing().isRewardAdCompleted());
    EXPECT_FALSE(pacing().isRewardAdClose());
    // Three more seconds give a second payout the chance to show itself before the count is
    // checked again.
    Seconds(3);
    EXPECT_EQ(payout->paid, 1);
    EXPECT_EQ(sdk->loads[AdFormat::Rewarded], loads + 1);
    EXPECT_EQ(pacing().unloadUnusedResourcesRequests, 1);
}

// With no reward earned, the close flag stays up and the completed flag stays down, unlike after a
// payout, which leaves both down.
TEST_F(AdsRun, RewardedVideoClosedBeforeItsRewardPaysNothing) {
    StartWithAdsLoaded();
    manager().ShowRewardedAd();
    WatchAndClose(2);
    Seconds(1);
    EXPECT_EQ(payout->paid, 0);
    EXPECT_TRUE(pacing().isRewardAdClose());
    EXPECT_FALSE(pacing().isRewardAdCompleted());
}

// Adds the real ad panels to the ads fixture, so the tests can open the loading panel themselves
// and press its buttons.
class LoadingPanel : public AdsRun {
  protected:
    void SetUp() override {
        Build();
        world.BeginBatch();
        GameObject& canvas = CreateElement(world, "Canvas");
        BuildAdPanels(world, canvas, *ui);
        world.EndBatch();
        // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs with an
        // ads manager that is not ready.
        ASSERT_TRUE(Until([this] { return manager().isAdManagerInit; }, 2));
    }
    GameObject& panel() { return *ui->ads.adLoadingPanel; }
    const std::string& text() { return ui->ads.adLoadingText->text; }
    bool buttonsShown() { return ui->ads.adRetryBtn->gameObject().activeSelf() && ui->ads.adOkayBtn->gameObject().activeSelf(); }
};

TEST_F(LoadingPanel, WithoutAnAdSaysSoAfterFiveSecondsAndOkayClosesIt) {
    controls.adFill = false;
    Seconds(2);
    panel().SetActive(true);
    // 4.9 s and then 0.2 s bracket the 5-s limit: nothing has changed at 4.9 s, and the message
    // and buttons are there at 5.1 s.
    Seconds(4.9f);
    EXPECT_EQ(text(), RewardedVideoLoader::kLoadingText);
    EXPECT_FALSE(buttonsShown());
    Seconds(0.2f);
    EXPECT_EQ(text(), "AD is not avaiable. Please try again after few seconds.");
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(ui->ads.adLaodingImage->activeSelf());
    ui->ads.adOkayBtn->Click();
    EXPECT_FALSE(panel().activeSelf());
    // Closing puts the image and text back, so the next opening starts in the loading state.
    EXPECT_TRUE(ui->ads.adLaodingImage->activeSelf());
    EXPECT_EQ(text(), RewardedVideoLoader::kLoadingText);
}

TEST_F(LoadingPanel, RetryShowsTheAdThatBecameReadyOnlyAfterItsOwnFiveSecondWait) {
    controls.adFill = false;
    Seconds(2);
    panel().SetActive(true);
    Seconds(5.1f);
    // Ads can be filled again before the retry is pressed, so one is loaded within 2 s. The panel
    // still holds it back: nothing shows at 2 + 2.8 = 4.8 s, and the ad is up at 5.1 s.
    controls.adFill = true;
    ui->ads.adRetryBtn->Click();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(text(), RewardedVideoLoader::kLoadingText);
    Seconds(2);
    EXPECT_TRUE(manager().RewardAdsLoadedStatus());
    Seconds(2.8f);
    EXPECT_EQ(standIn->Showing(), "");
    Seconds(0.3f);
    EXPECT_EQ(standIn->Showing(), "Rewarded");
    EXPECT_FALSE(panel().activeSelf());
}

}  // namespace
}  // namespace sup::ads_test

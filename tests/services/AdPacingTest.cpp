// The pacing clocks: the warning text by the time left, clocks frozen while the game is
// paused, the capped delay, the interruptive show at the countdown's end (or none without an
// interstitial) with no empty warning before it, and the time-based loop.

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace sup::ads_test {
namespace {

struct WarningCase {
    const char* name;
    float remainder;
    bool shown;
    const char* text;
};

class Warning : public AdsRun, public ::testing::WithParamInterface<WarningCase> {};

// Calls `DisplayTime` directly, so the text depends on the remainder alone. Fractions round up:
// 2.99 reads 3, 1.5 reads 2 and 0.2 reads 1, so the last second never reads 0. At 3.5 the panel
// stays hidden and its text empty.
TEST_P(Warning, ShowsFromThreeSecondsLeftCountingThreeTwoOne) {
    Build();
    Frames(1);
    pacing().DisplayTime(GetParam().remainder);
    EXPECT_EQ(AlertShown(), GetParam().shown);
    EXPECT_EQ(AlertText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Warning,
                         ::testing::Values(WarningCase{"ThreeAndAHalf", 3.5f, false, ""},
                                           WarningCase{"JustUnderThree", 2.99f, true, "Ad will show after 3 seconds."},
                                           WarningCase{"OneAndAHalf", 1.5f, true, "Ad will show after 2 seconds."},
                                           WarningCase{"Last", 0.2f, true, "Ad will show after 1 seconds."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRun, CountdownWarnsOnTheFirstFrameAtOrBelowThreeSeconds) {
    Build();
    Frames(1);
    // The extra `kFrame` is used up by the next frame, leaving about 3.51, which is still too
    // early for the warning.
    pacing().remainingInteruptiveAdTime = 3.51f + test::kFrame;
    Frames(1);
    EXPECT_FALSE(AlertShown());
    // Stops on the first frame at or below 3, and the checks follow with no further frame, so a
    // warning that came one frame late would fail.
    ASSERT_TRUE(Until([this] { return pacing().remainingInteruptiveAdTime <= 3; }, 1));
    EXPECT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "Ad will show after 3 seconds.");
}

TEST_F(AdsRun, ClocksAndWarningStandStillWhileTheGameIsPaused) {
    Build();
    Frames(1);
    pacing().remainingInteruptiveAdTime = 2.5f;
    // This frame brings up the warning at about 2.5 seconds, so there is a text to compare after
    // the pause.
    Frames(1);
    const std::string warning = AlertText();
    const float remaining = pacing().remainingInteruptiveAdTime;
    const float sinceClose = pacing().minimumInterstitialAdTime;
    world.SetTimeScale(0);
    // Far longer than the 2.5 seconds left, so a clock that ignored the time scale would run out.
    // A frozen clock adds nothing, which allows the exact comparisons below.
    Seconds(30);
    EXPECT_EQ(pacing().remainingInteruptiveAdTime, remaining);
    EXPECT_EQ(pacing().minimumInterstitialAdTime, sinceClose);
    EXPECT_EQ(AlertText(), warning);
    EXPECT_TRUE(pacing().interupticeAdTimerIsRunning);
}

struct DelayCase {
    const char* name;
    float remaining;
    float after;
};

class Delay : public AdsRun, public ::testing::WithParamInterface<DelayCase> {};

// With a countdown length of 60, 30 + 50 = 80 is cut to 60, while 5 becomes 55. Zero still gets
// its 50 seconds, but a value below zero is left as it is.
TEST_P(Delay, AddsFiftySecondsCappedAtTheCountdownLength) {
    Build();
    Frames(1);
    pacing().remainingInteruptiveAdTime = GetParam().remaining;
    pacing().DelayTheTimeToShowInterstitialAdd();
    EXPECT_EQ(pacing().remainingInteruptiveAdTime, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Delay,
                         ::testing::Values(DelayCase{"Capped", 30, 60}, DelayCase{"Short", 5, 55},
                                           DelayCase{"Expired", 0, 50}, DelayCase{"BelowZero", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsRun, CountdownEndShowsAnInterstitialASecondLaterWhateverTheMinimum) {
    StartWithAdsLoaded();
    // At 0 a direct `ShowInterstitialAd` call would be refused for 100 seconds. The interruptive
    // show has to go ahead regardless.
    pacing().minimumInterstitialAdTime = 0;
    pacing().remainingInteruptiveAdTime = 0.01f;
    Frames(3);
    EXPECT_FALSE(pacing().interupticeAdTimerIsRunning);
    // The text is already cleared during the second between the countdown's end and the ad.
    EXPECT_EQ(AlertText(), "");
    EXPECT_EQ(standIn->Showing(), "");
    Seconds(1);
    EXPECT_EQ(standIn->Showing(), "Interstitial");
    WatchAndClose(2);
    EXPECT_TRUE(pacing().interupticeAdTimerIsRunning);
    EXPECT_NEAR(pacing().remainingInteruptiveAdTime, 60, 0.1f);
    EXPECT_FALSE(AlertShown());
}

TEST_F(AdsRun, TheWarningPanelNeverStandsEmptyAroundTheInterruptiveShow) {
    StartWithAdsLoaded();
    pacing().remainingInteruptiveAdTime = 3.5f;
    bool warned = false;
    // The limit is about six seconds of frames. The ad is due after roughly 3.5 + 1 seconds, so
    // the loop normally ends by finding it on screen.
    for (int frame = 0; frame < 6 * 60 && standIn->Showing().empty(); ++frame) {
        Frames(1);
        warned |= AlertShown();
        if (AlertShown()) {
            ASSERT_NE(AlertText(), "") << "frame " << frame;
        }
    }
    // Without this the test would also pass if the panel had never appeared, as the text check
    // inside the loop would then not run.
    EXPECT_TRUE(warned);
    EXPECT_EQ(standIn->Showing(), "Interstitial");
    EXPECT_FALSE(AlertShown()) << "the warning is gone while the ad shows";
}

TEST_F(AdsRun, CountdownEndWithoutAnInterstitialHidesTheWarningAndStaysStopped) {
    controls.adFill = false;
    Build();
    Frames(1);
    pacing().remainingInteruptiveAdTime = 2;
    Seconds(1.5f);
    EXPECT_TRUE(AlertShown());
    Seconds(1);
    EXPECT_FALSE(AlertShown());
    EXPECT_FALSE(pacing().interupticeAdTimerIsRunning);
    // Twice the countdown length, so a countdown that restarted late would be noticed. The
    // remaining time must also rest at exactly 0, not slightly below.
    Seconds(120);
    EXPECT_FALSE(pacing().interupticeAdTimerIsRunning);
    EXPECT_EQ(pacing().remainingInteruptiveAdTime, 0);
}

TEST_F(AdsRun, TimeBasedLoopShowsAnInterstitialEveryCountdownLength) {
    content.adPacing = {true, 60, 20};
    StartWithAdsLoaded();
    // About 4 + 54 = 58 seconds is short of the 60-second length, and 3 more make 61, just past
    // it.
    Seconds(54);  // started a little over 4 s ago
    EXPECT_EQ(standIn->Showing(), "");
    Seconds(3);
    EXPECT_EQ(standIn->Showing(), "Interstitial");
}

}  // namespace
}  // namespace sup::ads_test

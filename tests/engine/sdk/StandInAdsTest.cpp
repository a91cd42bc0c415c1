// The ads stand-in: loading after the latency, failing offline or without fill, the full-screen
// ad with its close button, the rewarded ad's reward before its close, callbacks off the main
// thread and in a fixed frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StandInFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"

namespace sup::sdk_test {
namespace {

using ::testing::ElementsAre;

// The callback keeps references to out and error, so both must outlive it. The returned copy is
// taken right after Load is called; callers ignore it, step two frames and then read out.
std::shared_ptr<FullScreenAd> LoadOne(StandInRun& run, MobileAds& ads, AdFormat format, std::shared_ptr<FullScreenAd>& out,
                                      std::string& error) {
    ads.Load(format, "unit", AdRequest{{"word"}}, ScreenOrientation::Portrait,
             [&out, &error](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                 out = std::move(ad);
                 if (e) error = e->message;
             });
    (void)run;
    return out;
}

TEST_F(StandInRun, AdLoadsAfterTheLatencyOnAnotherThreadAndIsThereAtTheNextFrame) {
    controls.adLoadLatencySeconds = 1;
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
    std::thread::id calledOn;
    ads->Load(AdFormat::Interstitial, "unit", {}, ScreenOrientation::Portrait,
              [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> e) {
                  calledOn = std::this_thread::get_id();
                  ad = std::move(loaded);
                  if (e) error = e->message;
              });
    // 0.9 s stays short of the 1 s latency; the further 0.2 s brings the total to 1.1 s, past it.
    Seconds(0.9f);
    EXPECT_FALSE(ad);
    Seconds(0.2f);
    ASSERT_TRUE(ad);
    EXPECT_EQ(error, "");
    // A default thread id also differs from the main thread's, so this check counts only because
    // ad, set in the same callback, has already shown that the callback ran.
    EXPECT_NE(calledOn, std::this_thread::get_id());
    EXPECT_EQ(ad->format(), AdFormat::Interstitial);
    EXPECT_TRUE(ad->CanShowAd());
}

struct LoadFailureCase {
    const char* name;
    bool online;
    bool fill;
    std::string adUnitId;
    const char* error;
};

// StandInRun already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class StandInLoadFailure : public StandInRun, public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(StandInLoadFailure, GivesNoAdAndTheReason) {
    const LoadFailureCase& c = GetParam();
    controls.networkReachable = c.online;
    controls.adFill = c.fill;
    bool answered = false;
    std::string error;
    std::shared_ptr<FullScreenAd> ad;
    ads->Load(AdFormat::Rewarded, c.adUnitId, {}, ScreenOrientation::Portrait,
              [&](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> e) {
                  answered = true;
                  ad = std::move(loaded);
                  if (e) error = e->message;
              });
    Seconds(1.5f);
    // Tells a callback that came without an ad from one that never came, since ad is null in both.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ad);
    EXPECT_EQ(error, c.error);
}

// Each row spoils one condition and keeps the other two good, so the message can be traced to that
// condition alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInLoadFailure,
    ::testing::Values(LoadFailureCase{"Offline", false, true, "unit", "Network error."},
                      LoadFailureCase{"NoFill", true, false, "unit", "No fill."},
                      LoadFailureCase{"NoAdUnit", true, true, "", "Invalid request: no ad unit id."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInRun, ShownAdCoversTheScreenUntilItsCloseButtonAndCannotShowTwice) {
    controls.adLoadLatencySeconds = 0;
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
    LoadOne(*this, *ads, AdFormat::Interstitial, ad, error);
    Frames(2);
    ASSERT_TRUE(ad);
    // The handlers are set before Show, because opened, impression and paid are expected from that
    // first call.
    FullScreenAdEvents events;
    events.opened = [this] { calls.Note("opened"); };
    events.impression = [this] { calls.Note("impression"); };
    events.paid = [this](const AdValue& v) { calls.Note("paid " + v.currencyCode + " " + std::to_string(v.valueMicros)); };
    events.closed = [this] { calls.Note("closed"); };
    events.failedToShow = [this](const AdError& e) { calls.Note("failedToShow " + e.message); };
    ad->SetEvents(events);

    ad->Show();
    // Showing and CanShowAd are checked with no frame in between: Show changes both at once, while
    // the callbacks are awaited through Frames.
    EXPECT_EQ(ads->Showing(), "Interstitial");
    EXPECT_FALSE(ad->CanShowAd());
    Frames(2);
    GameObject* close = FindElement(world, "StandInAdClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->activeInHierarchy());
    // This second Show comes while the ad is still up. It must answer with failedToShow and not
    // raise the shown count, which is still 1 at the end.
    ad->Show();
    close->GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_EQ(ads->Showing(), "");
    EXPECT_FALSE(FindElement(world, "StandInAdClose"));
    // failedToShow stands before closed because the second Show precedes the click. The paid value
    // is in micros, so 1500 is 0.0015 USD.
    EXPECT_THAT(calls.All(), ElementsAre("opened", "impression", "paid USD 1500",
                                         "failedToShow The ad was already shown or was destroyed.", "closed"));
    EXPECT_FALSE(calls.AnyOnMainThread());
    EXPECT_EQ(ads->ShownCount(AdFormat::Interstitial), 1);
}

struct RewardCase {
    const char* name;
    float shownSeconds;
    bool rewarded;
};

class StandInReward : public StandInRun, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(StandInReward, ComesBeforeTheCloseOnlyWhenShownLongEnough) {
    controls.adLoadLatencySeconds = 0;
    controls.rewardSeconds = 5;
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
    LoadOne(*this, *ads, AdFormat::Rewarded, ad, error);
    Frames(2);
    ASSERT_TRUE(ad);
    FullScreenAdEvents events;
    events.closed = [this] { calls.Note("closed"); };
    ad->SetEvents(events);
    ad->Show([this](const Reward& reward) { calls.Note("reward " + reward.type); });
    Seconds(GetParam().shownSeconds);
    const Text* status = FindElement(world, "StandInAdStatus")->GetComponent<Text>();
    // The countdown rounds up: 3.5 s of the 5 s leaves 1.5 s, shown as 2. At 5.1 s the time is
    // over and the text changes while the ad is still open.
    EXPECT_EQ(status->text, GetParam().rewarded ? "Reward earned" : "Reward in 2 s");
    EXPECT_TRUE(ads->Dismiss());
    Frames(2);
    if (GetParam().rewarded)
        EXPECT_THAT(calls.All(), ElementsAre("reward coins", "closed"));
    else
        EXPECT_THAT(calls.All(), ElementsAre("closed"));
    // Dismiss returns true when it had something to close; the ad is gone by now, so this second
    // call returns false.
    EXPECT_FALSE(ads->Dismiss());
}

INSTANTIATE_TEST_SUITE_P(Cases, StandInReward,
                         ::testing::Values(RewardCase{"ClosedEarly", 3.5f, false}, RewardCase{"WatchedToTheEnd", 5.1f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInRun, CallbacksDueInAFrameHaveAllRunBeforeTheNextFrameStarts) {
    controls.adLoadLatencySeconds = 0.5f;
    // A plain int incremented on the callbacks' thread: it relies on the callbacks running one
    // after another and having finished before the frame step returns.
    int answered = 0;
    std::vector<std::int64_t> framesSeen;
    // Twenty loads requested within one frame share a due time, so a single one answered a frame
    // late would leave the count below 20.
    for (int i = 0; i < 20; ++i)
        ads->Load(AdFormat::Interstitial, "unit", {}, ScreenOrientation::Portrait,
                  [&answered](std::shared_ptr<FullScreenAd>, std::optional<AdError>) { ++answered; });
    // Half a second is 30 frames: the loads fall due at the end of the 30th and are all seen at
    // the start of the 31st, never later.
    Frames(30);
    ads->Initialize({});  // a service call between frames, while the callbacks may be running
    Frames(1);
    EXPECT_EQ(answered, 20);
}

// A second subscription adds to the first instead of replacing it. Both hear of Background before
// either hears of Foreground, in the order they subscribed.
TEST_F(StandInRun, AppStateChangesReachEverySubscriber) {
    ads->SubscribeAppStateChanged([this](AppState s) { calls.Note(s == AppState::Foreground ? "fore 1" : "back 1"); });
    ads->SubscribeAppStateChanged([this](AppState s) { calls.Note(s == AppState::Foreground ? "fore 2" : "back 2"); });
    ads->ChangeAppState(AppState::Background);
    ads->ChangeAppState(AppState::Foreground);
    Frames(2);
    EXPECT_THAT(calls.All(), ElementsAre("back 1", "back 2", "fore 1", "fore 2"));
}

TEST_F(StandInRun, InspectorListsTheRequestedUnitsAndNeedsTheNetwork) {
    controls.adLoadLatencySeconds = 0;
    ads->Load(AdFormat::Rewarded, "rewarded-unit", {}, ScreenOrientation::Portrait,
              [](std::shared_ptr<FullScreenAd>, std::optional<AdError>) {});
    ads->OpenAdInspector([this](std::optional<AdError> e) { calls.Note(e ? e->message : "closed"); });
    EXPECT_EQ(ads->Showing(), "AdInspector");
    Frames(1);
    EXPECT_NE(FindElement(world, "AdInspectorText")->GetComponent<Text>()->text.find("Rewarded: rewarded-unit"),
              std::string::npos);
    // Closing the first inspector gives its callback no error, noted as "closed". The offline
    // attempt reports through the same kind of callback, with the reason as its error.
    EXPECT_TRUE(ads->Dismiss());
    controls.networkReachable = false;
    ads->OpenAdInspector([this](std::optional<AdError> e) { calls.Note(e ? e->message : "closed"); });
    Frames(2);
    EXPECT_THAT(calls.All(), ElementsAre("closed", "The ad inspector needs a network connection."));
}

}  // namespace
}  // namespace sup::sdk_test

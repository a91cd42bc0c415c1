// Rewarded-video cash: a loaded video plays, else the loading panel starts over; a watched video
// pays the level's amount with the cash burst, closes the panels and reports the screen it came
// from; the test buttons add and take fixed amounts without going below zero.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "effects/ImageMover.h"
#include "screens/RewardedAds.h"

namespace sup::hud_test {
namespace {

#ifdef NDEBUG
// The last test compares this flag with whether each test button exists in the built world, so one
// suite states the expectation of both build types.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// A Component as well as the ads interface, so it can sit on an object in the world. The test sets
// the load answer by hand, and a show is only counted.
class StandInRewarded : public Component, public RewardedAds {
  public:
    bool loaded = false;
    int shown = 0;
    bool RewardAdsLoadedStatus() const override { return loaded; }
    void ShowRewardedAd() override { ++shown; }
};

// Puts hand-made panels into the UI's own references, so the tests watch the very objects that the
// UI opens and closes.
class Rewarded : public HudRun {
  protected:
    void SetUp() override {
        HudRun::SetUp();
        PastFirstRefresh();
        loading = &run->world.CreateObject("adLoadingPanel");
        // Hidden from the start, so a later active state can only come from the call under test.
        // The not-enough-cash panel is left alone here, since the test that needs it sets it
        // itself.
        loading->SetActive(false);
        ui().ads.adLoadingPanel = *loading;
        notEnoughCash = &run->world.CreateObject("NotEnoughCashPanel");
        ui().NotEnoughCashPanel = *notEnoughCash;
        rewarded = &run->world.CreateObject("rewarded").AddComponent<StandInRewarded>();
    }
    // Expected payouts are read from the loaded level content, so a change of balancing does not
    // break the tests. The level counts from 0, and at() throws for one past the list.
    int Amount(int level) { return run->content.levels.RewardedVideoAmounts().at(level); }
    // A reference to the list that keeps growing, so callers remember its size rather than an
    // iterator, which an added event could invalidate.
    const std::vector<std::string>& Events() { return FirebaseManager::Instance->reportedEvents(); }

    // Plain pointers to objects created through the world; the fixture does not delete them.
    GameObject* loading = nullptr;
    GameObject* notEnoughCash = nullptr;
    StandInRewarded* rewarded = nullptr;
};

TEST_F(Rewarded, ALoadedVideoPlaysAndOtherwiseTheLoadingPanelStartsOver) {
    rewarded->loaded = true;
    ui().GetCash();
    EXPECT_EQ(rewarded->shown, 1);
    EXPECT_FALSE(loading->activeSelf());

    rewarded->loaded = false;
    // Counts activations, because the active flag alone cannot tell a panel that was restarted
    // from one that was merely left open. The counter is wired only after AddComponent returns, so
    // the null check lets any earlier OnEnable pass uncounted.
    int enables = 0;
    struct Watch : Component {
        int* count = nullptr;
        void OnEnable() override { if (count) ++*count; }
    };
    loading->AddComponent<Watch>().count = &enables;
    // Nothing closes the panel between the two calls. The count reaches 2 only if the second call
    // switches the open panel off and on again.
    ui().GetCash();
    ui().GetCash();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(enables, 2) << "shown afresh each time";
    // Still the one show from the loaded case: the two calls without a video asked for none.
    EXPECT_EQ(rewarded->shown, 1);
    ui().CloseAdLoadingPanel();
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Rewarded, AWatchedVideoPaysTheLevelsAmountAndReportsWhereItStarted) {
    // One way into the payout: the screen noted when the cash panel opened, whether the shop's top
    // bar was used first, and the exact events to be added. An empty list means that the payout
    // must report nothing.
    struct Case {
        const char* name;
        NotEnoughCashPanelOpened from;
        bool fromTopBar;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"order payment", NotEnoughCashPanelOpened::FromSelectedItemsPaymentScreen, false,
         {"MP_NEC_ItemsSelected_RVSeem"}},
        {"cart purchase", NotEnoughCashPanelOpened::FromCartBuyScreen, false, {"S_NEC_Cart_RVSeen"}},
        {"shelf purchase", NotEnoughCashPanelOpened::FromShelfBuyScreen, false, {"S_NEC_Shelf_RVSeen"}},
        {"shop top bar", NotEnoughCashPanelOpened::None, true, {"S_TopBar_RVSeen"}},
        {"nowhere in particular", NotEnoughCashPanelOpened::None, false, {}},
    };
    // The cases run in one world and their payouts pile up, so each round notes the cash and the
    // event count first and checks only what it added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t eventsBefore = Events().size();
        const int cash = economy().totalCash;
        notEnoughCash->SetActive(true);
        ui().NECPanelOpened = c.from;
        if (c.fromTopBar) ui().GetCashFromStoreTopBar();
        // Checked before the payout because the payout clears both the path and the noted screen.
        // That clearing also lets the next case start from None.
        EXPECT_EQ(ui().rvPath, c.fromTopBar ? RVPath::ShopTopBarRV : RVPath::None);
        ui().GiveUserCashAfterWatchingRewardedVideo();
        EXPECT_FALSE(notEnoughCash->activeSelf());
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_EQ(ui().NECPanelOpened, NotEnoughCashPanelOpened::None);
        EXPECT_EQ(ui().rvPath, RVPath::None);
        // The balance is read after 1.1 seconds of game time, once the counting up of the cash has
        // ended.
        run->Step(1.1f);
        EXPECT_EQ(economy().totalCash, cash + Amount(0));
        // Compares everything added since the round began, so a surplus event fails as surely as a
        // missing one. The cast gives the iterator a signed offset.
        EXPECT_EQ(std::vector<std::string>(Events().begin() + static_cast<long>(eventsBefore),
                                           Events().end()),
                  c.events);
    }
    // This path is set directly instead of through a button. The cases above have already added
    // events, so back() has an element to read.
    ui().rvPath = RVPath::cartPaymentRV;
    ui().GiveUserCashAfterWatchingRewardedVideo();
    EXPECT_EQ(Events().back(), "S_CartPaymentScreen_RVSeen");
}

TEST_F(Rewarded, TheOfferButtonsStartAVideoAndTheTopBarOneMarksItsPath) {
    struct Case {
        const char* button;
        RVPath path;
    };
    // No video is loaded during the loop, so a click shows itself by opening the loading panel.
    // The path tells the top bar's button from the other two.
    for (const Case c : {Case{"shopTopBarGetCashButton", RVPath::ShopTopBarRV},
                         Case{"notEnoughCashGetCashButton", RVPath::None},
                         Case{"cartGetCashButton", RVPath::None}}) {
        SCOPED_TRACE(c.button);
        // The round before leaves the panel open, and the first case also leaves its path set.
        // Without this reset the later checks could pass on leftovers.
        ui().rvPath = RVPath::None;
        loading->SetActive(false);
        GameObject* button = run->world.FindIncludingInactive(c.button);
        ASSERT_NE(button, nullptr);
        // Walks from the button up to the root and activates each ancestor, since a button inside
        // a closed panel is not active in the hierarchy even when its own flag is set.
        for (GameObject* shown = button; shown; shown = shown->parent()) shown->SetActive(true);
        button->GetComponent<Button>()->Click();
        EXPECT_TRUE(loading->activeSelf()) << "no video loaded";
        EXPECT_EQ(ui().rvPath, c.path);
    }
    // With a video ready the same kind of click plays it. A total of 1 also shows that the three
    // earlier clicks played none.
    rewarded->loaded = true;
    run->world.FindIncludingInactive("cartGetCashButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(rewarded->shown, 1);
}

TEST_F(Rewarded, ThePayoutFollowsTheLevelUpToTheLast) {
    // The cash is read again in each round because the first payout stays in the balance: the
    // second round starts from the old cash plus Amount(3) and must end Amount(12) higher.
    for (const int level : {3, 12}) {
        SCOPED_TRACE(level);
        economy().levelNumber = level;
        const int cash = economy().totalCash;
        ui().GiveUserCashAfterWatchingRewardedVideo();
        run->Step(1.1f);
        EXPECT_EQ(economy().totalCash, cash + Amount(level));
    }
}

TEST_F(Rewarded, ThePayoutSendsTheCashBurstToTheCashBox) {
    ASSERT_TRUE(ui().imageMover);
    ui().GiveUserCashAfterWatchingRewardedVideo();
    // One frame is enough for the icons to appear, while they are still on their way and can be
    // counted.
    Frames(1);
    // The mover may have other children, so only those with the cash tag that are not already
    // marked as destroyed count.
    int icons = 0;
    for (const GameObject* child : ui().imageMover->gameObject().children())
        if (child->CompareTag(ImageMover::kCashTag) && !child->IsDestroyed()) ++icons;
    EXPECT_EQ(icons, 10);
}

TEST_F(Rewarded, TestButtonsAddAndTakeFixedAmountsNeverBelowZero) {
    // Holds the handler as a member pointer next to the button's name, because the handler is
    // tested in both build types while the button exists in just one.
    struct Case {
        const char* button;
        void (UIManager::*press)();
        int from;
        int to;
    };
    const int rv = Amount(0);
    // The start amounts separate plain subtraction from the floor: rv + 7 minus rv leaves 7, and
    // 600 - 500 leaves 100, but 300 - 1000 must stop at 0.
    const Case cases[] = {
        {"GiveRVCash", &UIManager::GiveRVCash, 100, 100 + rv},
        {"GiveMinusRVCash", &UIManager::GiveMinusRVCash, rv + 7, 7},
        {"Give500Cash", &UIManager::Give500Cash, 0, 500},
        {"Give1000Cash", &UIManager::Give1000Cash, 0, 1000},
        {"GiveMinus500Cash", &UIManager::GiveMinus500Cash, 600, 100},
        {"GiveMinus1000Cash", &UIManager::GiveMinus1000Cash, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Sets the cash outright, with 0 respect points, so no case builds on the result of the
        // one before.
        SetBalances(c.from, 0);
        (ui().*c.press)();
        run->Step(1.1f);
        EXPECT_EQ(economy().totalCash, c.to);
        EXPECT_EQ(run->world.FindIncludingInactive(c.button) != nullptr, kDebugBuild)
            << "a debug build's screens carry the button, a release build's do not";
    }
}

}  // namespace
}  // namespace sup::hud_test

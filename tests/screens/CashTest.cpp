// Cash changes on the HUD: the one-second count, the floor at 0, checkout income with its
// flying label, overlapping changes and whole-number labels.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "HudFixture.h"

namespace sup::hud_test {
namespace {

using TextEnum = UIManager::TextEnum;

// Drives cash and RP changes through the HUD and compares the labels, the balance in memory and
// the saved balance. A change starts a count of one second: the labels run towards the new value,
// the save gets that value at the start, and memory follows at the end. A change made during a
// count joins it and starts the second again. Tests pass the first refresh before setting
// balances, then step at 60 frames a second, so 59 frames fall just short of the end and 61 just
// past it.
const std::vector<TextEnum> kCashLabels = {
    TextEnum::TotalEarnedCashText, TextEnum::TotalEarnedCashAtMarketPlace,
    TextEnum::TotalEarnedCashAtCart, TextEnum::TotalEarnedCashAtShop};

// The halfway value lies between the start and the floored end: 40 minus 50 ends at 0, so 20 is
// shown, not the 15 that a count towards -10 would give. Adding 45 to 0 reaches 22.5 and shows 22.
struct CashCase {
    const char* name;
    int start;
    int amount;   // added when positive, taken when negative
    int halfway;  // shown after half a second, to within one unit of truncation
    int end;
};

class CashCount : public HudRun, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashCount, RunsForOneSecondThenStoresTheBalance) {
    const CashCase& c = GetParam();
    PastFirstRefresh();
    SetBalances(c.start, 0);
    // MinusTheCashValue takes the size of the loss as a positive number, so the sign is turned
    // here.
    if (c.amount >= 0)
        ui().AddTheCashValue(c.amount);
    else
        ui().MinusTheCashValue(-c.amount);
    Frames(30);
    EXPECT_EQ(economy().totalCash, c.start) << "the balance changes only at the end";
    for (TextEnum slot : kCashLabels) EXPECT_NEAR(std::stoi(Label(slot)), c.halfway, 1);
    // Makes 61 frames in all, one more than the second needs, so rounding in the summed frame
    // times cannot leave the count unfinished.
    Frames(31);
    EXPECT_EQ(economy().totalCash, c.end);
    EXPECT_EQ(Saved().totalCash, c.end);
    for (TextEnum slot : kCashLabels) EXPECT_EQ(Label(slot), std::to_string(c.end));
}

INSTANTIATE_TEST_SUITE_P(Hud, CashCount,
                         ::testing::Values(CashCase{"FortyMinusFiftyEndsAtZero", 40, -50, 20, 0},
                                           CashCase{"MinusAll", 300, -300, 150, 0},
                                           CashCase{"AddToEmpty", 0, 45, 22, 45},
                                           CashCase{"AddRewardedVideo", 2000, 100, 2050, 2100}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count is saved ahead when it starts, so a kill during its second loses no change (a shelf
// bought and saved at once would otherwise be free after a restart).
struct AheadCase {
    const char* name;
    void (*change)(UIManager&);
    // Both balances are listed in each case, so a cash change that touched RP, or the reverse,
    // fails too.
    int cash, rp;  // saved at once
};

class BalancesAhead : public HudRun, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(BalancesAhead, AreSavedWhenTheCountStartsWhileTheRecordChangesAtItsEnd) {
    const AheadCase& c = GetParam();
    PastFirstRefresh();
    SetBalances(500, 40);
    // Writes 500 and 40 to the save first, so the values read after the change can only differ
    // from these because of the change.
    GameEconomy::Instance->UpdateJsonFile();
    c.change(ui());
    // One frame is enough for the save, while the count has 59 frames or so still to run.
    Frames(1);
    EXPECT_EQ(Saved().totalCash, c.cash);
    EXPECT_EQ(Saved().totalRP, c.rp);
    EXPECT_EQ(economy().totalCash, 500) << "the record in memory waits for the count";
    EXPECT_EQ(economy().totalRP, 40);
    Frames(61);
    EXPECT_EQ(economy().totalCash, c.cash);
    EXPECT_EQ(economy().totalRP, c.rp);
    EXPECT_EQ(Saved().totalCash, c.cash);
}

// Taking 900 from 500 must be saved as 0 at once, so the floor applies to the early save as well
// as to the final balance. The RP cases move 40 by 10 either way and leave cash at 500.
INSTANTIATE_TEST_SUITE_P(
    Hud, BalancesAhead,
    ::testing::Values(AheadCase{"CashAdded", [](UIManager& ui) { ui.AddTheCashValue(100); }, 600, 40},
                      AheadCase{"CashTaken", [](UIManager& ui) { ui.MinusTheCashValue(300); }, 200, 40},
                      AheadCase{"CashTakenPastZero", [](UIManager& ui) { ui.MinusTheCashValue(900); }, 0, 40},
                      AheadCase{"RpRaised", [](UIManager& ui) { ui.PlayRPAnimation(true); }, 500, 50},
                      AheadCase{"RpTaken", [](UIManager& ui) { ui.DecreaseRespectPoint(); }, 500, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudRun, ScannedProductOfPriceTwentyShowsPlusFortyFiveAndAddsItAfterOneSecond) {
    PastFirstRefresh();
    SetBalances(500, 0);
    customer->itemsInCart = 3;
    game().totalProductsScanned = 1;
    // The price of 20 and an extra 25 arrive as one amount, which gives the label "+ 45" and a
    // balance of 500 + 45 = 545.
    ui().CashAnimationAtScanTime(20 + 25);
    EXPECT_TRUE(ui().moveAbleCashForAnimation[0]->activeSelf());
    EXPECT_EQ(ui().moveAbleCashTextForAnimation[0]->text, "+ 45");
    // The index already points to the label for the next scan.
    EXPECT_EQ(ui().cashAnimationIndex, 1);
    Frames(59);
    EXPECT_EQ(economy().totalCash, 500);
    Frames(2);
    EXPECT_EQ(economy().totalCash, 545);
    EXPECT_EQ(Saved().totalCash, 545);
}

TEST_F(HudRun, ProductDroppedUnscannedTakesItsPriceWithoutAFlyingLabelAndStopsAtZero) {
    PastFirstRefresh();
    SetBalances(12, 0);
    customer->itemsInCart = 3;
    game().totalProductsScanned = 1;
    // A negative amount is a loss: 12 - 20 would be -8, so the balance stops at 0, and no label in
    // the pool may be shown.
    ui().CashAnimationAtScanTime(-20);
    for (const Ref<GameObject>& label : ui().moveAbleCashForAnimation)
        EXPECT_FALSE(label->activeSelf());
    Frames(61);
    EXPECT_EQ(economy().totalCash, 0);
}

TEST_F(HudRun, FlyingCashLabelsAreUsedInTurn) {
    PastFirstRefresh();
    customer->itemsInCart = 100;
    const int pool = static_cast<int>(ui().moveAbleCashForAnimation.size());
    // With a single label the index would be 0 after any number of scans, so the check below would
    // show nothing.
    ASSERT_GT(pool, 1);
    // One call per label: with a pool of 3 the index goes 1, 2 and back to 0.
    for (int i = 0; i < pool; ++i) ui().CashAnimationAtScanTime(30);
    EXPECT_EQ(ui().cashAnimationIndex, 0) << "back to the first label after the last";
}

TEST_F(HudRun, OverlappingChangesAllReachTheStoredBalance) {
    PastFirstRefresh();
    SetBalances(1000, 0);
    ui().AddTheCashValue(100);
    Frames(30);
    ui().MinusTheCashValue(30);
    customer->itemsInCart = 100;
    ui().CashAnimationAtScanTime(45);
    // Frame 60 is where the first count would have ended, but the changes at frame 30 began a new
    // second.
    Frames(30);
    EXPECT_EQ(economy().totalCash, 1000) << "still counting: the last change took over";
    Frames(31);
    // All three changes count: 1000 + 100 - 30 + 45 = 1115.
    EXPECT_EQ(economy().totalCash, 1115);
    EXPECT_EQ(Saved().totalCash, 1115);
    EXPECT_EQ(Label(TextEnum::TotalEarnedCashText), "1115");
}

TEST_F(HudRun, OverlappingTakeOverNeverJumpsTheCounterBack) {
    PastFirstRefresh();
    SetBalances(0, 0);
    ui().AddTheCashValue(600);
    Frames(40);
    // After 40 of 60 frames the label is well above 0 while the stored balance is still 0, so a
    // new count starting from the stored balance would drop back.
    const int shownBefore = std::stoi(Label(TextEnum::TotalEarnedCashText));
    ui().AddTheCashValue(60);
    // Read without a frame in between, to catch a jump made by the call itself.
    EXPECT_GE(std::stoi(Label(TextEnum::TotalEarnedCashText)), shownBefore);
    Frames(61);
    EXPECT_EQ(economy().totalCash, 660);
}

TEST_F(HudRun, OverlappingSubtractionsFloorTheCombinedBalanceAtZero) {
    PastFirstRefresh();
    SetBalances(100, 0);
    ui().MinusTheCashValue(70);
    Frames(10);
    ui().MinusTheCashValue(70);
    Frames(10);
    ui().AddTheCashValue(5);
    Frames(61);
    // The floor applies after each change: 100 - 70 = 30, then 30 - 70 stops at 0, then + 5 gives
    // 5. Summing first would give -35 and end at 0.
    EXPECT_EQ(economy().totalCash, 5);
}

// Empty text is refused separately, because all_of holds for an empty range. A minus sign or a
// decimal point fails, and the unsigned char keeps isdigit defined for every byte.
bool WholeNumberText(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

TEST_F(HudRun, CashLabelsShowWholeNumbersOnEveryFrameOfACount) {
    PastFirstRefresh();
    SetBalances(3, 0);
    ui().AddTheCashValue(7);
    // Each pass checks before it steps, so the first look comes right after the call and the last
    // after 61 frames, past the end of the count.
    for (int frame = 0; frame < 62; ++frame) {
        for (TextEnum slot : kCashLabels)
            ASSERT_TRUE(WholeNumberText(Label(slot))) << Label(slot) << " at frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(Label(TextEnum::TotalEarnedCashText), "10");
}

TEST(HudWholeNumber, TruncatesTowardZero) {
    struct Case {
        float value;
        const char* shown;
    };
    // Rounding down would turn -3.7 into -4, and rounding to nearest would turn 12.9 into 13. NaN
    // has no integer value and must show as 0.
    const std::vector<Case> cases = {{12.9f, "12"},
                                     {-3.7f, "-3"},
                                     {0.0f, "0"},
                                     {2100.0f, "2100"},
                                     {std::numeric_limits<float>::quiet_NaN(), "0"}};
    for (const Case& c : cases) EXPECT_EQ(UIManager::WholeNumber(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace sup::hud_test

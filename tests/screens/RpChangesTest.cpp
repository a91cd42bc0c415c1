// Respect points: the +10 of a customer's last product, the -10 of a refusal and its floor, the
// flying label, and the bar's step of 0.05 per 10 RP.

#include <string>
#include <vector>

#include "HudFixture.h"

namespace sup::hud_test {
namespace {

using TextEnum = UIManager::TextEnum;

// The start and the expected end of one refusal. barChange is a share of the whole bar: 10 points
// out of 200 are 0.05.
struct RefusalCase {
    const char* name;
    int rp;
    bool playerAtCounter;
    int rpAfter;
    bool labelShown;
    float barChange;
};

class Refusal : public HudRun, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, TakesTenRespectPointsOnlyFromTenUp) {
    const RefusalCase& c = GetParam();
    PastFirstRefresh();
    SetBalances(500, c.rp);
    const float barBefore = ui().rpFillerImage->fillAmount();
    // The bar is full at 200 points, so 40 points fill 0.2 of it. Checking the start first makes
    // the later difference meaningful.
    EXPECT_FLOAT_EQ(barBefore, static_cast<float>(c.rp) / 200);
    game().isPlayerAtCounter = c.playerAtCounter;
    ui().DecreaseRespectPoint();
    // Read straight after the call, before any frame runs. The label needs both a player at the
    // counter and at least 10 points to take.
    EXPECT_EQ(ui().moveAbleRPForAnimation->activeSelf(), c.labelShown);
    if (c.labelShown) {
        EXPECT_EQ(Label(TextEnum::RpAnimationText), "- 10");
    }
    // A change of 10 takes about 60 frames, so one more lets the balance, the save, the text and
    // the bar all reach their final values.
    Frames(61);
    EXPECT_EQ(economy().totalRP, c.rpAfter);
    EXPECT_EQ(Saved().totalRP, c.rpAfter);
    EXPECT_EQ(Label(TextEnum::RpText), std::to_string(c.rpAfter));
    EXPECT_NEAR(ui().rpFillerImage->fillAmount(), barBefore + c.barChange, 1e-5f);
}

// Five lies under the limit, and exactly ten is still taken and leaves 0. The names become part of
// the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Hud, Refusal,
    ::testing::Values(RefusalCase{"FiveIsLeftAlone", 5, true, 5, false, 0},
                      RefusalCase{"FortyAwayFromTheCounter", 40, false, 30, false, -0.05f},
                      RefusalCase{"FortyAtTheCounter", 40, true, 30, true, -0.05f},
                      RefusalCase{"ExactlyTen", 10, false, 0, false, -0.05f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudRun, ACustomerOfThreeProductsEarnsTenRespectPointsOnceAtTheThird) {
    PastFirstRefresh();
    SetBalances(500, 20);
    customer->itemsInCart = 3;
    const std::vector<float> prices = {45, -20, 30};  // scanned, dropped unscanned, scanned
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // The test raises the count itself before each call, as no real scanning runs here. The
        // reward depends on this count reaching itemsInCart, not on the sign of the price.
        game().totalProductsScanned = static_cast<int>(i) + 1;
        ui().CashAnimationAtScanTime(prices[i]);
        EXPECT_EQ(ui().moveAbleRPForAnimation->activeSelf(), i == 2) << "after product " << i;
    }
    EXPECT_EQ(Label(TextEnum::RpAnimationText), "+ 10");
    Frames(61);
    EXPECT_EQ(economy().totalRP, 30);
    // 500 + 45 - 20 + 30 = 555: a product dropped unscanned costs money but still counts towards
    // the ten points.
    EXPECT_EQ(economy().totalCash, 555);
    EXPECT_NEAR(ui().rpFillerImage->fillAmount(), 0.15f, 1e-5f);
}

TEST_F(HudRun, OverlappingRespectPointChangesAllReachTheBalanceAndTheBar) {
    PastFirstRefresh();
    SetBalances(500, 40);
    // The three changes start 20 frames apart, so each begins while the one before is still
    // counting. All must still add up: 40 + 10 + 10 - 10 = 50, and 50 / 200 = 0.25.
    ui().PlayRPAnimation(true);
    Frames(20);
    ui().PlayRPAnimation(true);
    Frames(20);
    ui().DecreaseRespectPoint();
    Frames(61);
    EXPECT_EQ(economy().totalRP, 50);
    EXPECT_NEAR(ui().rpFillerImage->fillAmount(), 0.25f, 1e-5f);
}

TEST_F(HudRun, RespectPointLabelCountsInWholeNumbers) {
    PastFirstRefresh();
    SetBalances(500, 0);
    ui().PlayRPAnimation(true);
    // Half of the counting time, so the text should be near 5; one point of tolerance covers the
    // rounding.
    Frames(30);
    EXPECT_NEAR(std::stoi(Label(TextEnum::RpText)), 5, 1);
    EXPECT_EQ(Label(TextEnum::RpText).find('.'), std::string::npos);
    // The text runs ahead of the balance, which takes the new value only when the counting ends.
    EXPECT_EQ(economy().totalRP, 0);
}

}  // namespace
}  // namespace sup::hud_test

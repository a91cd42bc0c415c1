// A new player's first two levels through the protocol, from a fresh data folder with only taps,
// walks and drags: the first shelf, the first order raised line by line, the first cart, the
// first customer served with the drag guides, the tutorial-complete panel that stops the game
// and lets it go on, the level's other customers; then on the second level the unlock-shelf
// panel that sends its customers, and the customer waiting for products nobody ordered yet, led
// from the customer to the marketplace, its order paid, and served. Each bubble and event in the
// order the player meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "PlayerSteps.h"

namespace sup::testing {
namespace {

using Json = GameProcess::Json;

class TutorialDrive : public AppFixture {
  protected:
    void SetUp() override {
        // The screens' interstitials would cover the steps: ads play in their test mode, showing
        // none (the second level is past the first interstitial's time).
        const std::string settings = (data / "no-ads.json").string();
        std::ofstream(settings) << R"({"ads": {"dontshowAdInTesting": true}})";
        Start({"--settings", settings});
        player = std::make_unique<PlayerSteps>(*game);
    }
    // Taps, lets the screen settle, and checks the bubble the tap leads to.
    void Tap(const std::string& target, double seconds, const std::string& bubble) {
        ASSERT_EQ(player->Tap(target), "") << target;
        player->Step(seconds);
        EXPECT_EQ(player->Bubble(), bubble) << "after " << target;
    }
    void Refused(const std::string& target, const std::string& why) {
        EXPECT_NE(player->Tap(target), "") << target << " is held back: " << why;
    }
    int ServedAt(int level) { return ReadSave("customersData")["Items"][level]["totalServedCustomers"]; }
    // Serves until `level` has `served` customers; a customer whose products were still falling
    // onto the counter is served again.
    void ServeUntil(int level, int served) {
        for (int visit = 0; visit < 10 && ServedAt(level) < served; ++visit) {
            ASSERT_FALSE(player->UntilSomeoneAtTheCounter(240).is_null()) << "visit " << visit;
            player->ServeAtTheCounter();
        }
        ASSERT_EQ(ServedAt(level), served);
    }

    void FirstShelfOrderAndCart();
    void FirstCustomer();
    void RestOfTheFirstLevel();
    void SecondLevelStarts();
    void MissingItemsLesson();

    std::unique_ptr<PlayerSteps> player;
};

void TutorialDrive::FirstShelfOrderAndCart() {
    player->Step(5);
    Tap("playButton", 3, "Click on the shop button.");
    ASSERT_TRUE(player->Shown("tutorialOverlay")) << "the screen is dimmed";
    Tap("storeButton", 1, "Click on the buy button to buy a shelf.");
    Tap("shelfCards[0]", 1, "Click to get a new shelf.");
    Tap("shelfGetButton", 6, "Click on market place button.");
    EXPECT_EQ(ReadSave("GameEconomy")["tutorialCompletionState"], 2);
    Tap("marketPlaceButton", 1, "Tap to select the item.");
    for (int i = 0; i < 4; ++i) Tap("itemCard_0_" + std::to_string(i), 0.2, "Tap to select the item.");
    Tap("itemCard_0_4", 0.2, "Click on next button to add items in cart.");
    Tap("NextButton", 0.5, "Increase order quantity of each item.");
    Refused("payButton", "Pay waits for the lines");
    for (int line = 0; line < 5; ++line)
        for (int tap = 0; tap < 3; ++tap) {
            const std::string plus = "CartItem[" + std::to_string(line) + "]/plusButton";
            ASSERT_EQ(player->Tap(plus), "") << plus;
            player->Step(0.2);
        }
    EXPECT_EQ(player->Bubble(), "Click on the Pay button.");
    Tap("payButton", 1, "");
    ASSERT_TRUE(player->StepUntilShown("tapToContinueSellingButton", 30)) << "the stocking ends in the prices";
    Tap("tapToContinueSellingButton", 1, "Click on the shop button.");
    EXPECT_EQ(ReadSave("GameEconomy")["tutorialCompletionState"], 3);
    Tap("storeButton", 1, "Tap to select the cart.");
    Tap("cartCards[0]", 1, "Tap to get the cart.");
    Tap("cartGetButton", 6, "Wait for customer.");
    EXPECT_EQ(ReadSave("GameEconomy")["tutorialCompletionState"], 4);
    EXPECT_TRUE(InOrder(player->Events(),
                        {"T_Started", "T_Shop_Opened", "T_Shelf_Get", "T_MarketPlace_Opened",
                         "T_Item_0_Selected", "T_Item_4_Selected", "T_MarketPlace_Next", "T_Cart_Pay",
                         "T_Cart_Screen_Opened", "T_Cart1_Get"}));
}

void TutorialDrive::FirstCustomer() {
    ASSERT_TRUE(player->StepUntilBubble("Wait for customer to pick items.", 60)) << "it comes in";
    ASSERT_FALSE(player->UntilSomeoneAtTheCounter(180).is_null()) << "it shops and reaches the counter";
    ASSERT_TRUE(player->ServeAtTheCounter());
    ASSERT_TRUE(player->StepUntilShown("tutorialCompleteContinueButton", 20)) << "the tutorial-complete panel";
    player->Step(1);
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.1}})["timeScale"], 0.0) << "the game stops";
    ASSERT_EQ(player->Tap("tutorialCompleteContinueButton"), "");
    player->Step(1);
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.1}})["timeScale"], 1.0) << "and goes on";
    EXPECT_EQ(ServedAt(0), 1);
    EXPECT_TRUE(InOrder(player->Events(), {"T_Cart1_Get", "T_Complete_Screen_Opened",
                                           "T_Customer_1Served", "T_ItemAdded_Continue"}));
}

void TutorialDrive::RestOfTheFirstLevel() {
    ASSERT_NO_FATAL_FAILURE(ServeUntil(0, 3));
    ASSERT_TRUE(player->StepUntilShown("tapToContinueButton", 20)) << "the level-complete panel";
    EXPECT_TRUE(InOrder(player->Events(), {"T_Customer_1Served", "T_Customer_2Served",
                                           "T_Customer_3Served"}));
}

void TutorialDrive::SecondLevelStarts() {
    Tap("tapToContinueButton", 1, "");
    ASSERT_TRUE(player->Shown("openShelfScreenButton")) << "the unlock-shelf panel offers the next shelf";
    const Json economy = ReadSave("GameEconomy");
    EXPECT_EQ(economy["levelNumber"], 1);
    EXPECT_EQ(economy["isTutorialCompleted"], true);
    player->Step(30);
    const std::vector<std::string> before = player->Events();
    EXPECT_EQ(std::count(before.begin(), before.end(), "Lvl_2_C_Enter_SupMKT"), 0)
        << "nobody comes in before the panel's button";
    Tap("openShelfScreenButton", 1, "");
    ASSERT_TRUE(player->Shown("shelvesShopPanel"));
    Tap("shopBackButton", 1, "Wait for customer.");
    EXPECT_TRUE(InOrder(player->Events(), {"T_Customer_3Served", "GP_Lvl_1_Completed",
                                           "GP_Lvl_2_Started", "Shelf_Screen_In_Shop_Opened"}));

    // The level's first customer finds its products and is served as usual.
    ASSERT_TRUE(player->StepUntilBubble("Wait for customer to pick items.", 60)) << "it comes in";
    ASSERT_NO_FATAL_FAILURE(ServeUntil(1, 1));
    EXPECT_TRUE(InOrder(player->Events(), {"Shelf_Screen_In_Shop_Opened", "Lvl_2_C_Served",
                                           "T_Customer_1Served"}));
}

void TutorialDrive::MissingItemsLesson() {
    // Away from the counter, the next customer finds products 5 and on missing and waits; the
    // camera shows it and the player is led to it.
    ASSERT_TRUE(player->LeaveTheCounter());
    ASSERT_TRUE(player->WalkTo(Json::array({12, 3})));
    ASSERT_TRUE(player->StepUntilBubble("Customer is waiting for these items.", 120));
    EXPECT_EQ(player->State()["activeVirtualCamera"], "customerZoomVirtualCamera");
    Refused("storeButton", "the shop waits for the lesson");
    ASSERT_TRUE(player->StepUntilBubble("Tap to interact with customer.", 3));
    Refused("marketPlaceButton", "the customer comes first");
    Tap("handIntractionButton", 0.5, "Click on the button.");
    EXPECT_EQ(player->Texts("missingItemsTextName[0]"), std::vector<std::string>{"Apple Juice"});
    EXPECT_TRUE(player->Shown("handOnOpenMarketPlaceBtn"));
    Refused("missingItemsOkayButton", "the panel is left by ordering");

    // The marketplace from the panel: products 5 to 9 one after the other, then Pay at once.
    Tap("openMarketPlaceFromMissingItemsButton", 1, "Tap to select items.");
    Refused("itemCard_0_6", "the cards come in turn");
    for (int i = 5; i < 9; ++i) Tap("itemCard_0_" + std::to_string(i), 0.2, "Tap to select items.");
    Tap("itemCard_0_9", 0.2, "Click on next button to add items in cart.");
    Tap("NextButton", 0.5, "Click at the Pay button.");
    Refused("CartItem[0]/plusButton", "the lesson orders one of each");
    Tap("payButton", 1, "");
    ASSERT_TRUE(player->StepUntilShown("tapToContinueSellingButton", 30));
    Tap("tapToContinueSellingButton", 1, "");
    EXPECT_NE(player->State()["activeVirtualCamera"], "customerZoomVirtualCamera");
    EXPECT_TRUE(InOrder(player->Events(), {"T_Customer_1Served", "MP_MissingItems_Opened_Lvl_2",
                                           "MP_ItemsSelected_Paid", "T_Items_added"}));

    // It picks the products it waited for and queues; the player is sent to the counter.
    ASSERT_TRUE(player->StepUntilBubble("Go to the counter to serve a customer.", 120));
    ASSERT_NO_FATAL_FAILURE(ServeUntil(1, 2));
    player->Step(2);
    EXPECT_TRUE(InOrder(player->Events(), {"T_Items_added", "Lvl_2_C_Served", "T_Customer_2Served",
                                           "T_Completed"}));
    EXPECT_EQ(player->Tap("marketPlaceButton"), "") << "the marketplace is the player's own again";
}

TEST_F(TutorialDrive, AFreshGameTeachesItselfThroughTheSecondLevelsMissingItems) {
    ASSERT_NO_FATAL_FAILURE(FirstShelfOrderAndCart());
    ASSERT_NO_FATAL_FAILURE(FirstCustomer());
    ASSERT_NO_FATAL_FAILURE(RestOfTheFirstLevel());
    ASSERT_NO_FATAL_FAILURE(SecondLevelStarts());
    ASSERT_NO_FATAL_FAILURE(MissingItemsLesson());
    const Json last = player->State();
    for (const Json& line : last["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

}  // namespace
}  // namespace sup::testing

// A new player's first minutes through the protocol, from a fresh data folder with only taps,
// walks and drags: the first shelf, the first order raised line by line, the first cart, the
// first customer served with the drag guides, the tutorial-complete panel that stops the game
// and lets it go on, and the level's other customers up to its end; each bubble and event in the
// order the player meets them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AppFixture.h"

namespace sup::testing {
namespace {

using Json = GameProcess::Json;

class TutorialDrive : public AppFixture {
  protected:
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        const Json answer = Send({{"cmd", "ui"}});
        for (const Json& element : answer["elements"])
            if (element["name"] == name) texts.push_back(element.value("text", ""));
        return texts;
    }
    std::string Bubble() {
        const std::vector<std::string> texts = Texts("tutorialInstructionText");
        return texts.empty() ? "" : texts.front();
    }
    // Taps, lets the screen settle, and checks the bubble the tap leads to.
    void Tap(const std::string& target, double seconds, const std::string& bubble) {
        const Json answer = Send({{"cmd", "tap"}, {"target", target}});
        ASSERT_TRUE(answer["ok"]) << target << ": " << answer.dump();
        Send({{"cmd", "step"}, {"seconds", seconds}});
        EXPECT_EQ(Bubble(), bubble) << "after " << target;
    }
    bool StepUntilShown(const std::string& name, int seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (!Texts(name).empty()) return true;
            Send({{"cmd", "step"}, {"seconds", 0.1}});
        }
        return false;
    }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        const Json state = State();
        for (const Json& event : state["analyticsEvents"]) names.push_back(event["name"]);
        return names;
    }
    Json Saved(const std::string& name) {
        std::ifstream in(data / name);
        return Json::parse(in);
    }
    // Walks to the counter and drags each of its products across the scanner.
    void ServeAtTheCounter() {
        ASSERT_EQ(Send({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", 0.6}})["outcome"],
                  "arrived");
        Send({{"cmd", "step"}, {"seconds", 1.5}});
        const Json state = State();
        const Json products = state["checkout"]["productsAtCounter"];
        ASSERT_FALSE(products.empty());
        for (const Json& product : products) {
            const Json dragged = Send(
                {{"cmd", "drag"}, {"object", product["productId"]}, {"to", "scanner"}, {"hold", 0.3}});
            ASSERT_TRUE(dragged["ok"]) << dragged.dump();
            Send({{"cmd", "step"}, {"seconds", 1.2}});
        }
        Send({{"cmd", "step"}, {"seconds", 4}});
    }
};

// The events of the first level's tutorial in the order the player raises them.
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& event : events)
        if (at < wanted.size() && event == wanted[at]) ++at;
    return at == wanted.size();
}

TEST_F(TutorialDrive, AFreshGameTeachesTheFirstShelfOrderCartAndCustomer) {
    // The screens' interstitials would cover the steps: ads play in their test mode, showing none.
    const std::string settings = (data / "no-ads.json").string();
    std::ofstream(settings) << R"({"ads": {"dontshowAdInTesting": true}})";
    Start({"--settings", settings});
    Send({{"cmd", "step"}, {"seconds", 5}});
    Tap("playButton", 3, "Click on the shop button.");
    ASSERT_FALSE(Texts("tutorialOverlay").empty()) << "the screen is dimmed";
    Tap("storeButton", 1, "Click on the buy button to buy a shelf.");
    Tap("shelfCards[0]", 1, "Click to get a new shelf.");
    Tap("shelfGetButton", 6, "Click on market place button.");
    EXPECT_EQ(Saved("GameEconomy")["tutorialCompletionState"], 2);
    Tap("marketPlaceButton", 1, "Tap to select the item.");
    for (int i = 0; i < 4; ++i) Tap("itemCard_0_" + std::to_string(i), 0.2, "Tap to select the item.");
    Tap("itemCard_0_4", 0.2, "Click on next button to add items in cart.");
    Tap("NextButton", 0.5, "Increase order quantity of each item.");
    const Json early = Send({{"cmd", "tap"}, {"target", "payButton"}});
    EXPECT_FALSE(early["ok"]) << "Pay waits for the lines: " << early.dump();
    for (int line = 0; line < 5; ++line)
        for (int tap = 0; tap < 3; ++tap) {
            const std::string plus = "CartItem[" + std::to_string(line) + "]/plusButton";
            ASSERT_TRUE(Send({{"cmd", "tap"}, {"target", plus}})["ok"]) << plus;
            Send({{"cmd", "step"}, {"seconds", 0.2}});
        }
    EXPECT_EQ(Bubble(), "Click on the Pay button.");
    Tap("payButton", 1, "");
    ASSERT_TRUE(StepUntilShown("tapToContinueSellingButton", 30)) << "the stocking ends in the prices";
    Tap("tapToContinueSellingButton", 1, "Click on the shop button.");
    EXPECT_EQ(Saved("GameEconomy")["tutorialCompletionState"], 3);
    Tap("storeButton", 1, "Tap to select the cart.");
    Tap("cartCards[0]", 1, "Tap to get the cart.");
    Tap("cartGetButton", 6, "Wait for customer.");
    EXPECT_EQ(Saved("GameEconomy")["tutorialCompletionState"], 4);
    EXPECT_TRUE(InOrder(Events(), {"T_Started", "T_Shop_Opened", "T_Shelf_Get",
                                   "T_MarketPlace_Opened", "T_Item_0_Selected", "T_Item_4_Selected",
                                   "T_MarketPlace_Next", "T_Cart_Pay", "T_Cart_Screen_Opened",
                                   "T_Cart1_Get"}));

    ASSERT_FALSE(UntilSomeoneAtTheCounter(180).is_null()) << "the first customer shops and reaches the counter";
    ServeAtTheCounter();
    ASSERT_TRUE(StepUntilShown("tutorialCompleteContinueButton", 20)) << "the tutorial-complete panel";
    Send({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.1}})["timeScale"], 0.0) << "the game stops";
    ASSERT_TRUE(Send({{"cmd", "tap"}, {"target", "tutorialCompleteContinueButton"}})["ok"]);
    Send({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(Send({{"cmd", "step"}, {"seconds", 0.1}})["timeScale"], 1.0) << "and goes on";
    EXPECT_EQ(Saved("customersData")["Items"][0]["totalServedCustomers"], 1);
    EXPECT_TRUE(InOrder(Events(), {"T_Cart1_Get", "T_Complete_Screen_Opened", "T_ItemAdded_Continue"}));

    // The level's other customers are served as usual, and the level completes.
    // A customer's products may still be falling onto the counter: it is served again then.
    for (int visit = 0; visit < 10 && Saved("customersData")["Items"][0]["totalServedCustomers"] < 3;
         ++visit) {
        ASSERT_FALSE(UntilSomeoneAtTheCounter(240).is_null()) << "visit " << visit;
        ServeAtTheCounter();
    }
    ASSERT_TRUE(StepUntilShown("tapToContinueButton", 20)) << "the level-complete panel";
    EXPECT_EQ(Saved("customersData")["Items"][0]["totalServedCustomers"], 3);
    const Json last = State();
    for (const Json& line : last["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

}  // namespace
}  // namespace sup::testing

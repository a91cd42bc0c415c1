// A player's order through the protocol: the marketplace button, a shelf's cards, the order
// cart's plus buttons, payment, the selling prices and tap to continue, on a game past the
// tutorial.

#include <fstream>
#include <string>

#include "AppFixture.h"

namespace sup::testing {
namespace {

using Json = GameProcess::Json;

class MarketPlaceDrive : public AppFixture {
  protected:
    void WriteSave(const std::string& name, const Json& record) {
        std::ofstream(data / name) << record.dump();
    }
    // A first run makes the saves; they are then moved past the tutorial: level index 2, the
    // first two levels' customers served, the first three shelves bought.
    void StartPastTheTutorial() {
        // The screens' interstitials would cover the marketplace: this drive plays with ads in
        // their test mode, where none is shown.
        const std::string settings = (data / "no-ads.json").string();
        std::ofstream(settings) << R"({"ads": {"dontshowAdInTesting": true}})";
        Start({"--settings", settings});
        Send({{"cmd", "step"}, {"seconds", 5}});
        ASSERT_EQ(game->Finish(), 0);
        Json economy = ReadSave("GameEconomy");
        economy["levelNumber"] = 2;
        economy["isTutorialCompleted"] = true;
        economy["tutorialCompletionState"] = 4;
        economy["totalCash"] = 500;
        WriteSave("GameEconomy", economy);
        Json customers = ReadSave("customersData");
        customers["Items"][0]["totalServedCustomers"] = 3;
        customers["Items"][1]["totalServedCustomers"] = 5;
        WriteSave("customersData", customers);
        Json shelves = ReadSave("ShelvesData");
        for (int s = 0; s < 3; ++s) shelves["Items"][s]["lockedStatus"] = false;
        WriteSave("ShelvesData", shelves);
        Start({"--settings", settings});
        Send({{"cmd", "step"}, {"seconds", 5}});
        ASSERT_TRUE(Send({{"cmd", "tap"}, {"target", "playButton"}})["ok"]);
        Send({{"cmd", "step"}, {"seconds", 3}});
    }
    void Tap(const std::string& target) {
        const Json answer = Send({{"cmd", "tap"}, {"target", target}});
        ASSERT_TRUE(answer["ok"]) << target << ": " << answer.dump();
    }
    // Steps a tenth of a second at a time until the element is on screen, for at most a minute.
    bool StepUntilShown(const std::string& name) {
        for (int i = 0; i < 600; ++i) {
            if (!Texts(name).empty()) return true;
            Send({{"cmd", "step"}, {"seconds", 0.1}});
        }
        return false;
    }
    // The texts of the visible elements of that name, in drawing order.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        const Json answer = Send({{"cmd", "ui"}});
        for (const Json& element : answer["elements"])
            if (element["name"] == name) texts.push_back(element["text"]);
        return texts;
    }
};

TEST_F(MarketPlaceDrive, APlayerOrdersFromTheLaptopPaysAndSeesTheSellingPrices) {
    StartPastTheTutorial();
    Tap("marketPlaceButton");
    Send({{"cmd", "step"}, {"seconds", 0.5}});
    Tap("shelfTab[1]");
    Tap("itemCard_1_0");  // Potato Chips, 14
    Tap("itemCard_1_8");  // Beef Jerky, 24
    Tap("NextButton");
    Send({{"cmd", "step"}, {"frames", 2}});
    Tap("CartItem[0]/plusButton");
    Tap("CartItem[0]/plusButton");
    Tap("CartItem[1]/plusButton");
    EXPECT_EQ(Texts("PaymentButtonRewardAmount_AtCartScreen"),
              std::vector<std::string>{"Pay <sprite=0> 90"});
    const Json order = State()["marketPlace"];
    EXPECT_EQ(order["cartTotalPrice"], 90);
    EXPECT_EQ(order["cartLines"], 2);
    EXPECT_EQ(order["selectedCartItems"][1],
              Json::parse(R"([{"item_Id":0,"item_Quantity":3},{"item_Id":8,"item_Quantity":2}])"));
    Tap("payButton");
    Send({{"cmd", "step"}, {"seconds", 1.2}});

    Json state = State();
    for (const Json& line : state["log"])
        if (line["level"] == "error") ADD_FAILURE() << line.dump();
    EXPECT_EQ(state["gameEconomyData"]["totalCash"], 410);
    EXPECT_EQ(state["marketPlace"]["signaledShelvesList"], Json::parse("[1, 1]"))
        << "one entry per product paid for";
    for (const char* list : {"shelvesDataList", "shelvesDataListHolder"}) {
        EXPECT_EQ(state[list][1]["items"]["availableQuantity"][0], 3) << list;
        EXPECT_EQ(state[list][1]["items"]["availableQuantity"][8], 2) << list;
    }
    EXPECT_EQ(ReadSave("ShelvesData")["Items"][1]["items"]["availableQuantity"][8], 2);
    ASSERT_TRUE(StepUntilShown("tapToContinueSellingButton")) << "the stocking ends in the prices";
    EXPECT_EQ(Texts("buyingPriceText"), (std::vector<std::string>{"( 14 )", "( 24 )"}));
    EXPECT_EQ(Texts("sellingPriceText"), (std::vector<std::string>{"39", "49"}));
    Tap("tapToContinueSellingButton");
    Send({{"cmd", "step"}, {"seconds", 0.5}});
    EXPECT_TRUE(Texts("sellingPriceText").empty());
    EXPECT_TRUE(State()["marketPlace"]["signaledShelvesList"].empty()) << "signalled at the tap";
    EXPECT_TRUE(Send({{"cmd", "tap"}, {"target", "marketPlaceButton"}})["ok"])
        << "the gameplay buttons are back";
}

}  // namespace
}  // namespace sup::testing

// A customer served from end to end through the protocol, as a script plays it: a store past
// the tutorial one customer short of its level's quota, the play button, the walk to the
// counter, each product dragged across the scanner; the cash, respect points and counters in
// the saves, and the level completing.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "AppFixture.h"

namespace sup::testing {
namespace {

using Json = GameProcess::Json;

class Serving : public AppFixture {
  protected:
    void EditSave(const std::string& name, const std::function<void(Json&)>& edit) {
        Json save = ReadSave(name);
        edit(save);
        std::ofstream(data / name) << save.dump();
    }
    // Level index 2 past the tutorial with 40 RP, the first shelf bought and full, carts of the
    // first three types, and the level's quota of 6 one customer short.
    void PrepareStore() {
        Start();
        Send({{"cmd", "step"}, {"seconds", 5}});
        ASSERT_EQ(game->Finish(), 0);
        EditSave("GameEconomy", [](Json& e) {
            e["levelNumber"] = 2;
            e["isTutorialCompleted"] = true;
            e["totalRP"] = 40;
        });
        EditSave("ShelvesData", [](Json& s) {
            for (int shelf = 0; shelf < 3; ++shelf) s["Items"][shelf]["lockedStatus"] = false;
            Json& first = s["Items"][0];
            first["isItemsAreAddedInShelf"] = true;
            for (Json& quantity : first["items"]["availableQuantity"]) quantity = 20;
        });
        EditSave("CartsData", [](Json& c) {
            for (const auto& [type, owned] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{2, 2}}) {
                c["Items"][type]["availableCarts"] = owned;
                c["Items"][type]["maxAvailableCarts"] = owned;
            }
        });
        EditSave("customersData", [](Json& d) {
            d["Items"][0]["totalServedCustomers"] = 3;
            d["Items"][1]["totalServedCustomers"] = 5;
            d["Items"][2]["totalServedCustomers"] = 5;
        });
    }
};

TEST_F(Serving, EveryScanPaysTheLastEarnsRespectAndTheQuotaCompletesTheLevel) {
    PrepareStore();
    Start();
    Send({{"cmd", "step"}, {"seconds", 4.5}});
    ASSERT_TRUE(Send({{"cmd", "tap"}, {"target", "playButton"}})["ok"]);
    const Json head = UntilSomeoneAtTheCounter(120);
    ASSERT_FALSE(head.is_null()) << "a customer shops and reaches the counter";
    ASSERT_EQ(Send({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", 0.6}})["outcome"],
              "arrived");
    Send({{"cmd", "step"}, {"seconds", 1.5}});

    Json state = State();
    const int cashBefore = state["gameEconomyData"]["totalCash"];
    const Json products = state["checkout"]["productsAtCounter"];
    ASSERT_EQ(products.size(), head["itemsInCart"].get<std::size_t>());
    int earned = 0;
    for (const Json& product : products) {
        const int shelf = product["shelf_Id"], item = product["item_Id"];
        earned += state["shelvesDataList"][shelf]["items"]["itemPrice"][item].get<int>() + 25;
        const Json dragged =
            Send({{"cmd", "drag"}, {"object", product["productId"]}, {"to", "scanner"}, {"hold", 0.3}});
        ASSERT_TRUE(dragged["ok"]) << dragged.dump();
        Send({{"cmd", "step"}, {"seconds", 1.2}});
    }
    Send({{"cmd", "step"}, {"seconds", 6}});  // bagged, handed over, the counts finish
    state = State();
    const std::string all = std::to_string(products.size());
    EXPECT_EQ(state["checkout"]["scannedCountText"], all + "/" + all);

    state = State();
    EXPECT_EQ(state["gameEconomyData"]["totalCash"], cashBefore + earned);
    EXPECT_EQ(state["gameEconomyData"]["totalRP"], 50);
    EXPECT_EQ(ReadSave("GameEconomy")["totalCash"], cashBefore + earned);
    EXPECT_EQ(ReadSave("GameEconomy")["totalRP"], 50);
    EXPECT_EQ(ReadSave("customersData")["Items"][2]["totalServedCustomers"], 6);
    bool served = false;
    for (const Json& event : state["analyticsEvents"]) served |= event["name"] == "Lvl_3_C_Served";
    EXPECT_TRUE(served);

    const Json tap = Send({{"cmd", "tap"}, {"target", "tapToContinueButton"}});
    ASSERT_TRUE(tap["ok"]) << "the level-complete panel is up: " << tap.dump();
    Send({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(ReadSave("GameEconomy")["levelNumber"], 3);
    state = State();
    EXPECT_EQ(state["customerGeneration"]["poolCustomers"], 0);
    std::string events;
    for (const Json& event : state["analyticsEvents"]) events += event["name"].get<std::string>() + " ";
    EXPECT_NE(events.find("GP_Lvl_3_Completed GP_Lvl_4_Started"), std::string::npos) << events;
    for (const Json& line : state["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

}  // namespace
}  // namespace sup::testing

// The shop through the control protocol, as a script plays it: a fresh game buys the first shelf
// and the first cart, each cutscene runs to its end, and the save files hold both purchases.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AppFixture.h"

using namespace sup::testing;
using Json = GameProcess::Json;

namespace {

class ShopProtocol : public AppFixture {
  protected:
    void Tap(const std::string& target) {
        const Json answer = Send({{"cmd", "tap"}, {"target", target}});
        ASSERT_TRUE(answer["ok"]) << target << ": " << answer.dump();
    }
    void Step(double seconds) { Send({{"cmd", "step"}, {"seconds", seconds}}); }
    Json Saved(const std::string& file) {
        std::ifstream in(data / file);
        return Json::parse(in, nullptr, false);
    }
};

}  // namespace

TEST_F(ShopProtocol, AFreshGameBuysAShelfAndACartAndBothCutscenesEndSaved) {
    Start();
    Step(4.5);
    Tap("playButton");
    Step(2.5);
    const int cash = State()["gameEconomyData"]["totalCash"];

    // The tutorial opens the shop on its shelves tab for the first shelf.
    Tap("storeButton");
    Tap("shelfCards[0]");
    Tap("shelfGetButton");
    Step(0.3);
    Json state = State();
    EXPECT_TRUE(state["cutScenes"]["isCutScenePlaying"]);
    EXPECT_EQ(state["activeVirtualCamera"], "cutSceneCamera");
    Step(3.2);
    state = State();
    EXPECT_FALSE(state["cutScenes"]["isCutScenePlaying"]);
    EXPECT_EQ(state["cutScenes"]["shelfCutScenesStarted"], 2);
    EXPECT_FALSE(Saved("ShelvesData")["Items"][0]["lockedStatus"]);
    const int shelfPrice = state["shelvesDataList"][0]["shelfPrice"];
    EXPECT_EQ(state["gameEconomyData"]["totalCash"], cash - shelfPrice);

    Tap("storeButton");
    Tap("cartsTab");
    Tap("cartCards[0]");
    EXPECT_EQ(State()["shop"]["cartsAtShopList"], Json::array({0}));
    Tap("cartGetButton");
    Step(1.2);
    EXPECT_TRUE(State()["cutScenes"]["isCutScenePlaying"]);
    Step(2.2);
    state = State();
    EXPECT_FALSE(state["cutScenes"]["isCutScenePlaying"]);
    EXPECT_NE(state["activeVirtualCamera"], "cutSceneCamera");
    const Json carts = Saved("CartsData")["Items"][0];
    EXPECT_EQ(carts["maxAvailableCarts"], 1);
    EXPECT_EQ(carts["availableCarts"], 1);
    EXPECT_TRUE(state["shop"]["cartsAtShopList"].empty());
    const Json events = state["analyticsEvents"];
    bool cartReported = false;
    for (const Json& event : events) cartReported |= event["name"] == "S_Cart_1_Purchased";
    EXPECT_TRUE(cartReported);
    for (const Json& line : state["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

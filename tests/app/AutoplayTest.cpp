// The autoplay bot from a fresh data folder: the tutorial to the end of the first level, and on
// through the second level's missing-items lesson to the end of a level played without guides.

#include "AutoplayFixture.h"

namespace sup::testing {
namespace {

bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& event : events)
        if (at < wanted.size() && event == wanted[at]) ++at;
    return at == wanted.size();
}

using Autoplay = AutoplayFixture;

TEST_F(Autoplay, FollowsTheTutorialToTheEndOfTheFirstLevel) {
    StartGame(3, R"({"ads": {"dontshowAdInTesting": true}})");
    const AutoplayResult result = PlayUntil([](const BotView& v) { return v.Level() >= 1; });
    ASSERT_TRUE(result.reached) << Describe(result);
    const BotView view = Look();
    const Json economy = Saved("GameEconomy");
    EXPECT_TRUE(economy["isTutorialCompleted"]);
    EXPECT_EQ(economy["tutorialCompletionState"], 4);
    EXPECT_EQ(view.Served(0), 3);
    EXPECT_TRUE(view.ShelfBought(0));
    EXPECT_EQ(Saved("CartsData")["Items"][0]["maxAvailableCarts"], 1);
    EXPECT_TRUE(InOrder(Events(view), {"T_Started", "T_Shop_Opened", "T_Shelf_Get", "T_MarketPlace_Opened",
                                       "T_Item_0_Selected", "T_Item_4_Selected", "T_MarketPlace_Next",
                                       "T_Cart_Pay", "T_Cart_Screen_Opened", "T_Cart1_Get",
                                       "T_Complete_Screen_Opened", "T_ItemAdded_Continue",
                                       "GP_Lvl_1_Completed", "GP_Lvl_2_Started"}));
    EXPECT_GE(result.memory.productsDragged, 3);
    ExpectAllAgree(view);
}

TEST_F(Autoplay, PlaysTheMissingItemsLessonAndAWholeLevelAfterIt) {
    StartGame(5, R"({"ads": {"dontshowAdInTesting": true}})");
    const AutoplayResult result = PlayUntil([](const BotView& v) { return v.Level() >= 3; });
    ASSERT_TRUE(result.reached) << Describe(result);
    const BotView view = Look();
    EXPECT_EQ(view.Served(1), view.Quota(1));
    EXPECT_EQ(view.Served(2), view.Quota(2));
    EXPECT_TRUE(view.ShelfBought(1));
    const std::vector<std::string> events = Events(view);
    EXPECT_TRUE(InOrder(events, {"T_Items_added", "T_Completed", "GP_Lvl_2_Completed", "GP_Lvl_3_Started",
                                 "GP_Lvl_3_Completed"}));
    EXPECT_GE(result.memory.ordersPaid, 1) << "the stock of a level without guides is the bot's own";
    ExpectAllAgree(view);
}

// A bot that stops getting on gives up and says where it stood: the first order's tutorial takes
// longer than a patience of a few seconds.
TEST_F(Autoplay, GivesUpWithTheReasonWhenNothingMovesForItsPatience) {
    StartGame(3, R"({"ads": {"dontshowAdInTesting": true}})");
    AutoplayGoal goal;
    goal.patienceSeconds = 8;
    const AutoplayResult result = bot_->Run(goal);
    EXPECT_FALSE(result.reached);
    EXPECT_NE(result.reason.find("no progress for"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("at level 1"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("the tutorial says \""), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("last action: "), std::string::npos) << result.reason;
    EXPECT_NE(Describe(result).find("gave up"), std::string::npos);
}

}  // namespace
}  // namespace sup::testing

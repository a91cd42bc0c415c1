// The whole game by the autoplay bot, from a fresh data folder to the end of the thirteenth
// level, with the ads service as it comes: interstitials closed as a player closes them,
// rewarded videos watched for cash when the store needs more than it has.

#include "AutoplayFixture.h"

namespace sup::testing {
namespace {

using AutoplayGame = AutoplayFixture;

TEST_F(AutoplayGame, PlaysAllThirteenLevelsToTheEnd) {
    StartGame(3);
    const AutoplayResult result = PlayUntil({});
    ASSERT_TRUE(result.reached) << Describe(result);
    const BotView view = Look();
    const Json economy = Saved("GameEconomy");
    EXPECT_TRUE(economy["isGameCompleted"]);
    EXPECT_EQ(economy["levelNumber"], 12) << "the last level stays the stored level";
    for (int level = 0; level < 13; ++level) EXPECT_EQ(view.Served(level), view.Quota(level)) << level;
    EXPECT_GT(result.memory.adsClosed, 0) << "a run this long meets interstitials";
    ExpectAllAgree(view);
}

}  // namespace
}  // namespace sup::testing

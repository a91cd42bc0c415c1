// Per-level customer counters: serving counts and saves, completes the level at its quota (or
// after one customer above level index 1 in a test build), and unlocks tutorial buttons.

#include <gtest/gtest.h>

#include <vector>

#include "GameRun.h"
#include "checkout/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "save/CustomerJsonData.h"
#include "save/FileHandler.h"
#include "screens/UIManager.h"
#include "support/CaseName.h"

namespace sup {
namespace {

using save_test::GameRun;
using save_test::TempDataFolder;

// The run is declared after the folder and so is destroyed before it, while the files it works on
// still exist.
struct CustomersRun : ::testing::Test {
    TempDataFolder folder;
    GameRun run{folder.path()};
    void SetUp() override { run.LoadGamePlay(); }
    CustomerJsonData& customers() { return *CustomerJsonData::Instance; }
    // Goes through a new FileHandler to the stored list and not to the live one, so it proves that
    // a count was saved. An index past the stored levels throws and fails the test.
    int ServedInFile(int level) {
        auto read =
            FileHandler(*run.files).ReadListFromJSON<LevelWiseCustomersData>("customersData");
        return read.value.at(level).totalServedCustomers;
    }
    // Taken from the loaded records, so the tests follow the quota the game itself uses.
    int Quota(int level) {
        return customers().levelWiseCustomersDataList[level].numberOfCustomersNeedToServe;
    }
};

TEST_F(CustomersRun, FreshCountersTotalZero) {
    EXPECT_EQ(customers().TotalServedCustomers(), 0);
}

TEST_F(CustomersRun, TheQuotathCustomerCompletesTheLevelAndLaterOnesCompleteItAgain) {
    const int quota = Quota(0);
    ASSERT_EQ(quota, 3) << "the tutorial's texts count on three customers at level index 0";
    // Starting at 1 serves one customer fewer than the quota: two of the three, which must not
    // complete the level yet.
    for (int i = 1; i < quota; ++i) customers().CustomerServedSuccessfully(0);
    EXPECT_TRUE(run.calls.Ids(HudCall::LevelComplete).empty());
    EXPECT_EQ(ServedInFile(0), quota - 1);
    customers().CustomerServedSuccessfully(0);
    EXPECT_EQ(ServedInFile(0), quota);
    EXPECT_EQ(run.calls.Ids(HudCall::LevelComplete), (std::vector<int>{0}));
    EXPECT_TRUE(UIManager::instance->isLevelUp);
    // The level stays open to customers after its quota. The fourth one asks for completion again
    // and still counts, so the total is 3 + 1 = 4.
    customers().CustomerServedSuccessfully(0);
    EXPECT_EQ(run.calls.Ids(HudCall::LevelComplete), (std::vector<int>{0, 0}));
    EXPECT_EQ(customers().TotalServedCustomers(), quota + 1);
}

struct TestBuildCase {
    bool testBuild;
    int level;
    bool completesAfterOne;
};

class TestBuildTarget : public CustomersRun, public ::testing::WithParamInterface<TestBuildCase> {};

// Serves a single customer, so a completion can only come from the shortcut of the test build.
TEST_P(TestBuildTarget, FirstServedCustomerCompletesOnlyAboveLevelOneInATestBuild) {
    GameManager::instance->isTestBuild = GetParam().testBuild;
    // With a quota of 1 the first customer would complete the level in either build, and the case
    // would prove nothing.
    ASSERT_GT(Quota(GetParam().level), 1);
    customers().CustomerServedSuccessfully(GetParam().level);
    EXPECT_EQ(!run.calls.Ids(HudCall::LevelComplete).empty(), GetParam().completesAfterOne);
}

// Level indices 1 and 2 stand on either side of the limit, and 12 shows that the shortcut holds
// far above it. The last row repeats level 2 without the test build, where one customer is not
// enough.
INSTANTIATE_TEST_SUITE_P(Customers, TestBuildTarget,
                         ::testing::Values(TestBuildCase{true, 0, false},
                                           TestBuildCase{true, 1, false},
                                           TestBuildCase{true, 2, true},
                                           TestBuildCase{true, 12, true},
                                           TestBuildCase{false, 2, false}),
                         [](const auto& info) {
                             // The prefix keeps the names unique, as gtest requires: level 2
                             // occurs once with the test build and once without.
                             return (info.param.testBuild ? "TestBuildLevel" : "PlayBuildLevel") +
                                    test::CaseName(info.param.level);
                         });

TEST_F(CustomersRun, FirstServedAtLevelZeroHidesTheTutorialCurves) {
    // The points are switched on first, since otherwise the check for hidden points could pass
    // without the call doing anything.
    for (const Ref<GameObject>& point : run.refs.tutorial.curvePoints) point->SetActive(true);
    customers().CustomerServedSuccessfully(0);
    for (const Ref<GameObject>& point : run.refs.tutorial.curvePoints)
        EXPECT_FALSE(point->activeSelf());
    for (const Ref<GameObject>& curve : run.refs.tutorial.curves) EXPECT_FALSE(curve->activeSelf());
}

TEST_F(CustomersRun, SecondServedAtLevelOneRestoresTheShopAndMarketplaceButtons) {
    Tutorial& tutorial = UIManager::instance->tutorial;
    GameObject& store = run.world.CreateObject("storeButton");
    GameObject& market = run.world.CreateObject("marketPlaceButton");
    tutorial.storeButton = store.AddComponent<Button>();
    tutorial.marketPlaceButton = market.AddComponent<Button>();
    tutorial.storeButtonCanvas = store.AddComponent<Canvas>();
    tutorial.marketPlaceBtnCanvas = market.AddComponent<Canvas>();
    tutorial.marketPlaceScrollRect =
        run.world.CreateObject("marketPlaceScroll").AddComponent<ScrollView>();
    // Puts each object in the opposite of its expected end state: buttons hidden, canvases
    // overriding the sorting, scrolling off. Every check after the second customer therefore shows
    // a real change.
    for (GameObject* button : {&store, &market}) button->SetActive(false);
    tutorial.storeButtonCanvas->overrideSorting = true;
    tutorial.marketPlaceBtnCanvas->overrideSorting = true;
    tutorial.marketPlaceScrollRect->SetEnabled(false);

    customers().CustomerServedSuccessfully(1);
    EXPECT_FALSE(store.activeSelf()) << "only the second customer of level index 1";
    customers().CustomerServedSuccessfully(1);
    EXPECT_TRUE(store.activeSelf());
    EXPECT_TRUE(market.activeSelf());
    EXPECT_FALSE(tutorial.storeButtonCanvas->overrideSorting);
    EXPECT_FALSE(tutorial.marketPlaceBtnCanvas->overrideSorting);
    EXPECT_TRUE(tutorial.marketPlaceScrollRect->enabled());
}

// Reads the file while the run is still going, so the count cannot depend on a save at shutdown.
// Two customers must give 2, which shows that the later save builds on the earlier one.
TEST_F(CustomersRun, EachServedCustomerIsOnDiskAtOnce) {
    customers().CustomerServedSuccessfully(4);
    customers().CustomerServedSuccessfully(4);
    EXPECT_EQ(ServedInFile(4), 2);
}

}  // namespace
}  // namespace sup

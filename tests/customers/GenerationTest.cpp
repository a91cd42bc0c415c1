// Customer generation by level over the real save owners on the fixed clock: the type sequence
// and its skips, templates and spawn points, the tutorial gate, shopping lists with their
// standing points in turn, the countdown label and clearing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/GameRun.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {
namespace {

constexpr int kTemplates = 3;
constexpr float kInitialWait = 3;
constexpr float kGap = 10;  // between steps once the tutorial is over

// Runs generation on a loaded game whose level data is replaced by small known values. A test
// calls Load, makes its own changes, then Begin, and moves the clock with run.Step; times in the
// tests count from the request made in Begin.
class Generation : public ::testing::Test {
  protected:
    // Level index `level` with its quota and type sequence; the tutorial over unless said.
    void Load(int level, int quota, std::vector<int> sequence, bool tutorialCompleted = true,
              int servedOnFirst = 3) {
        // Each template tags its root with its number, which lets SentTemplates tell later which
        // template a customer was made from. The templates are registered before the game loads.
        for (int t = 0; t < kTemplates; ++t)
            run.world.RegisterTemplate("customer " + std::to_string(t), [t](GameObject& root) {
                root.SetTag("template " + std::to_string(t));
                root.AddComponent<MovementSM>();
            });
        run.LoadGamePlay();
        GameEconomy& economy = *GameEconomy::Instance;
        economy.gameEconomyData.levelNumber = level;
        economy.gameEconomyData.isTutorialCompleted = tutorialCompleted;
        auto& counters = CustomerJsonData::Instance->levelWiseCustomersDataList;
        // Zero served customers here is what makes a game count as fresh for the choice of
        // template 0.
        counters[0].totalServedCustomers = servedOnFirst;
        counters[1].totalServedCustomers = tutorialCompleted ? 2 : 0;
        counters[static_cast<std::size_t>(level)].numberOfCustomersNeedToServe = quota;

        manager = CustomersManager::Instance.get();
        // The lists that the loaded game brought are emptied first, so that indexes in the tests
        // refer only to the points made here.
        manager->customers.clear();
        manager->customerSpawnPositions.clear();
        for (int t = 0; t < kTemplates; ++t) {
            manager->customers.push_back("customer " + std::to_string(t));
            manager->customerSpawnPositions.push_back(Point("spawn", {10.0f + t, 0, -4}));
        }
        manager->cartPoints.clear();
        // The cart point of type t is at index t - 1.
        for (int t = 1; t <= 5; ++t) manager->cartPoints.push_back(Point("cart point", {16, 0, 2.0f * t}));
        manager->shelvesPoints.assign(13, {});
        manager->shelvesAnimationPoints.assign(13, {});
        for (int shelf = 0; shelf < 13; ++shelf)
            for (int k = 0; k < 3; ++k) {
                // Shelves stand 2 apart along x and their three standing points 1 apart along z.
                // Shelf 2 with k = 1 has its standing point at (4, 0, 19) and its appearance point
                // at (4, 1, 20).
                const Vec3 at{2.0f * shelf, 0, 18.0f + k};
                manager->shelvesPoints[static_cast<std::size_t>(shelf)].shelves_Points.push_back(
                    Point("standing", at));
                manager->shelvesAnimationPoints[static_cast<std::size_t>(shelf)]
                    .shelves_Animation_Point.push_back(Point("appearance", at + Vec3{0, 1, 1}));
            }
        manager->levelWiseCustomers[static_cast<std::size_t>(level)].nextCustomerType =
            std::move(sequence);
        // The first value is the wait before the first step, the second the gap between later
        // ones: steps fall at 3, 13, 23 s and so on.
        manager->customerGenerationWaitTime[static_cast<std::size_t>(level)] = {kInitialWait, kGap};
        manager->refusedCustomersType.clear();
        manager->stopSendCustomers = false;
    }
    Ref<GameObject> Point(const std::string& name, Vec3 at) {
        GameObject& point = run.world.CreateObject(name);
        point.transform().SetPosition(at);
        return point;
    }
    // Lets the managers start (the spawn index is set then), then asks for the level.
    void Begin() {
        run.Step(0.02f);
        manager->SendCustomerOfNextLevel(true);
    }
    // A customer already destroyed is listed as -1, so the positions of the others still match the
    // order of sending.
    std::vector<int> SentTypes() const {
        std::vector<int> types;
        for (const Ref<GameObject>& sent : manager->sentToStoreCustomers)
            types.push_back(sent ? sent->GetComponent<MovementSM>()->customer.customerType : -1);
        return types;
    }
    std::vector<std::string> SentTemplates() const {
        std::vector<std::string> tags;
        for (const Ref<GameObject>& sent : manager->sentToStoreCustomers)
            tags.push_back(sent ? sent->tag() : "gone");
        return tags;
    }

    // Declared before the run, which is built from its path. Members are destroyed in reverse
    // order, so the run ends while the folder object still exists.
    save_test::TempDataFolder folder;
    save_test::GameRun run{folder.path()};
    // Null until Load has run.
    CustomersManager* manager = nullptr;
};

// One row of the table: the level's input and what must have been sent when the given time is
// over. The list of types leaves out skipped steps, while the counter includes them.
struct SequenceCase {
    const char* name;
    std::vector<int> sequence;
    int quota;
    int waitingType;  // a customer of this type waits for a cart; 0 for none
    float seconds;    // after the request
    std::vector<int> sentTypes;
    int stepsCounted;  // customersSentToStore at the end
};

class GenerationSequence : public Generation, public ::testing::WithParamInterface<SequenceCase> {};

// With {1, 2, 1, 3} and type 2 waiting, the steps at 3, 23 and 43 s send type 1 and those at 13
// and 33 s skip. That makes three customers from five steps, four of them counted by 44 s. With a
// quota of 3, six steps in 54 s leave the counter at 2, because five counted steps start over
// after three.
TEST_P(GenerationSequence, SendsTheTypesTheSequenceAndItsSkipsGive) {
    const SequenceCase& c = GetParam();
    Load(2, c.quota, c.sequence);
    if (c.waitingType > 0)
        CartsManager::Instance->waitingForCarts[static_cast<std::size_t>(c.waitingType - 1)] = true;
    Begin();
    run.Step(kInitialWait - 0.1f);
    EXPECT_TRUE(manager->sentToStoreCustomers.empty()) << "nobody before the initial wait";
    // Only the rest of the time is added, so the case's seconds still count from the request.
    run.Step(c.seconds - (kInitialWait - 0.1f));
    EXPECT_EQ(SentTypes(), c.sentTypes);
    EXPECT_EQ(manager->customersSentToStore, c.stepsCounted);
    EXPECT_EQ(manager->poolCustomers.size(), c.sentTypes.size());
    EXPECT_EQ(manager->customerIndexFromPool, static_cast<int>(c.sentTypes.size()));
}

// Steps run at 3, 13, 23, ... s after the request; a time just after a step sees it sent and
// the steps before it counted.
INSTANTIATE_TEST_SUITE_P(
    Steps, GenerationSequence,
    ::testing::Values(
        SequenceCase{"QuotaThreeCyclesWithoutTheLastEntry", {1, 2, 1, 3}, 3, 0, 54, {1, 2, 1, 1, 2, 1}, 2},
        SequenceCase{"ZeroEntrySkipsAndAdvancesByTwo", {1, 0, 2, 1}, 3, 0, 24, {1, 1}, 2},
        SequenceCase{"WaitingTypeSkipsAndAdvancesByTwo", {1, 2, 1, 3}, 5, 2, 44, {1, 1, 1}, 4},
        SequenceCase{"OnlyTheWaitingTypeSendsNobody", {2, 2, 1}, 5, 2, 44, {}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generation, RefusedTypesGoFirstThenTheSequence) {
    Load(2, 5, {1, 2, 1});
    manager->refusedCustomersType = {3, 2};
    Begin();
    // Runs to 24 s, which covers the steps at 3, 13 and 23 s: two for the refused types and one
    // for the sequence.
    run.Step(kInitialWait + 2 * kGap + 1);
    EXPECT_EQ(SentTypes(), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(manager->refusedCustomersType.empty());
}

TEST_F(Generation, NothingIsSentWhileStopSendCustomersIsSet) {
    Load(2, 5, {1, 2, 1});
    manager->stopSendCustomers = true;
    Begin();
    // Four steps fall within these 34 s, and the three before the last are counted although nobody
    // was sent.
    run.Step(kInitialWait + 3 * kGap + 1);
    EXPECT_TRUE(manager->sentToStoreCustomers.empty());
    EXPECT_EQ(manager->customersSentToStore, 3) << "the steps still count";
}

// By 14 s one loop has made two steps. A second loop started by the repeated request would bring
// extra customers into the list.
TEST_F(Generation, ALaterRequestNotFromTheMenuStartsNoSecondLoop) {
    Load(2, 5, {1, 1});
    Begin();
    manager->SendCustomerOfNextLevel(false);
    run.Step(kInitialWait + kGap + 1);
    EXPECT_EQ(SentTypes(), (std::vector<int>{1, 1}));
}

// One row of the table: how many customers the first level has served, and the templates expected
// from five steps.
struct TemplateCase {
    const char* name;
    int servedOnFirst;
    std::vector<std::string> templates;
};

class GenerationTemplates : public Generation, public ::testing::WithParamInterface<TemplateCase> {};

// The level is the same in both cases, so the difference comes from the served count alone. A
// fresh game gives 0, 1, 2, 1, 2; with one customer served before, the turn starts at 1 and
// template 0 does not appear.
TEST_P(GenerationTemplates, TemplateZeroOnlyOnAFreshGameThenTheOthersInTurn) {
    const TemplateCase& c = GetParam();
    Load(2, 10, {1, 1}, true, c.servedOnFirst);
    Begin();
    run.Step(kInitialWait + 4 * kGap + 1);
    EXPECT_EQ(SentTemplates(), c.templates);
    // Past the tutorial each customer starts at the spawn point of its template, under it.
    for (std::size_t i = 0; i < manager->sentToStoreCustomers.size(); ++i) {
        const GameObject& sent = *manager->sentToStoreCustomers[i];
        // The last character of the tag is the template's number, which works while there are at
        // most ten templates.
        const int t = sent.tag().back() - '0';
        const GameObject& spawn = *manager->customerSpawnPositions[static_cast<std::size_t>(t)];
        EXPECT_EQ(sent.parent(), &spawn);
        // The number in the name follows the order of sending, from 0.
        EXPECT_EQ(sent.name(), "Customer(Clone) - " + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spawns, GenerationTemplates,
    ::testing::Values(TemplateCase{"FreshGame", 0, {"template 0", "template 1", "template 2",
                                                    "template 1", "template 2"}},
                      TemplateCase{"SomebodyServedBefore", 1, {"template 1", "template 2",
                                                               "template 1", "template 2",
                                                               "template 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through the gate in three stages: no cart and no stocked shelf, then both present, then the
// flag that holds back the second customer.
TEST_F(Generation, TheTutorialGateLetsOneCustomerInAtATime) {
    Load(0, 3, {1, 1}, false, 0);
    ShelvesData& shelf = ShelvesJsonData::Instance->shelvesDataList[0];
    CartsManager& carts = *CartsManager::Instance;
    // Without a cart and a stocked shelf 0 the first level sends nobody during the tutorial.
    carts.orignalCopyList[0].maxAvailableCarts = 0;
    Begin();
    run.Step(kInitialWait + 1);
    EXPECT_TRUE(manager->sentToStoreCustomers.empty());

    carts.orignalCopyList[0].maxAvailableCarts = 1;
    shelf.lockedStatus = false;
    shelf.isItemsAreAddedInShelf = true;
    // The request is made again once the cart and the shelf are ready, and the first customer has
    // to come within 3.5 s of it.
    manager->SendCustomerOfNextLevel(false);
    run.Step(kInitialWait + 0.5f);
    ASSERT_EQ(SentTemplates(), (std::vector<std::string>{"template 0"}));
    EXPECT_TRUE(manager->isCustomerGeneratedForTutorial);
    const GameObject& first = *manager->sentToStoreCustomers[0];
    EXPECT_TRUE(Distance(first.transform().position(),
                         manager->customerSpawnPositions[0]->transform().position()) < 1e-4f);
    const MovementSM& sm = *first.GetComponent<MovementSM>();
    ASSERT_EQ(sm.customer.shelvesToVisit.size(), 1u);
    EXPECT_EQ(sm.customer.shelvesToVisit[0].shelfIndex, 0);
    const std::vector<int>& list = manager->tutorialCustomerItemIds[0].tutorialCustomers;
    const int units = manager->maxNumberOfItemsToPickOfEachCustomer[0];
    // The shopping list is the first units entries of the tutorial list, in their order. That list
    // must hold at least that many, since the end of the range is not checked.
    EXPECT_EQ(sm.customer.shelvesToVisit[0].itemToBuyIndex,
              std::vector<int>(list.begin(), list.begin() + units));

    run.Step(3 * 5);
    EXPECT_EQ(manager->sentToStoreCustomers.size(), 1u) << "the gate holds the next ones back";
    // Clearing the flag by hand stands for the moment the first customer is done with. The next
    // one comes within 5 s and sets the flag again, which closes the gate behind it.
    manager->isCustomerGeneratedForTutorial = false;
    run.Step(5);
    EXPECT_EQ(manager->sentToStoreCustomers.size(), 2u);
    EXPECT_TRUE(manager->isCustomerGeneratedForTutorial);
}

// Four customers meet three standing points per shelf, so the fourth gets the first point again: i
// % 3 runs 0, 1, 2, 0.
TEST_F(Generation, ShoppingListsTakeTheStandingPointsInTurn) {
    Load(2, 10, {3, 3});
    ShelvesJsonData::Instance->totalUnlockedShleves = 3;
    Begin();
    run.Step(kInitialWait + 3 * kGap + 1);
    ASSERT_EQ(manager->sentToStoreCustomers.size(), 4u);
    // The units are shared equally among the three unlocked shelves. The division is between
    // integers, so a remainder would be dropped: 7 units would give 2 per shelf.
    const int perShelf = manager->maxNumberOfItemsToPickOfEachCustomer[2] / 3;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const MovementSM& sm = *manager->sentToStoreCustomers[i]->GetComponent<MovementSM>();
        const auto& list = sm.customer.shelvesToVisit;
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].shelfIndex, 0);
        // Shelf 0 comes first in the list, while the order of the other two may vary, so only
        // their sum is compared.
        EXPECT_EQ(list[1].shelfIndex + list[2].shelfIndex, 3) << "shelves 1 and 2 in some order";
        const auto& standing = manager->shelvesPoints[0].shelves_Points;
        EXPECT_EQ(list[0].shelfPoint, standing[i % standing.size()]);
        // One cart point and three shelves. The list entry k therefore belongs to route entry k +
        // 1.
        ASSERT_EQ(sm.npc_Path.size(), 4u);
        // The cart point goes by the customer's type, 3, so its index is 2.
        EXPECT_EQ(sm.npc_Path[0], manager->cartPoints[2]);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(sm.npc_Path[k + 1], list[k].shelfPoint);
            EXPECT_EQ(static_cast<int>(list[k].itemToBuyIndex.size()), perShelf);
            EXPECT_EQ(list[k].quantityToBuyOfEachItem, std::vector<int>(perShelf, 1));
            EXPECT_TRUE(list[k].animationPoint);
        }
        EXPECT_EQ(sm.customer.customerName, "ABC Customer " + std::to_string(i));
        EXPECT_EQ(sm.customer.maxNumberOfItemsToPick, manager->maxNumberOfItemsToPickOfEachCustomer[2]);
        EXPECT_FALSE(sm.customer.isCustomerAvailable);
    }
}

// The first look comes 0.1 s after the creation, when the target index is still -1. Adding the
// delay to that lands 0.1 s past the departure, so neither check falls on the very moment of the
// change.
TEST_F(Generation, TheCustomerSetsOffForItsCartThreeSecondsAfterItsCreation) {
    Load(2, 10, {1, 1});
    Begin();
    run.Step(kInitialWait + 0.1f);
    ASSERT_EQ(manager->sentToStoreCustomers.size(), 1u);
    const MovementSM& sm = *manager->sentToStoreCustomers[0]->GetComponent<MovementSM>();
    EXPECT_EQ(sm.nextTargetPositionIndex, -1);
    run.Step(CustomersManager::kCartLegDelay);
    EXPECT_EQ(sm.nextTargetPositionIndex, 0);
    // The target is already the cart point at index 0, while this index stands one ahead of it.
    EXPECT_EQ(sm.customerPathCurrentIndex, 1);
}

// The label does not follow the steps of generation: it shows 38 s about a second after the
// request, although the first customer is due at 3 s. Some 40.5 s after the request it shows 9 s,
// which fits a restart from the level's gap of 10 s.
TEST_F(Generation, TheCountdownLabelRunsOnItsOwnAndRestartsFromTheLevelsGap) {
    Load(2, 10, {1, 1});
    GameObject& label = run.world.CreateObject("customerGenerationTimer");
    UIManager::instance->customerGenerationTimer = label.AddComponent<Text>();
    Begin();
    run.Step(1.01f);
    EXPECT_EQ(UIManager::instance->customerGenerationTimer->text, "00:38");
    run.Step(39);
    run.Step(0.5f);
    EXPECT_EQ(UIManager::instance->customerGenerationTimer->text, "00:09");
}

TEST_F(Generation, ClearingRemovesEveryCustomerAndStopsTheLoop) {
    Load(2, 10, {1, 2, 1});
    Begin();
    run.Step(kInitialWait + kGap + 1);
    ASSERT_EQ(manager->poolCustomers.size(), 2u);
    // A copy of the references, because clearing empties the pool itself. They test false once
    // their objects are destroyed.
    std::vector<Ref<GameObject>> live = manager->poolCustomers;
    // Set to something other than 0 so that the reset to 0 can be seen.
    manager->queueIndex = 2;
    manager->ClearAllCustomers();
    // The customers are checked after a short step, not straight after the call.
    run.Step(0.1f);
    for (const Ref<GameObject>& customer : live) EXPECT_FALSE(customer);
    EXPECT_TRUE(manager->poolCustomers.empty());
    EXPECT_TRUE(manager->sentToStoreCustomers.empty());
    EXPECT_EQ(manager->customerIndexFromPool, 0);
    EXPECT_EQ(manager->queueIndex, 0);
    EXPECT_EQ(manager->nextCustomerTypeIndex, 0);
    // Thirty seconds would hold three more steps if the loop were still running.
    run.Step(3 * kGap);
    EXPECT_TRUE(manager->poolCustomers.empty()) << "the sending loop has stopped";
}

TEST_F(Generation, RemovingACustomerFromThePoolDestroysItOnce) {
    Load(2, 10, {1, 1});
    Begin();
    run.Step(kInitialWait + kGap + 1);
    ASSERT_EQ(manager->poolCustomers.size(), 2u);
    // This reference is kept apart from the pool, so it can still be asked about the customer
    // after its entry is gone.
    Ref<GameObject> first = manager->poolCustomers[0];
    GameObject& stranger = run.world.CreateObject("stranger");
    manager->RemoveCustomerFromPool(stranger);
    EXPECT_EQ(manager->poolCustomers.size(), 2u) << "an object not in the pool is ignored";
    manager->RemoveCustomerFromPool(*first);
    run.Step(0.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->poolCustomers.size(), 1u);
    // The index follows the size of the pool: it was 2 after two customers and drops to 1 with the
    // removal.
    EXPECT_EQ(manager->customerIndexFromPool, 1);
}

}  // namespace
}  // namespace sup

/*
 * Boots the whole game without a window or sound device and drives it frame by frame, from the
 * loading scene into the store. The fixture builds a new host over its own data directory for each
 * test, so a test begins as a new game with no saves. The loading scene has index 0 and the store
 * index 1; tests let about 4.5 s pass and assert the index before they use the store's singletons.
 * From there they check the boot itself, the counter view, the release of handles on leaving, a
 * first customer's trip and the cleaner's pose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "app/control/GameCommands.h"
#include "platform/core/CameraBrain.h"
#include "platform/core/Services.h"
#include "platform/audio/AudioEngine.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include <sstream>
#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/RigControl.h"
#include "customers/WasherMan.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "support/Steps.h"

using namespace sup;

namespace {

struct GameFixture : ::testing::Test {
    // The random suffix keeps tests and parallel runs out of one another's save files.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("superette-game-" + std::to_string(std::random_device{}()));
    // Constructed before SetUp builds the host, so messages logged during boot are captured too.
    ScopedLogCapture logs;
    std::unique_ptr<GameHost> host;

    void SetUp() override {
        AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.contentDir = SUPERETTE_CONTENT;
        std::string error;
        host = GameHost::Create(options, AudioDeviceKind::Null, error);
        ASSERT_TRUE(host) << error;
    }
    // The host goes first, so the game has shut down before its data directory is deleted.
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(data);
    }
    void Seconds(float s) {
        test::StepSeconds([this](float dt) { host->Frame(dt); }, s);
    }
};

}  // namespace

// After 1 s the loading scene must still be up; at 4.5 s in total the store must have replaced it.
TEST_F(GameFixture, BootsThroughTheLoadingSceneIntoTheStoreWithoutErrors) {
    Seconds(1);
    EXPECT_EQ(host->world().sceneIndex(), 0);
    Seconds(3.5f);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    EXPECT_TRUE(GameManager::instance);
    ASSERT_TRUE(GameEconomy::Instance);
    EXPECT_EQ(GameEconomy::Instance->gameEconomyData.totalCash, 2000);
    EXPECT_NE(host->world().FindWithTag("Player"), nullptr);
    // Adds one failure per logged error, so the report lists them all instead of stopping at the
    // first.
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
    // The directory was new to this test, so these files can only come from this boot.
    EXPECT_TRUE(std::filesystem::exists(data / "GameEconomy"));
    EXPECT_TRUE(std::filesystem::exists(data / "ShelvesData"));
    EXPECT_TRUE(std::filesystem::exists(data / "CartsData"));
    EXPECT_TRUE(std::filesystem::exists(data / "customersData"));
}

// Moves the player through the control session's walk command instead of setting a position, so
// arriving at the counter is what has to switch the view.
TEST_F(GameFixture, WalkingIntoTheCounterSwitchesToTheScanningView) {
    Seconds(4.5f);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    ASSERT_TRUE(GameManager::instance);
    std::ostringstream answers;
    ControlSession session(answers);
    RegisterGameCommands(session, CommandContext{*host, logs.sink()});
    const auto walked = session.Execute({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", 0.6}});
    EXPECT_EQ(walked["outcome"], "arrived") << walked.dump();
    Seconds(0.2f);
    GameManager& game = *GameManager::instance;
    EXPECT_TRUE(game.isPlayerAtCounter);
    ASSERT_TRUE(game.counterVirtualCamera);
    EXPECT_EQ(game.counterVirtualCamera->priority(), 100);
    // The camera's priority is up 0.2 s after arrival, but the brain gets a further 1.5 s to make
    // that camera the live one.
    Seconds(1.5f);
    auto* brain = host->world().FindComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->LiveCamera(), game.counterVirtualCamera.get());
}

// The baselines are counted in the loading scene before any frame runs. Returning to that scene
// must bring all three counts back to them exactly; a handle the store kept would leave its count
// higher.
TEST_F(GameFixture, LeavingTheStoreReleasesEveryPhysicsNavigationAndSoundHandle) {
    Services& services = host->services();
    const std::size_t physicsBefore = services.physics->LiveHandleCount();
    const std::size_t navBefore = services.navigation->LiveHandleCount();
    const std::size_t audioBefore = services.audio->LiveHandleCount();
    Seconds(4.5f);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    // Growth here gives the later comparison meaning: had the store created nothing, equal counts
    // would prove nothing.
    EXPECT_GT(services.physics->LiveHandleCount(), physicsBefore);
    EXPECT_GT(services.audio->LiveHandleCount(), audioBefore);

    host->world().LoadScene(0);  // the home button's way back
    // Long enough for the scene change to take effect, yet far short of the time the loading scene
    // needs to open the store again.
    Seconds(0.1f);
    EXPECT_EQ(services.physics->LiveHandleCount(), physicsBefore);
    EXPECT_EQ(services.navigation->LiveHandleCount(), navBefore);
    EXPECT_EQ(services.audio->LiveHandleCount(), audioBefore);

    Seconds(4.5f);  // and the boot runs again into a fresh store
    EXPECT_EQ(host->world().sceneIndex(), 1);
    EXPECT_TRUE(GameEconomy::Instance);
}

// Follows one customer from its spawn point to the cart, the shelf and its picks. Each stage waits
// on a condition with a time limit, so a customer that gets stuck fails the test instead of
// hanging it.
TEST_F(GameFixture, AFreshGameSendsItsFirstCustomerToTheCartAndTheShelfWhereItPicksCopiesWithIdsOfTheirOwn) {
    Seconds(4.5f);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    Seconds(1.5f);
    CartsManager& carts = *CartsManager::Instance;
    // Both lists get the same single cart, so the working list and its copy agree; taking that
    // cart must later bring the count from 1 to 0.
    for (std::vector<Carts>* list : {&carts.cartsList, &carts.orignalCopyList}) {
        (*list)[0].maxAvailableCarts = 1;
        (*list)[0].availableCarts = 1;
    }
    // Opens shelf 0 and marks it as stocked, and the customer is then expected to have it as its
    // one shelf to visit.
    ShelvesData& shelf = ShelvesJsonData::Instance->shelvesDataList[0];
    shelf.lockedStatus = false;
    shelf.isItemsAreAddedInShelf = true;
    CustomersManager& generation = *CustomersManager::Instance;
    ASSERT_EQ(generation.customers.size(), generation.customerSpawnPositions.size());
    generation.SendCustomerOfNextLevel(true);
    // Runs 0.1 s past the first level's initial wait, so exactly one customer should be out.
    Seconds(generation.customerGenerationWaitTime[0].initialWaitTime + 0.1f);

    ASSERT_EQ(generation.poolCustomers.size(), 1u);
    GameObject& customer = *generation.poolCustomers[0];
    EXPECT_TRUE(customer.activeInHierarchy());
    const Vec3 spawn = generation.customerSpawnPositions[0]->transform().position();
    Vec3 offset = customer.transform().position() - spawn;
    offset.y = 0;  // the agent stands on the navigation mesh
    EXPECT_LT(offset.Length(), 0.05f) << "template 0 at spawn 0";
    MovementSM& sm = *customer.GetComponent<MovementSM>();
    ASSERT_EQ(sm.customer.shelvesToVisit.size(), 1u);
    EXPECT_EQ(sm.customer.shelvesToVisit[0].shelfIndex, 0);
    EXPECT_TRUE(generation.isCustomerGeneratedForTutorial) << "alone in the store";

    const auto frame = [this](float dt) { host->Frame(dt); };
    ASSERT_TRUE(test::StepUntil(frame, [&] { return sm.isCartPickedUp; }, 60))
        << "walks to the cart point over the navigation mesh and takes the cart";
    EXPECT_TRUE(sm.carts[0]->activeSelf());
    EXPECT_EQ(carts.cartsList[0].availableCarts, 0);
    const Vec3 standing = sm.customer.shelvesToVisit[0].shelfPoint->transform().position();
    EXPECT_TRUE(test::StepUntil(
        frame, [&] { return Distance(customer.transform().position(), standing) < 0.6f; }, 60))
        << "and goes on to its shelf";
    EXPECT_EQ(generation.poolCustomers.size(), 1u) << "the gate holds the next one back";

    const std::size_t wanted = sm.customer.shelvesToVisit[0].itemToBuyIndex.size();
    // With nothing wanted, the wait for picks below would succeed at once and prove nothing.
    ASSERT_GT(wanted, 0u);
    ASSERT_TRUE(test::StepUntil(
        frame, [&] { return sm.totalPickedItemsCount >= static_cast<int>(wanted); }, 30))
        << "picks what it came for";
    std::set<std::string> ids;
    for (const Ref<GameObject>& product : sm.itemsInCart) {
        ASSERT_TRUE(product);
        const DragDrop* drag = product->GetComponent<DragDrop>();
        ASSERT_NE(drag, nullptr) << product->name() << " is a copy of a product template";
        // A result of 0 from rfind with start 0 means the id begins with the product's name and a
        // dash; anything may follow.
        EXPECT_EQ(drag->productId.rfind(product->name() + "-", 0), 0u) << drag->productId;
        EXPECT_TRUE(ids.insert(drag->productId).second) << "the copy counter makes each id unique";
    }
    // Since duplicates were rejected above, this also says the cart holds exactly as many products
    // as were wanted.
    EXPECT_EQ(ids.size(), wanted);
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
}

TEST_F(GameFixture, TheCleanerHoldsHisMachineAndHisSignFacesThePlayer) {
    Seconds(5);
    ASSERT_EQ(host->world().sceneIndex(), 1);
    GameObject* cleaner = host->world().Find("WasherMan");
    ASSERT_NE(cleaner, nullptr);
    const Animator* animator = cleaner->GetComponent<Animator>();
    const RigControl* rig = cleaner->GetComponent<RigControl>();
    ASSERT_TRUE(animator && rig);
    EXPECT_TRUE(rig->ikActive);
    const auto& hands = rig->washerMan.IdleCaseWasherMachine_IKPoints;
    ASSERT_EQ(hands.size(), 2u);
    // Point 0 belongs to the right hand and point 1 to the left; swapping them in the rig fails
    // both checks.
    EXPECT_LT(Distance(animator->GetIKPosition(IKGoal::RightHand), hands[0]->transform().position()), 1e-4f);
    EXPECT_LT(Distance(animator->GetIKPosition(IKGoal::LeftHand), hands[1]->transform().position()), 1e-4f);
    const WasherMan* washer = cleaner->GetComponent<WasherMan>();
    ASSERT_TRUE(washer && washer->hireMe && washer->player);
    Vec3 toPlayer = washer->player->transform().position() - washer->hireMe->transform().position();
    // Height is dropped, so only the sign's heading counts and not whether the player stands lower
    // or higher.
    toPlayer.y = 0;
    // For unit vectors a dot product above 0.999 means the sign is within about 2.6 degrees of the
    // player's direction.
    EXPECT_GT(Dot(washer->hireMe->transform().forward(), toPlayer.Normalized()), 0.999f);
}

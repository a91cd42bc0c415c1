// The three sight rays from the main camera: the laptop that opens the marketplace, the cleaner
// whose hand button shows within reach, and the waiting customer's interaction button.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/storage/CreateDiskFileStore.h"
#include "platform/storage/CreateJsonPreferences.h"
#include "save/CustomerJsonData.h"

namespace sup::test {

namespace {

// A customer the ray can meet: waits for missing products or not.
class WaitingCustomer : public CheckoutCustomer {
  public:
    bool waiting = false;
    int hintsHidden = 0;
    bool IsOutOfStockTimerRunning() const override { return waiting; }
    void DeactiveInstructionAtItems() override { ++hintsHidden; }
};

struct CleanerStep {
    float distance;  // from the player to the cleaner
    bool handShown;  // after looking from there
};

}  // namespace

class SightRays : public PlayerFixture {
  protected:
    // A standing figure: its position at its feet, its collider a body's height.
    GameObject& Figure(const std::string& name, const std::string& tag, float z) {
        return Box(name, {0, 0, z}, {0.6f, 2, 0.6f}, tag, {0, 1, 0});
    }
    void MoveTo(GameObject& o, float z) {
        o.transform().SetPosition({0, 0, z});
        Frames(2);
    }
};

TEST_F(SightRays, CleanerHandShowsWithinThreeMetresAndHidesPastThreePointTwo) {
    GameObject& cleaner = Figure("WasherMan", "WasherMan", 3.3f);
    const std::vector<CleanerStep> walk = {
        {3.3f, false}, {3.1f, false},  // from afar, 3.1 is not yet within reach
        {2.9f, true},  {3.1f, true},   // once shown, 3.1 keeps it
        {3.19f, true}, {3.3f, false},  // past 3.2 it hides
        {2.5f, true},
    };
    for (const CleanerStep& step : walk) {
        MoveTo(cleaner, step.distance);
        EXPECT_EQ(fpc().isInterationHandOfWasherManActiveThroughRayCast, step.handShown)
            << "at " << step.distance << " m";
        EXPECT_EQ(cleanerHand->activeSelf(), step.handShown) << "at " << step.distance << " m";
        EXPECT_NEAR(fpc().distance, step.distance, 1e-3f);
    }

    Box("shelf", {0, 0, 1.5f}, {2, 2, 0.2f}, "Untagged", {0, 1, 0});  // something in between
    Frames(2);
    EXPECT_FALSE(fpc().isInterationHandOfWasherManActiveThroughRayCast);
    EXPECT_FALSE(cleanerHand->activeSelf()) << "looking at anything else hides the hand";
}

TEST_F(SightRays, CleanerHandStaysWhenTheRayMeetsNothing) {
    GameObject& cleaner = Figure("WasherMan", "WasherMan", 2);
    Frames(2);
    ASSERT_TRUE(cleanerHand->activeSelf());
    input.look = {900, 0};  // turn away from everything: nothing within 20 m ahead
    Frames(1);
    input.look = {};
    Frames(2);
    EXPECT_TRUE(cleanerHand->activeSelf());
    fpc().ResetWasherPanelHand();
    EXPECT_FALSE(fpc().isInterationHandOfWasherManActiveThroughRayCast);
    (void)cleaner;
}

TEST_F(SightRays, LaptopOpensTheMarketplaceOnceUntilItsAreaIsLeft) {
    GameObject& marketPlace = world.CreateObject("MarketPlace");
    marketPlace.SetActive(false);
    ui->UIPanels.resize(static_cast<std::size_t>(UIManager::Panels::MarketPlace) + 1);
    ui->UIPanels[static_cast<std::size_t>(UIManager::Panels::MarketPlace)] = marketPlace;
    OutlineHighlight& outline = Box("laptop", {0, 1.2f, 1.2f}, {0.4f, 0.05f, 0.3f}, "laptop")
                                    .AddComponent<OutlineHighlight>();
    outline.SetEnabled(false);
    gm->laptopOutline = outline;
    Trigger("laptopArea", {0, 1.5f, 0.5f}, {3, 3, 3}, "laptopArea");
    input.look = {0, 61};  // about 18 degrees down, at it
    Frames(1);
    input.look = {};
    Frames(25);  // the marketplace shows 0.35 s after the laptop opens it
    EXPECT_TRUE(fpc().playerIsInLaptopArea);
    EXPECT_TRUE(marketPlace.activeSelf()) << "the marketplace is on screen";
    EXPECT_EQ(calls.Count(HudCall::MarketPlaceOpening), 1);
    EXPECT_TRUE(outline.enabled());
    marketPlace.SetActive(false);  // closed; the laptop stays in sight
    Frames(10);
    EXPECT_FALSE(marketPlace.activeSelf()) << "looking on does not reopen it";
    EXPECT_EQ(calls.Count(HudCall::MarketPlaceOpening), 1) << "looking on does not reopen it";

    Place({0, 0.02f, -6});  // out of the area
    EXPECT_FALSE(fpc().playerIsInLaptopArea);
    EXPECT_FALSE(fpc().islaptopOpendThroughRayCast);
    EXPECT_FALSE(outline.enabled());
    EXPECT_FALSE(marketPlace.activeSelf()) << "out of the area the ray is off";
    EXPECT_EQ(calls.Count(HudCall::MarketPlaceOpening), 1) << "out of the area the ray is off";

    Place({0, 0.02f, 0});
    Frames(25);
    EXPECT_TRUE(marketPlace.activeSelf()) << "back in the area, the laptop opens it again";
    EXPECT_EQ(calls.Count(HudCall::MarketPlaceOpening), 2);

    marketPlace.SetActive(false);
    fpc().ResetLaptopState();
    EXPECT_FALSE(outline.enabled());
    Frames(25);
    EXPECT_TRUE(marketPlace.activeSelf());
    EXPECT_EQ(calls.Count(HudCall::MarketPlaceOpening), 3);
}

class CustomerRay : public SightRays {
  protected:
    // The counters' owner keeps its save file in a data folder of its own.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("superette-player-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        files = CreateDiskFileStore(folder.string());
        preferences = CreateJsonPreferences(*files);
        world.services().files = files.get();
        world.services().preferences = preferences.get();

        world.BeginBatch();
        GameObject& o = world.CreateObject("CustomerJsonData");
        customers = &o.AddComponent<CustomerJsonData>();
        customers->levelWiseCustomersData.resize(2);
        world.EndBatch();
        customer = &Figure("customer", "NPC", 2.5f).AddComponent<WaitingCustomer>();
    }
    void ServedAtLevelOne(int served) {
        customers->levelWiseCustomersDataList.at(1).totalServedCustomers = served;
    }
    void TearDown() override {
        world.services().files = nullptr;  // the folder goes before the world
        world.services().preferences = nullptr;
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Preferences> preferences;
    CustomerJsonData* customers = nullptr;
    WaitingCustomer* customer = nullptr;
};

TEST_F(CustomerRay, IsOffUntilTheSecondCustomerOfLevelOneIsServed) {
    customer->waiting = true;
    ServedAtLevelOne(1);
    Frames(3);
    EXPECT_FALSE(fpc().isInteractionHandButtonActive);
    EXPECT_FALSE(customerButton->activeSelf());

    ServedAtLevelOne(2);
    Frames(2);
    EXPECT_TRUE(fpc().isInteractionHandButtonActive);
    EXPECT_TRUE(customerButton->activeSelf());
    EXPECT_FALSE(controls.knob->activeSelf()) << "the button replaces the look control";
    EXPECT_EQ(gm->currentCustomerWaitingForMissingItems.get(), customer);
}

TEST_F(CustomerRay, IsOffAtTheCounter) {
    customer->waiting = true;
    ServedAtLevelOne(2);
    gm->isPlayerAtCounter = true;
    Frames(3);
    EXPECT_FALSE(fpc().isInteractionHandButtonActive);
    EXPECT_FALSE(customerButton->activeSelf());
}

TEST_F(CustomerRay, ACustomerNotWaitingGetsNoButtonUntilThePlayerLooksAwayAndBack) {
    ServedAtLevelOne(2);
    Frames(2);
    EXPECT_TRUE(fpc().isInteractionHandButtonActive);
    EXPECT_EQ(gm->currentCustomerWaitingForMissingItems.get(), customer);
    EXPECT_FALSE(customerButton->activeSelf());

    customer->waiting = true;  // starts waiting while looked at
    Frames(3);
    EXPECT_FALSE(customerButton->activeSelf());

    GameObject& wall = Box("wall", {0, 0, 1}, {2, 2, 0.2f}, "Untagged", {0, 1, 0});
    Frames(2);
    EXPECT_FALSE(fpc().isInteractionHandButtonActive);
    world.Destroy(wall);
    Frames(3);
    EXPECT_TRUE(customerButton->activeSelf()) << "looked at again, it shows";
}

TEST_F(CustomerRay, StepingPastThreeMetresHidesTheButton) {
    customer->waiting = true;
    ServedAtLevelOne(2);
    Frames(2);
    ASSERT_TRUE(customerButton->activeSelf());
    MoveTo(customer->gameObject(), 3.5f);
    EXPECT_FALSE(fpc().isInteractionHandButtonActive);
    EXPECT_FALSE(customerButton->activeSelf());
    EXPECT_TRUE(controls.knob->activeSelf());
    EXPECT_EQ(gm->currentCustomerWaitingForMissingItems.get(), customer);
}

// Volumes that only sense who walks in (the door, the counter) are not what the player looks at:
// a customer or the cleaner behind one is still seen.
TEST_F(CustomerRay, TriggerVolumesInBetweenDoNotStopTheSightRays) {
    customer->waiting = true;
    ServedAtLevelOne(2);
    Trigger("counterVolume", {0, 1, 1.2f}, {3, 2, 0.6f}, "CounterParticle");
    Frames(2);
    EXPECT_TRUE(fpc().isInteractionHandButtonActive);
    EXPECT_TRUE(customerButton->activeSelf()) << "the customer is seen through the volume";

    customer->gameObject().transform().SetPosition({6, 0, 2.5f});  // out of sight
    Figure("WasherMan", "WasherMan", 2.5f);
    Frames(2);
    EXPECT_TRUE(cleanerHand->activeSelf()) << "the cleaner is seen through the volume";
    EXPECT_NEAR(fpc().distance, 2.5f, 1e-3f);
}

}  // namespace sup::test

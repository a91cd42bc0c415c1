// The bubbles that follow the customers: a customer coming in during the tutorial, and one
// reaching the counter with the player there or away; and the scanned count, which shows
// only while the player stands at the counter.

#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "save/CustomerJsonData.h"

namespace sup::hud_test {
namespace {

// Text expected in the tutorial's own bubble, not in the counter bubble of InstructionPanel.
constexpr const char* kPickItems = "Wait for customer to pick items.";
constexpr const char* kGoToCounter = "Go to the counter to serve a customer.";

struct EnteringCase {
    std::string name;
    int level;
    int served0, served1;
    bool firstCustomerAtCounter;  // dontShowWaitForCustomerInstruction
    // JoyStick here means that no panel is opened: the test skips the SetActive call for it.
    UIManager::Panels shown;      // a panel shown as the customer comes in
    // Whether the tutorial's own bubble is expected, with the text of kPickItems; the counter
    // bubble's state is worked out in the test instead.
    bool bubble;
};

class CustomerEntering : public HudRun, public ::testing::WithParamInterface<EnteringCase> {};

TEST_P(CustomerEntering, TellsThePlayerToWaitOnlyOnTheTutorialsLevels) {
    const EnteringCase& c = GetParam();
    PastFirstRefresh();
    economy().levelNumber = c.level;
    auto& records = CustomerJsonData::Instance->levelWiseCustomersDataList;
    records[0].totalServedCustomers = c.served0;
    records[1].totalServedCustomers = c.served1;
    ui().dontShowWaitForCustomerInstruction = c.firstCustomerAtCounter;
    if (c.shown != UIManager::Panels::JoyStick) ui().Panel(c.shown)->SetActive(true);
    // Switched on first, so the check below can tell whether the call took the bubble away or left
    // it alone.
    ui().InstructionPanel->SetActive(true);
    ui().CustomerEnteredInSuperMarket();
    // Twelve frames pass before reading, because a case that expects no bubble would also pass if
    // the bubble were merely late.
    Frames(12);
    const bool shopOpen = c.shown == UIManager::Panels::StorePanel;
    // Both levels need at least two served customers. With 3 and 1, as in SecondLevel, the
    // tutorial still runs and the counter bubble goes; with 3 and 2 the customer is ignored and
    // the bubble stays.
    const bool pastTutorial = c.served0 > 1 && c.served1 > 1;
    EXPECT_EQ(ui().InstructionPanel->activeSelf(), shopOpen || pastTutorial)
        << "the counter bubble goes unless the customer is ignored";
    EXPECT_EQ(ui().tutorial.tutorialInstructionPanel->activeSelf(), c.bubble);
    if (c.bubble) {
        EXPECT_EQ(ui().tutorial.tutorialInstructionText->text, kPickItems);
    }
}

using P = UIManager::Panels;
// Each case's name becomes part of its test's name, so it may hold only letters and digits and
// must differ from the others.
INSTANTIATE_TEST_SUITE_P(
    Counter, CustomerEntering,
    ::testing::Values(
        EnteringCase{"FirstLevel", 0, 0, 0, false, P::JoyStick, true},
        EnteringCase{"FirstLevelOnceItsFirstCustomerPlacedItsProducts", 0, 1, 0, true, P::JoyStick,
                     false},
        EnteringCase{"SecondLevel", 1, 3, 1, false, P::JoyStick, true},
        EnteringCase{"SecondLevelUnderTheTutorialCompletePanel", 1, 3, 0, false,
                     P::tutorialCompletePanel, false},
        EnteringCase{"ThirdLevelDuringTheTutorial", 2, 1, 1, false, P::JoyStick, false},
        EnteringCase{"PastTheTutorial", 1, 3, 2, false, P::JoyStick, false},
        EnteringCase{"ShopOpen", 0, 0, 0, false, P::StorePanel, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(HudRun, ACustomerAtTheCounterShowsTheDragInstructionWhenThePlayerIsThere) {
    PastFirstRefresh();
    game().isPlayerAtCounter = true;
    // Open beforehand to show that the call closes the tutorial's bubble as it opens the
    // counter's. Both are read without stepping a frame, so the swap must happen within the call.
    ui().tutorial.tutorialInstructionPanel->SetActive(true);
    ui().CustomerReachedAtCounter();
    EXPECT_FALSE(ui().tutorial.tutorialInstructionPanel->activeSelf());
    EXPECT_TRUE(ui().InstructionPanel->activeSelf());
    EXPECT_EQ(Label(UIManager::TextEnum::instructionText), ui().instructionsText[0]);
}

// The player counts as absent because nothing here sets isPlayerAtCounter, unlike the test above.
TEST_F(HudRun, ACustomerAtTheCounterCallsAnAbsentPlayerAndOneBubbleRemains) {
    PastFirstRefresh();
    ui().CustomerReachedAtCounter();
    Frames(12);
    ASSERT_TRUE(ui().tutorial.tutorialInstructionPanel->activeSelf());
    EXPECT_EQ(ui().tutorial.tutorialInstructionText->text, kGoToCounter);
    ui().InstructionPanel->SetActive(true);  // shown in the meantime
    // A second of game time passes, in which the controller must settle the two open bubbles and
    // drop the counter's.
    run->Step(1);
    EXPECT_FALSE(ui().InstructionPanel->activeSelf()) << "away from the counter the tutorial's stays";
    EXPECT_TRUE(ui().tutorial.tutorialInstructionPanel->activeSelf());
}

TEST_F(HudRun, ACustomerAtTheCounterWaitsForAnOpenPanelToClose) {
    PastFirstRefresh();
    ui().Panel(UIManager::Panels::MarketPlace)->SetActive(true);
    ui().CustomerReachedAtCounter();
    Frames(12);
    EXPECT_FALSE(ui().tutorial.tutorialInstructionPanel->activeSelf());
    EXPECT_FALSE(ui().InstructionPanel->activeSelf());
}

TEST_F(HudRun, TheScannedCountShowsOnlyWhileThePlayerIsAtTheCounter) {
    PastFirstRefresh();
    // The count's parent is the box that shows or hides. It is read through activeInHierarchy, so
    // a hidden ancestor counts as hidden too.
    const GameObject* box = ui().numberOfItemsScannedText->gameObject().parent();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeInHierarchy()) << "nobody is served before the player is at the counter";
    game().SetCameraViewForScanning(true);
    EXPECT_TRUE(box->activeInHierarchy());
    // A finished count is left in the label, so the next check shows that leaving hides the box
    // even when it still has text.
    ui().numberOfItemsScannedText->text = "3/3";  // the customer there was served
    game().SetCameraViewForScanning(false);
    EXPECT_FALSE(box->activeInHierarchy()) << "the last customer's count leaves with the player";
    game().SetCameraViewForScanning(true);
    EXPECT_TRUE(box->activeInHierarchy());
    ui().ResetSetUIAtExitFromScanningView();  // the exit button's way out
    EXPECT_FALSE(box->activeInHierarchy());
}

}  // namespace
}  // namespace sup::hud_test

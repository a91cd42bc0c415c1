// Level completion: the panel and its badge, the level change behind the tap to continue, the
// end of the tutorial at level index 1 and the end of the game after level index 12.

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/storage/Preferences.h"
#include "save/CustomerJsonData.h"
#include "save/ShelvesJsonData.h"
#include "support/SnapshotFileStore.h"

namespace sup::hud_test {
namespace {

using TextEnum = UIManager::TextEnum;
using RichTextSlot = UIManager::RichTextSlot;

// Completion runs in two steps: LevelComplete opens the panel, and the tap to continue changes the
// level a frame later. Complete does both, while a test about the panel itself calls
// ui().LevelComplete alone. Results are then read from the live economy, from Saved() and from the
// calls and events recorded on the way.
class LevelComplete : public HudRun {
  protected:
    GameObject& Panel() { return *ui().Panel(UIManager::Panels::LevelCompletePanel); }
    std::vector<std::string> Events() { return FirebaseManager::Instance->reportedEvents(); }
    // Takes the level index, counted from 0. Tests set economy().levelNumber to the same index
    // first, since the level saved afterwards is checked against it.
    void Complete(int level) {
        ui().LevelComplete(level);
        ui().TapToContinueAtLevelUp();
        Frames(2);  // the level change waits one frame
    }
};

// There is no tap here, so the panel is still open and isLevelUp still set when they are checked.
TEST_F(LevelComplete, ShowsThePanelWithTheBadgeOfTheCompletedLevelOnly) {
    PastFirstRefresh();
    ui().LevelComplete(4);
    EXPECT_TRUE(ui().isLevelUp);
    EXPECT_TRUE(Panel().activeSelf());
    // Asserted rather than expected, because the loop indexes 13 entries, one for each level index
    // from 0 to 12.
    ASSERT_EQ(ui().levelUpTextIcon.size(), 13u);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(ui().levelUpTextIcon[static_cast<std::size_t>(i)]->activeSelf(), i == 4) << i;
    // The cart is cleared when the panel opens and does not wait for the tap.
    EXPECT_EQ(run->calls.Count(HudCall::CartClearAtLevelComplete), 1);
}

TEST_F(LevelComplete, FirstLevelWithTheTutorialOpenEndsTheTutorialAndOffersShelfOne) {
    PastFirstRefresh();
    economy().levelNumber = 0;
    economy().isTutorialCompleted = false;
    // The unlocked count and the clears are noted beforehand, as loading may already have changed
    // them; the checks below look for exactly one more.
    const int unlockedBefore = ShelvesJsonData::Instance->totalUnlockedShleves;
    const int clearsBefore = run->calls.Count(CustomersCall::ClearAll);
    GameObject& joyStick = run->world.CreateObject("JoyStick");
    joyStick.SetActive(false);
    ui().UIPanels.at(static_cast<std::size_t>(UIManager::Panels::JoyStick)) = joyStick;
    Complete(0);

    EXPECT_FALSE(Panel().activeSelf());
    const GameEconomyData saved = Saved();
    EXPECT_EQ(saved.levelNumber, 1);
    EXPECT_TRUE(saved.isTutorialCompleted);
    EXPECT_FALSE(saved.isGameCompleted);
    // Event names count levels from 1: completing index 0 reports level 1 as completed and level 2
    // as started.
    EXPECT_EQ(Events(), (std::vector<std::string>{"GP_Lvl_1_Completed", "GP_Lvl_2_Started"}));
    ASSERT_TRUE(ui().UnlockShelfPanel);
    EXPECT_TRUE(ui().UnlockShelfPanel->activeSelf());
    // The shelf on offer has the index of the level reached, here 1.
    const ShelvesData& shelfOne = ShelvesJsonData::Instance->shelvesDataList.at(1);
    EXPECT_EQ(Label(TextEnum::UnlockShelfText), "Use this shelf to place  " + shelfOne.shelfName);
    EXPECT_EQ(ui().RichTextAt(RichTextSlot::shelfPriceAtUnlockNewShelfPanel)->text,
              "Pay <sprite=0> " + std::to_string(shelfOne.shelfPrice));
    // The unlocked count is held in memory and in the preferences, and both must move together or
    // a restart would disagree with the running game.
    EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves, unlockedBefore + 1);
    EXPECT_EQ(run->preferences->GetInt(ShelvesJsonData::kUnlockedShelvesKey), unlockedBefore + 1);
    EXPECT_EQ(run->calls.Count(CustomersCall::ClearAll), clearsBefore + 1);
    EXPECT_FALSE(CustomersManager::Instance->isCustomerGeneratedForTutorial);
    EXPECT_TRUE(joyStick.activeSelf()) << "the buttons are given back";
    EXPECT_GE(run->calls.Count(HudCall::ButtonsReset), 1);
    EXPECT_EQ(Label(TextEnum::LevelUpText), "2");
    EXPECT_EQ(ads->shown, 1) << "an interstitial after the tap";
    EXPECT_EQ(ui().tutorial.tutorialInstructionText->text, "Wait for customer.");
    EXPECT_TRUE(ui().tutorial.tutorialInstructionPanel->activeSelf());
    EXPECT_TRUE(ui().isLevelUp) << "cleared only when the next customers are requested";
}

// Index 12 is the last level, so the number stays at 12 instead of moving to 13, and
// isGameCompleted records the end.
TEST_F(LevelComplete, CompletingLevelTwelveEndsTheGame) {
    PastFirstRefresh();
    economy().levelNumber = 12;
    economy().isTutorialCompleted = true;
    const int clearsBefore = run->calls.Count(CustomersCall::ClearAll);
    Complete(12);

    EXPECT_EQ(economy().levelNumber, 12);
    const GameEconomyData saved = Saved();
    EXPECT_EQ(saved.levelNumber, 12);
    EXPECT_TRUE(saved.isGameCompleted);
    EXPECT_TRUE(ui().iGameCompleted);
    // Comparing the whole list shows that alert 7 opened once and that no other alert came with
    // it.
    EXPECT_EQ(run->calls.Ids(HudCall::AlertOpening), (std::vector<int>{7}));
    ASSERT_TRUE(ui().AlertPanel);
    EXPECT_TRUE(ui().AlertPanel->activeSelf());
    EXPECT_EQ(Label(TextEnum::AlertTitleText), run->content.texts.alertData.at(7).AlertTitleText);
    EXPECT_TRUE(CustomersManager::Instance->stopCustomerGeneration);
    EXPECT_EQ(run->calls.Count(CustomersCall::ClearAll), clearsBefore) << "nothing else happens";
    EXPECT_TRUE(Events().empty()) << "no level events";
    EXPECT_FALSE(ui().UnlockShelfPanel->activeSelf());
}

// The tutorial flag is set to false at level 5 on purpose: if any completion ended the tutorial,
// the saved flag would turn true.
TEST_F(LevelComplete, ALaterLevelLeavesTheTutorialFlagAlone) {
    PastFirstRefresh();
    economy().levelNumber = 5;
    economy().isTutorialCompleted = false;
    Complete(5);
    EXPECT_EQ(Saved().levelNumber, 6);
    EXPECT_FALSE(Saved().isTutorialCompleted);
    EXPECT_EQ(Events(), (std::vector<std::string>{"GP_Lvl_6_Completed", "GP_Lvl_7_Started"}));
}

TEST_F(LevelComplete, ProgressShowsServedOverNeededOfTheCurrentLevel) {
    PastFirstRefresh();
    auto& records = CustomerJsonData::Instance->levelWiseCustomersDataList;
    economy().levelNumber = 15;  // clamped to the last level before the counters are read
    // Index 12 is the record the clamped level reads. With 1 customer served, the label is
    // "1/needed" and the bar fills to 1/needed.
    records.at(12).totalServedCustomers = 1;
    const int needed = records.at(12).numberOfCustomersNeedToServe;
    ui().UpdateLevelUpText();
    EXPECT_EQ(Label(TextEnum::LevelUpText), "13");
    EXPECT_EQ(Label(TextEnum::ServedCustomersText), "1/" + std::to_string(needed));
    EXPECT_NEAR(ui().levelUpFiller->fillAmount(), 1.0f / static_cast<float>(needed), 1e-5f);
}

// The level-up saves the economy, the unlocked shelf count and the carts one after another; the
// game may be killed after any of those writes and must resume as a whole level-up or none.
class LevelCompleteKilled : public LevelComplete, public ::testing::WithParamInterface<int> {
  protected:
    // The wrapper has to be in place before loading so that the game writes through it. The run
    // owns the wrapper; store is a plain pointer to it and is valid until run is reset.
    void BeforeLoad() override {
        run->WrapFiles([this](std::unique_ptr<FileStore> disk) {
            auto kept = std::make_unique<test::SnapshotFileStore>(std::move(disk), snapshots.path());
            store = kept.get();
            return kept;
        });
    }
    // Belongs to the fixture, so the copied files outlive run.reset() and can be loaded by the
    // restarts.
    save_test::TempDataFolder snapshots;
    test::SnapshotFileStore* store = nullptr;
};

TEST_P(LevelCompleteKilled, AKillAfterAnyOfItsWritesResumesWithTheShelfAndTheTutorialOfTheLevelReached) {
    const int level = GetParam();
    PastFirstRefresh();
    // The starting state already obeys the rules checked after each restart: the tutorial is
    // complete above level 0, and level + 1 shelves are unlocked.
    economy().levelNumber = level;
    economy().isTutorialCompleted = level > 0;
    GameEconomy::Instance->UpdateJsonFile();
    run->preferences->SetInt(ShelvesJsonData::kUnlockedShelvesKey, level + 1);
    ShelvesJsonData::Instance->totalUnlockedShleves = level + 1;
    // Armed after the starting state is written, so that the count covers the writes of the
    // level-up and not those of the preparation.
    store->Arm();
    Complete(level);
    store->Disarm();
    const int writes = store->count();
    ASSERT_GE(writes, 2) << "the level-up saves more than one file";
    std::vector<std::string> kept;
    // The paths are copied out while the store still exists, as the next step destroys it.
    for (int k = 0; k < writes; ++k) kept.push_back(store->Snapshot(k).string());
    run.reset();  // the store with it
    for (int k = 0; k < writes; ++k) {
        // Each restart loads the files as they stood after write k and is gone before the next one
        // begins.
        save_test::GameRun restart(kept[static_cast<std::size_t>(k)]);
        restart.LoadGamePlay();
        const GameEconomyData& resumed = GameEconomy::Instance->gameEconomyData;
        // Both the old and the new level are acceptable, but the flag and the shelves must match
        // the one found. Starting from level 0, resuming at 0 means tutorial open and 1 shelf;
        // resuming at 1 means tutorial complete and 2 shelves.
        ASSERT_TRUE(resumed.levelNumber == level || resumed.levelNumber == level + 1) << "after write " << k;
        EXPECT_EQ(resumed.isTutorialCompleted, resumed.levelNumber > 0) << "after write " << k;
        EXPECT_EQ(ShelvesJsonData::Instance->totalUnlockedShleves, resumed.levelNumber + 1)
            << "after write " << k;
    }
}

// Index 0 also ends the tutorial during the level-up, while index 4, the fifth level, starts with
// it already complete.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteKilled, ::testing::Values(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("TheFirstLevel") : std::string("LevelFive");
                         });

}  // namespace
}  // namespace sup::hud_test

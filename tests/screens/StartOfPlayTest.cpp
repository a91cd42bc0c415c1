// The controller's start step and the start of play from the start panel's play button.

#include <string>

#include "HudFixture.h"
#include "boot/SoundManager.h"
#include "platform/core/World.h"

namespace sup::hud_test {
namespace {

using TextEnum = UIManager::TextEnum;

// Runs a newly built game from its start panel and compares what the player sees with what the
// managers were asked to do. The tests take the fixture's game, advance its clock with run->Step,
// then read widgets, the call counts in run->calls and the events held by FirebaseManager.
// Progress that a test needs is written into economy() or game() before the UI call that reads it.
// Checks on either side of a delay pin down when a change happens as well as that it happens.
GameObject& StartPanel() {
    return *UIManager::instance->Panel(UIManager::Panels::MainMenuPanel);
}

TEST_F(HudRun, LoadingBarReachesOneHundredAtTwoSecondsAndOnlyThenPlayStarts) {
    ASSERT_TRUE(widgets.playButton);
    const float iconX = ui().loadingView.loadingIcon->anchoredPosition().x;
    // Counted before the tap, so the later checks measure the one request that this start of play
    // adds.
    const int requestsBefore = run->calls.Count(CustomersCall::NextLevel);
    widgets.playButton->Click();
    EXPECT_TRUE(ui().loadingView.loadingPanel->activeSelf());
    // The two steps bracket the full bar: 1.9 s is just short of two seconds, and 0.15 s more
    // makes 2.05 s.
    run->Step(1.9f);
    EXPECT_FALSE(game().myBooleans.isGameStarted);
    EXPECT_TRUE(StartPanel().activeSelf());
    EXPECT_NE(ui().loadingView.loadingPercentage->text, "100 % ");
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), requestsBefore);

    run->Step(0.15f);
    EXPECT_EQ(ui().loadingView.loadingPercentage->text, "100 % ");
    EXPECT_FLOAT_EQ(ui().loadingView.loadingFiller->fillAmount(), 1);
    EXPECT_NEAR(ui().loadingView.loadingIcon->anchoredPosition().x, iconX + 1200, 0.01f);
    EXPECT_FALSE(ui().loadingView.loadingPanel->activeSelf());
    EXPECT_TRUE(game().myBooleans.isGameStarted);
    EXPECT_FALSE(StartPanel().activeSelf());
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), requestsBefore + 1);
    EXPECT_TRUE(CustomersManager::Instance->isCalledFromMainMenu);
    EXPECT_EQ(run->calls.Count(HudCall::TutorialCheck), 1);
    EXPECT_EQ(FirebaseManager::Instance->reportedEvents(),
              (std::vector<std::string>{"T_Started", "GP_Lvl_1_Started"}))
        << "a fresh game starts its tutorial";
}

TEST_F(HudRun, ASecondTapWhileTheBarRunsStartsPlayOnce) {
    widgets.playButton->Click();
    run->Step(0.5f);
    widgets.playButton->Click();
    // Half a second plus 2.5 s makes 3 s, enough for a second load begun at the second tap to
    // finish too. A tap that restarted or doubled the load would therefore show up in the counts.
    run->Step(2.5f);
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), 1);
    EXPECT_EQ(FirebaseManager::Instance->reportedEvents().size(), 2u)
        << "one start of play: the tutorial's first step and the level";
}

TEST_F(HudRun, ACompletedGameOpensTheCompletedAlertInsteadOfSendingCustomers) {
    economy().isGameCompleted = true;
    economy().isTutorialCompleted = true;
    // Level numbers count from zero while event names count from one, so 12 is reported as level
    // 13.
    economy().levelNumber = 12;
    ui().OpenGamePlay();
    ASSERT_TRUE(ui().AlertPanel);
    EXPECT_TRUE(ui().AlertPanel->activeSelf());
    EXPECT_EQ(Label(TextEnum::AlertTitleText), run->content.texts.alertData.at(7).AlertTitleText);
    EXPECT_EQ(run->calls.Ids(HudCall::AlertOpening), (std::vector<int>{7}));
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), 0);
    EXPECT_EQ(FirebaseManager::Instance->reportedEvents(),
              (std::vector<std::string>{"GP_Lvl_13_Started"}));
}

TEST_F(HudRun, FirstRefreshComesOneSecondAfterTheStart) {
    EXPECT_EQ(Label(TextEnum::TotalEarnedCashText), "0") << "nothing before the first refresh";
    run->Step(0.8f);
    EXPECT_EQ(run->calls.Count(HudCall::TextOfCardsRefresh), 0);
    // Brings the total to 1.1 s, just past the refresh; the check at 0.8 s showed that it had not
    // run yet.
    run->Step(0.3f);
    EXPECT_EQ(Label(TextEnum::TotalEarnedCashText), "2000");
    EXPECT_EQ(Label(TextEnum::TotalEarnedCashAtShop), "2000");
    EXPECT_EQ(Label(TextEnum::RpText), "0");
    EXPECT_EQ(Label(TextEnum::LevelUpText), "1");
    const int needed = run->content.levels.levels.at(0).numberOfCustomersNeedToServe;
    EXPECT_EQ(Label(TextEnum::ServedCustomersText), "0/" + std::to_string(needed));
    EXPECT_EQ(run->calls.Count(HudCall::TextOfCardsRefresh), 1);
}

TEST_F(HudRun, OfferLabelsShowTheRewardedCashOfTheLevel) {
    const int amount = run->content.levels.levels.at(0).rewardedVideoAmount;
    const std::string offer = "Get <sprite=0> " + std::to_string(amount);
    EXPECT_EQ(ui().ads.storeCashAmount->text, offer);
    EXPECT_EQ(ui().ads.notEnougghCashPanelCashAmount->text, offer);
    EXPECT_EQ(ui().ads.cartgetCashButton->text, offer);
}

TEST_F(HudRun, StoredVolumesAreAppliedAtTheStart) {
    const float music = economy().musicValue;
    const float sound = economy().soundValue;
    SoundManager& sounds = *SoundManager::Instance;
    ASSERT_TRUE(sounds.backGroundMusic);
    // Music plays at half its stored value, so a stored 0.8 gives a volume of 0.4, while the
    // button sound uses its stored value unscaled.
    EXPECT_FLOAT_EQ(sounds.backGroundMusic->volume(), music * 0.5f);
    EXPECT_FLOAT_EQ(sounds.buttonAudioSound->volume(), sound);
}

TEST_F(HudRun, ScannedCountShowsProcessedOverProductsInTheCart) {
    // The two counts differ so that swapping them would give 4/3 and fail.
    customer->itemsInCart = 4;
    game().totalProductsScanned = 3;
    ui().UpdateScannedProductsCount();
    EXPECT_EQ(ui().numberOfItemsScannedText->text, "3/4");
}

}  // namespace
}  // namespace sup::hud_test

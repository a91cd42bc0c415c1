#pragma once
// The gameplay scene's managers over a temporary data folder, with the gameplay canvas built and
// given to the screen controller, an analytics reporter, a stand-in ad manager and a customer at
// the counter whose cart size the test sets, and stand-in places and goods for the stocking.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../save/GameRun.h"
#include "checkout/CheckoutCustomer.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "platform/core/Log.h"
#include "save/GameEconomy.h"
#include "scenes/screens/BuildGameplayUi.h"
#include "screens/CartContents.h"
#include "screens/InterstitialAds.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"
#include "support/Steps.h"

namespace sup::hud_test {

class CounterCustomer : public CheckoutCustomer, public CartContents {
  public:
    int itemsInCart = 0;
    bool IsOutOfStockTimerRunning() const override { return false; }
    void DeactiveInstructionAtItems() override {}
    int ItemsInCartCount() const override { return itemsInCart; }
};

class CountingAdManager : public Component, public InterstitialAds {
  public:
    int shown = 0;
    void ShowInterstitialAd() override { ++shown; }
};

class HudRun : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs between making the run and loading its scene.
    virtual void BeforeLoad() {}
    // Fails the test for every error the game logged.
    void TearDown() override;

    // Past the controller's first refresh (1 s after its start).
    void PastFirstRefresh() { run->Step(1.1f); }
    void Frames(int count) { test::StepFrames(run->world, count); }
    UIManager& ui() { return *UIManager::instance; }
    GameEconomyData& economy() { return GameEconomy::Instance->gameEconomyData; }
    GameManager& game() { return *GameManager::instance; }
    std::string Label(UIManager::TextEnum slot) { return ui().TextAt(slot)->text; }
    // The economy record as the save file holds it now.
    GameEconomyData Saved();
    // Stand-in delivery points, slots and goods, so a paid order can be stocked.
    void GiveTheStockingItsScene();
    static constexpr int kStockingSlots = 10;
    // Sets the balances as if loaded, and shows them.
    void SetBalances(int cash, int rp);

    ScopedLogCapture logs;
    save_test::TempDataFolder folder;
    std::unique_ptr<save_test::GameRun> run;
    GameplayCanvas widgets;
    CounterCustomer* customer = nullptr;
    CountingAdManager* ads = nullptr;
};

}  // namespace sup::hud_test

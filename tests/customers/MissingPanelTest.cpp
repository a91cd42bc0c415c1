// The missing-items panel a waiting customer fills: a row per missing unit up to one short of
// the panel's rows, the marketplace's low-stock marks and counts, the tab it leads to, the
// camera on the customer, and the countdown held while it is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/ItemsManager.h"
#include "checkout/CutSceneManager.h"
#include "customers/OutOfStockScene.h"
#include "customers/states/Idle.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/UIManager.h"

namespace sup {
namespace {

class MissingPanelTest : public test::OutOfStockScene {
  protected:
    static constexpr int kRows = 8;

    void SetUp() override {
        OutOfStockScene::SetUp();
        world.BeginBatch();
        ui = &managers->AddComponent<UIManager>();
        camera = &world.CreateObject("missing items camera").AddComponent<VirtualCamera>();
        camera->SetPriority(0);
        game->missingItemsVirtualCamera = *camera;
        MissingItems& panel = ui->missingItem;
        panel.missingItemPanel = world.CreateObject("missingItemPanel");
        panel.missingItemPanel->SetActive(false);
        for (int j = 0; j < kRows; ++j) {
            GameObject& row = world.CreateObject("row" + std::to_string(j), panel.missingItemPanel.get());
            row.SetActive(false);
            panel.missingItems.emplace_back(&row);
            panel.missingItemsTextName.emplace_back(
                world.CreateObject("name", &row).AddComponent<Text>());
            GameObject& icon = world.CreateObject("icon", &row);
            icon.AddComponent<RectTransform>();
            panel.missingItemsIcon.emplace_back(icon.AddComponent<Image>());
        }
        ui->itemCard.resize(store.shelves.size());
        for (std::size_t s = 0; s < store.shelves.size(); ++s) {
            GameObject& tab = world.CreateObject("low stock tab");
            tab.SetActive(false);
            panel.lowStockIndication.emplace_back(&tab);
            panel.lowStockCountOfEachShelf.push_back({9});
            for (int i = 0; i < kProductsPerShelf; ++i) {
                GameObject& arrow = world.CreateObject("arrow");
                arrow.SetActive(false);
                ui->itemCard[s].lowStockArrowIndicator.emplace_back(&arrow);
            }
            auto& icons = ItemsManager::Instance->items[s].itemIcon;
            for (int i = 0; i < kProductsPerShelf; ++i)
                icons.push_back("icon " + std::to_string(s) + "." + std::to_string(i));
        }
        world.EndBatch();
    }

    // A customer of two shelves, 0 and 2, missing the given units of each.
    MovementSM& Missing(std::vector<int> onShelf0, std::vector<int> onShelf2) {
        MovementSM& sm = AddCustomer({.type = 2, .shelves = {2, 0}, .items = {{0}, {0}}});
        ShelvesToVisit& second = sm.customer.shelvesToVisit[0];
        ShelvesToVisit& first = sm.customer.shelvesToVisit[1];
        second.unPickedItemsIndexes = std::move(onShelf2);
        first.unPickedItemsIndexes = std::move(onShelf0);
        second.shelfIsNotCompletelyVisited = !second.unPickedItemsIndexes.empty();
        first.shelfIsNotCompletelyVisited = !first.unPickedItemsIndexes.empty();
        return sm;
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int j = 0; j < kRows; ++j)
            if (ui->missingItem.missingItems[static_cast<std::size_t>(j)]->activeSelf())
                names.push_back(ui->missingItem.missingItemsTextName[static_cast<std::size_t>(j)]->text);
        return names;
    }

    UIManager* ui = nullptr;
    VirtualCamera* camera = nullptr;
};

// Nine missing units on an eight-row panel: seven rows, in shopping-list order; the repeated
// product takes two rows but counts once; the tab is the lowest shelf id listed.
TEST_F(MissingPanelTest, SevenRowsOfEightShelfByShelfWithRepeatsCountedOnce) {
    MovementSM& sm = Missing({3, 5, 6, 7}, {4, 4, 1, 2, 6});
    sm.UpdateItemsInMissingPanel();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Product 2.4", "Product 2.4", "Product 2.1",
                                                      "Product 2.2", "Product 2.6", "Product 0.3",
                                                      "Product 0.5"}));
    const MissingItems& panel = ui->missingItem;
    EXPECT_EQ(panel.missingItemsIcon[0]->sprite, "icon 2.4");
    EXPECT_EQ(panel.missingItemsIcon[0]->gameObject().GetComponent<RectTransform>()->sizeDelta(),
              (Vec2{96, 96}));
    EXPECT_EQ(panel.lowStockCountOfEachShelf[2].numberOfLowStockItems, 4);
    EXPECT_EQ(panel.lowStockCountOfEachShelf[0].numberOfLowStockItems, 2);
    EXPECT_EQ(panel.lowStockCountOfEachShelf[1].numberOfLowStockItems, 9) << "not listed";
    EXPECT_TRUE(panel.lowStockIndication[0]->activeSelf());
    EXPECT_FALSE(panel.lowStockIndication[1]->activeSelf());
    EXPECT_TRUE(panel.lowStockIndication[2]->activeSelf());
    EXPECT_TRUE(ui->itemCard[0].lowStockArrowIndicator[5]->activeSelf());
    EXPECT_FALSE(ui->itemCard[0].lowStockArrowIndicator[6]->activeSelf()) << "past the rows";
    EXPECT_TRUE(panel.missingItemPanel->activeSelf());
    EXPECT_EQ(panel.tabToOpen, 0);
    EXPECT_EQ(camera->priority(), 20);
    EXPECT_EQ(camera->lookAt, sm.lookAtForMissingItems);
    EXPECT_EQ(camera->follow, sm.followForMissingItems);
    EXPECT_EQ(sm.partiallyVisitedShelfIndex, 0);
}

// Opening again with fewer products empties the rows first; nothing listed leads to tab 12.
TEST_F(MissingPanelTest, RefillingEmptiesTheRowsAndNothingListedLeadsToTabTwelve) {
    MovementSM& sm = Missing({}, {4, 1});
    sm.UpdateItemsInMissingPanel();
    EXPECT_EQ(ui->missingItem.tabToOpen, 2);
    sm.customer.shelvesToVisit[0].unPickedItemsIndexes = {1};
    sm.UpdateItemsInMissingPanel();
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Product 2.1"});
    sm.customer.shelvesToVisit[0].shelfIsNotCompletelyVisited = false;
    sm.UpdateItemsInMissingPanel();
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_EQ(ui->missingItem.tabToOpen, 12);
}

// A product the panel cannot show is logged and skipped; the next one takes its row.
TEST_F(MissingPanelTest, AProductThatCannotBeShownIsLoggedAndSkipped) {
    MovementSM& sm = Missing({}, {40, 1});
    sm.UpdateItemsInMissingPanel();
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"Product 2.1"});
    EXPECT_TRUE(logs.Contains("Index is 0 i is :0 messgae is "));
}

// The 60 s are one budget: opening the panel with 40 s left holds the countdown there however
// long it stays open, and closing it resumes from 40.
TEST_F(MissingPanelTest, TheCountdownPausedAtFortySecondsResumesThere) {
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    ASSERT_TRUE(ReachWaitingPoint(sm));
    ASSERT_TRUE(RunUntil([&] { return sm.totalOutOfStockTime <= 40; }, 25));
    game->currentCustomerWaitingForMissingItems = sm;
    sm.isMissingItemsPanelOpened = true;
    sm.UpdateItemsInMissingPanel();
    const float atOpening = sm.totalOutOfStockTime;
    EXPECT_NEAR(atOpening, 40, 0.02f);
    Run(30);
    EXPECT_FLOAT_EQ(sm.totalOutOfStockTime, atOpening);
    EXPECT_EQ(sm.currentState, sm.idleState.get()) << "still waiting";
    ui->ResetMissingItemPanelStatus();
    Run(5);
    EXPECT_NEAR(sm.totalOutOfStockTime, atOpening - 5, 0.02f);
    Run(35.1f);
    EXPECT_FALSE(sm.outOfStockTimerIsRunning) << "the rest of the budget ran out";
    EXPECT_TRUE(sm.hasCustomerGoneToCounterQueue);
}

// In the tutorial the customer that reaches its waiting point becomes the one the player deals
// with: the shop button stops answering, the look area goes and the camera frames its face.
TEST_F(MissingPanelTest, TheTutorialsWaitingCustomerTakesThePlayersAttention) {
    SetServedOnLevel1(1);
    world.BeginBatch();
    GameObject& shop = world.CreateObject("shop button");
    ui->tutorial.storeButton = shop.AddComponent<Button>();
    ui->gamePlay.touchPad = world.CreateObject("touch pad");
    auto& cutScenes = managers->AddComponent<CutSceneManager>();
    auto& zoom = world.CreateObject("customer zoom camera").AddComponent<VirtualCamera>();
    cutScenes.customerZoomVirtualCamera = zoom;
    world.EndBatch();
    SetStock(0, 1, 0);
    MovementSM& sm = ShopFirstPass({.type = 1, .shelves = {0}, .items = {{0, 1}}});
    sm.lookAtForWaitingZoomCamera = world.CreateObject("zoom aim", &sm.gameObject());
    sm.followForWaitingZoomCamera = world.CreateObject("zoom stand", &sm.gameObject());
    customers->poolCustomers.emplace_back(sm.gameObject());
    ASSERT_TRUE(ReachWaitingPoint(sm));
    EXPECT_EQ(game->currentCustomerWaitingForMissingItems.get(), &sm);
    EXPECT_FALSE(ui->tutorial.storeButton->interactable());
    EXPECT_FALSE(ui->gamePlay.touchPad->activeSelf());
    EXPECT_TRUE(cutScenes.isCameraZoomedForMissingItemsCustomer) << "the camera zooms to it";
    EXPECT_EQ(zoom.lookAt, sm.lookAtForWaitingZoomCamera) << "not at its feet";
    EXPECT_EQ(zoom.follow, sm.followForWaitingZoomCamera);
}

}  // namespace
}  // namespace sup

// The shop through its built canvas: tabs, cart cards by level and sold-out state, buying
// several cart types together, shelf cards by level and "SHELF LOCKED", buying a shelf, the
// unlock-shelf panel that starts the next level's customers, and closing.

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "checkout/CutSceneManager.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiLayout.h"
#include "save/CartsManager.h"
#include "save/FileHandler.h"
#include "save/ShelvesJsonData.h"

namespace sup::hud_test {
namespace {

using TextEnum = UIManager::TextEnum;
using RichTextSlot = UIManager::RichTextSlot;

// Works through the built canvas by element name, so a test also fails when a button exists but is
// not wired to the UI.
class Shop : public HudRun {
  protected:
    void SetUp() override {
        HudRun::SetUp();
        PastFirstRefresh();
    }
    GameObject& Element(const std::string& name) {
        GameObject* element = FindElement(run->world, name);
        EXPECT_NE(element, nullptr) << name;
        return *element;
    }
    // Looks at the whole hierarchy: an element inside a closed panel or a hidden tab counts as not
    // shown, even if its own flag is set.
    bool Shown(const std::string& name) { return Element(name).activeInHierarchy(); }
    // Insists on an enabled button first, so a test cannot go on as if a click on a disabled one
    // had done its work.
    void Press(const std::string& name) {
        Button* button = Element(name).GetComponent<Button>();
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->IsInteractable()) << name;
        button->Click();
    }
    // The level and the balances are set before the shop opens, because opening it brings the
    // cards up to date with them. Levels are indexes from 0, so OpenAt(2, ...) is the player's
    // level 3.
    void OpenAt(int level, int cash) {
        economy().levelNumber = level;
        economy().isTutorialCompleted = true;
        SetBalances(cash, 0);
        Press("storeButton");
    }
    GameObject& ShopPanel() { return *ui().Panel(UIManager::Panels::StorePanel); }
    std::vector<std::string> Events() { return FirebaseManager::Instance->reportedEvents(); }
    bool Reported(const std::string& event) {
        // Events() returns a copy, so it is kept in a variable: begin() and end() taken from two
        // separate calls would belong to different vectors.
        const auto events = Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Reads the file afresh on each call, so it shows what was really saved and not what the
    // manager holds in memory.
    Carts SavedCarts(int type) {
        return FileHandler(*run->files)
            .ReadListFromJSON<Carts>(CartsManager::kFileName)
            .value.at(static_cast<std::size_t>(type));
    }
    // Gives the player carts without buying them. Both of the manager's lists are changed together
    // to keep them in step, and the cards are refreshed afterwards; the file is not touched here.
    void Own(int type, int carts) {
        CartsManager& manager = *CartsManager::Instance;
        for (std::vector<Carts>* list : {&manager.cartsList, &manager.orignalCopyList}) {
            (*list)[static_cast<std::size_t>(type)].maxAvailableCarts = carts;
            (*list)[static_cast<std::size_t>(type)].availableCarts = carts;
        }
        ui().UpdateCartsUI();
    }
    std::string Body() { return ui().RichTextAt(RichTextSlot::AlertBodyText)->text; }
};

TEST_F(Shop, TheTabsShowTheirContentAndMarker) {
    OpenAt(0, 0);
    EXPECT_TRUE(ShopPanel().activeSelf());
    EXPECT_TRUE(Shown("cartsShopPanel"));
    EXPECT_FALSE(Shown("shelvesShopPanel"));
    Press("shelvesTab");
    EXPECT_TRUE(Shown("shelvesShopPanel"));
    EXPECT_FALSE(Shown("cartsShopPanel"));
    // The markers are numbered like the tabs, 0 for carts and 1 for shelves, and just one is lit
    // at a time.
    EXPECT_TRUE(Shown("selectedCardsOfShopPanels[1]"));
    EXPECT_FALSE(Shown("selectedCardsOfShopPanels[0]"));
    Press("cartsTab");
    EXPECT_TRUE(Shown("cartsShopPanel"));
}

TEST_F(Shop, AtTheFirstLevelOnlyTheFirstCartIsForSaleAndTheSecondOpensAlertTwo) {
    OpenAt(0, 0);
    EXPECT_FALSE(Shown("cartCover[0]"));
    // At level 0 the types from 1 to 4 are covered; type 0 alone is open.
    for (int type = 1; type < 5; ++type)
        EXPECT_TRUE(Shown(IndexedName("cartCover", type))) << type;
    Press("cartCards[1]");
    EXPECT_TRUE(ui().AlertPanel->activeSelf());
    EXPECT_EQ(Label(TextEnum::AlertTitleText), "CART LOCKED");
    EXPECT_EQ(Body(), "This cart will unlock in level number " +
                          std::to_string(ui().cartUnlockLevels.at(1)));
    // A tap on a locked card only explains the lock; it must not slip the type into the order.
    EXPECT_TRUE(ui().cartsAtShopList.empty());
    Press("alertCloseButton");
    EXPECT_FALSE(ui().AlertPanel->activeSelf());

    Press("cartCards[0]");
    EXPECT_EQ(ui().cartsAtShopList, (std::vector<int>{0}));
    EXPECT_TRUE(Shown("cartSelected[0]"));
    EXPECT_TRUE(Shown("cartGetButton"));
    Press("cartCards[0]");
    // Choosing works as a toggle, and the total has to go back to 0 with the choice, or the next
    // order would start too high.
    EXPECT_TRUE(ui().cartsAtShopList.empty()) << "a second tap unchooses";
    EXPECT_FALSE(Shown("cartGetButton"));
    EXPECT_EQ(ui().cartsTotalPrice, 0);
}

TEST_F(Shop, TwoTypesAtThreeAndFiveHundredWithSevenHundredCashFallAHundredShort) {
    OpenAt(1, 700);
    Press("cartCards[0]");
    Press("cartCards[1]");
    // 800 for the two types against 700 in cash leaves the 100 that the message names.
    EXPECT_EQ(ui().cartsTotalPrice, 300 + 500);
    Press("cartGetButton");
    EXPECT_EQ(ui().RichTextAt(RichTextSlot::NotEnoughCashText)->text,
              "You need <sprite=0> " + std::to_string(100) + " more to complete this order");
    EXPECT_TRUE(Reported("S_NEC_BuyingCart"));
    // A refused purchase leaves the file, the choice and the open shop as they were, so the player
    // can drop a type and try again.
    EXPECT_EQ(SavedCarts(0).maxAvailableCarts, 0) << "nothing bought";
    EXPECT_EQ(ui().cartsAtShopList, (std::vector<int>{0, 1})) << "the choice stays";
    EXPECT_TRUE(ShopPanel().activeSelf());
}

TEST_F(Shop, SeveralTypesAreBoughtTogether) {
    OpenAt(1, 1000);
    // Tapped in reverse on purpose: the order list and the cut scene keep the order of the taps,
    // {1, 0}, and do not sort by type.
    Press("cartCards[1]");
    Press("cartCards[0]");
    const int adsBefore = ads->shown;
    Press("cartGetButton");
    EXPECT_EQ(SavedCarts(0).maxAvailableCarts, 1);
    EXPECT_EQ(SavedCarts(1).maxAvailableCarts, 1);
    EXPECT_EQ(CutSceneManager::Instance->cartCutScenesStarted().back(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(ShopPanel().activeSelf());
    EXPECT_TRUE(ui().cartsAtShopList.empty());
    EXPECT_EQ(ui().cartsTotalPrice, 0);
    EXPECT_EQ(ads->shown, adsBefore + 1);
    // The carts are saved at once, but the cash is counted down over time: after 1.1 seconds 1000
    // - 800 leaves 200.
    run->Step(1.1f);
    EXPECT_EQ(economy().totalCash, 200);
    EXPECT_EQ(Element("cartQuantity[1]").GetComponent<Text>()->text, "1");
}

TEST_F(Shop, TheFifthCartOfATypeSellsItOut) {
    // Starts one short of the limit of five, so a single purchase sells the type out.
    Own(0, 4);
    OpenAt(0, 1000);
    Press("cartCards[0]");
    Press("cartGetButton");
    EXPECT_EQ(SavedCarts(0).maxAvailableCarts, 5);
    EXPECT_FALSE(ShopPanel().activeSelf());
    EXPECT_FALSE(Shown("storeButton")) << "hidden while the carts slide in";
    // Waits until the carts have slid in and the store button is back; pressing it earlier would
    // fail.
    run->Step(3.2f);
    Press("storeButton");
    EXPECT_TRUE(Shown("cartCover[0]"));
    EXPECT_TRUE(Shown("cartSoldOut[0]"));
    EXPECT_FALSE(Shown("cartRequiredLevel[0]"));
    EXPECT_FALSE(Shown("cartPrice[0]"));
    EXPECT_FALSE(Shown("cartQuantity[0]"));
    EXPECT_FALSE(Element("cartCards[0]").GetComponent<Button>()->IsInteractable());
    // Calls the handler directly, past the disabled button, to show that it refuses a sold-out
    // type by itself.
    ui().CartClickedAtShop(0);
    EXPECT_TRUE(ui().cartsAtShopList.empty()) << "a sold-out type ignores taps";
}

// A cart card's mark covers only what the card no longer needs: the price and the owned count of
// a sold-out type, the owned count of a type of a later level. Its name and how much it holds
// stay readable.
TEST_F(Shop, CartMarksLeaveTheNameAndCapacityInView) {
    Own(0, 5);
    OpenAt(0, 1000);
    // The shop has just opened, so its rectangles are only valid after a layout pass.
    RebuildLayout(run->world);
    const auto rect = [&](const std::string& name) {
        return Element(name).GetComponent<RectTransform>()->ScreenRect();
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Card 0 is sold out through Own(0, 5), and card 4 belongs to a later level at level index 0,
    // so one visit shows both kinds of mark.
    const struct {
        const char* mark;
        int card;
    } marks[] = {{"cartSoldOut", 0}, {"cartRequiredLevel", 4}};
    for (const auto& m : marks) {
        const std::string index = "[" + std::to_string(m.card) + "]";
        // A hidden mark would leave the name clear without proving anything.
        ASSERT_TRUE(Shown(m.mark + index)) << m.mark;
        for (const char* kept : {"cartName", "cartItemsCapacity"})
            EXPECT_FALSE(overlap(rect(m.mark + index), rect(kept + index))) << m.mark << " covers " << kept;
    }
}

TEST_F(Shop, AShelfAboveTheLevelIsLockedWithItsLevelNumber) {
    OpenAt(2, 0);
    Press("shelvesTab");
    Press("shelfCards[3]");
    EXPECT_TRUE(ui().AlertPanel->activeSelf());
    EXPECT_EQ(Label(TextEnum::AlertTitleText), "SHELF LOCKED");
    // Shelf index 3 is announced as level number 4, because the player's numbers start at 1.
    EXPECT_EQ(Body(), "This shelf will unlock in level number " + std::to_string(4));
    EXPECT_FALSE(Shown("shelfSelected[3]"));
    EXPECT_FALSE(Shown("shelfGetButton"));
    EXPECT_TRUE(Shown("shelfRequiredLevel[3]"));
    // The limit case: at level index 2 the shelf of the same index is already for sale and carries
    // no level mark.
    EXPECT_FALSE(Shown("shelfRequiredLevel[2]"));
}

TEST_F(Shop, BuyingAShelfSavesItTakesItsPriceAndDropsItIn) {
    OpenAt(0, 1000);
    Press("shelvesTab");
    Press("shelfCards[0]");
    EXPECT_TRUE(Shown("shelfSelected[0]"));
    EXPECT_TRUE(Shown("shelfGetButton"));
    Press("shelfGetButton");
    auto read = FileHandler(*run->files).ReadListFromJSON<ShelvesData>(ShelvesJsonData::kFileName);
    ASSERT_FALSE(read.value.empty());
    // A bought shelf is one whose lockedStatus is false. It is read from the file, so the purchase
    // would survive a restart.
    EXPECT_FALSE(read.value.at(0).lockedStatus);
    EXPECT_FALSE(ShopPanel().activeSelf());
    // One cut scene has started right after the purchase, and within the next 1.1 seconds the same
    // shelf starts a second, which is why the list later holds {0, 0}.
    EXPECT_EQ(CutSceneManager::Instance->shelfCutScenesStarted(), (std::vector<int>{0}));
    EXPECT_TRUE(Reported("S_Shelf_0_Placed_Lvl_0"));
    run->Step(1.1f);
    const int price = ShelvesJsonData::Instance->shelvesDataList[0].shelfPrice;
    EXPECT_EQ(economy().totalCash, 1000 - price);
    EXPECT_EQ(CutSceneManager::Instance->shelfCutScenesStarted(), (std::vector<int>{0, 0}));
    run->Step(2.2f);  // the second run ends 3.15 s after the purchase
    EXPECT_FALSE(CutSceneManager::Instance->isCutScenePlaying);
    Press("storeButton");
    Press("shelvesTab");
    EXPECT_TRUE(Shown("shelfCover[0]"));
    EXPECT_FALSE(Shown("shelfPrice[0]"));
    Press("shelfCards[0]");
    EXPECT_FALSE(Shown("shelfGetButton")) << "a bought shelf ignores taps";
}

TEST_F(Shop, AShelfBeyondTheCashStatesTheShortfall) {
    OpenAt(1, 100);
    Press("shelvesTab");
    Press("shelfCards[1]");
    Press("shelfGetButton");
    const int price = ShelvesJsonData::Instance->shelvesDataList[1].shelfPrice;
    EXPECT_EQ(ui().RichTextAt(RichTextSlot::NotEnoughCashText)->text,
              "You need <sprite=0> " + std::to_string(price - 100) + " more to complete this order");
    EXPECT_TRUE(Reported("S_NEC_BuyingShelf"));
    // The refusal must leave the shelf locked, as no price was paid.
    EXPECT_TRUE(ShelvesJsonData::Instance->shelvesDataList[1].lockedStatus);
}

TEST_F(Shop, TheUnlockPanelNamesTheLevelsShelfAndItsButtonStartsTheLevelsCustomers) {
    economy().levelNumber = 2;
    economy().isTutorialCompleted = true;
    // Opened directly and not through the store button, since this panel belongs to the start of a
    // level. The level index also picks the shelf it presents.
    ui().OpenPanelOfUnlockNewShelf();
    const ShelvesData& shelf = ShelvesJsonData::Instance->shelvesDataList.at(2);
    EXPECT_EQ(Label(TextEnum::UnlockShelfText), "Use this shelf to place  " + shelf.shelfName);
    EXPECT_EQ(ui().RichTextAt(RichTextSlot::shelfPriceAtUnlockNewShelfPanel)->text,
              "Pay <sprite=0> " + std::to_string(shelf.shelfPrice));
    // All 13 pictures are checked, so one left visible from another level would be noticed.
    for (int level = 0; level < 13; ++level)
        EXPECT_EQ(Shown(IndexedName("shelfRendersOfUnlockShelfPanel", level)), level == 2) << level;
    // Time alone must not bring the customers: a full second passes with no call, and only the
    // button below starts them, exactly once.
    run->Step(1);
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), 0) << "not before the button";
    const int adsBefore = ads->shown;
    Press("openShelfScreenButton");
    EXPECT_FALSE(ui().UnlockShelfPanel->activeSelf());
    EXPECT_TRUE(ShopPanel().activeSelf());
    EXPECT_TRUE(Shown("shelvesShopPanel"));
    EXPECT_TRUE(Shown("shelfPrice[2]"));
    EXPECT_FALSE(Shown("shelfRequiredLevel[2]"));
    EXPECT_EQ(run->calls.Count(CustomersCall::NextLevel), 1);
    EXPECT_EQ(ads->shown, adsBefore + 1);
    EXPECT_TRUE(Reported("Shelf_Screen_In_Shop_Opened"));
}

TEST_F(Shop, TheAlertsGetButtonLeadsFromTheMarketplaceToTheShelvesTab) {
    economy().levelNumber = 1;
    const std::string dairy = ShelvesJsonData::Instance->shelvesDataList.at(2).shelfName;
    // With the player at level index 1, shelf 2 is still out of reach, so the alert names level 3
    // and offers no button. Shelf 1 is within reach but not bought, so the second alert does offer
    // one.
    ui().OpenAlertPanel(4, 2, -1);
    EXPECT_EQ(Body(), dairy + " shelf will unlock in level 3");
    EXPECT_FALSE(ui().alertGetButton->activeSelf());
    const std::string name = ShelvesJsonData::Instance->shelvesDataList.at(1).shelfName;
    ui().OpenAlertPanel(4, 1, -1);
    EXPECT_EQ(Body(), "You have not bought " + name + " shelf. Click below button to get it.");
    ASSERT_TRUE(ui().alertGetButton->activeSelf()) << "shelf 1 can be bought at level index 1";
    // Opened by hand so that its closing can be seen: the button has to leave the marketplace
    // before it shows the shop.
    ui().Panel(UIManager::Panels::MarketPlace)->SetActive(true);
    Press("alertGetButton");
    EXPECT_FALSE(ui().AlertPanel->activeSelf());
    EXPECT_FALSE(ui().Panel(UIManager::Panels::MarketPlace)->activeSelf());
    EXPECT_TRUE(ShopPanel().activeSelf());
    EXPECT_TRUE(Shown("shelvesShopPanel"));
}

TEST_F(Shop, ClosingDropsTheChoiceAndTheMarkers) {
    OpenAt(1, 0);
    // A choice is made on both tabs, because closing has to clear each of them, including the one
    // that is not in view.
    Press("cartCards[0]");
    Press("shelvesTab");
    Press("shelfCards[1]");
    const int adsBefore = ads->shown;
    Press("shopBackButton");
    EXPECT_FALSE(ShopPanel().activeSelf());
    EXPECT_TRUE(ui().cartsAtShopList.empty());
    EXPECT_EQ(ui().cartsTotalPrice, 0);
    // Uses the markers' own flags. The shop is closed by now, so Shown() would be false even for a
    // marker that was left on.
    EXPECT_FALSE(Element("cartSelected[0]").activeSelf());
    EXPECT_FALSE(Element("shelfSelected[1]").activeSelf());
    EXPECT_EQ(ads->shown, adsBefore + 1);
    EXPECT_EQ(ui().currentShelfId, 1) << "the last shelf chosen is kept";
}

}  // namespace
}  // namespace sup::hud_test

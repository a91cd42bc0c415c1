// The marketplace: opening with its early lock, tabs, selection and the Next button, the order
// lines and their limits, payment into both shelf lists, the file and the cash, the
// not-enough-cash panel, the progress bar, the selling prices and the restocking signal.

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "boot/ItemsManager.h"
#include "checkout/CutSceneManager.h"
#include "customers/MovementSM.h"
#include "platform/core/World.h"
#include "platform/ui/UiElements.h"
#include "save/CustomerJsonData.h"
#include "save/FileHandler.h"
#include "save/JsonHelper.h"
#include "save/ShelvesJsonData.h"
#include "screens/Cart.h"
#include "screens/RestockingSignal.h"
#include "screens/SellingPrice.h"

namespace sup::hud_test {
namespace {

// Starts each test after the tutorial with shelf 0 unlocked and two known prices. Most of the
// tests follow the same path: Open shows the screen, OrderOf selects products and moves to the
// cart, Plus raises the lines, and PayAndShowPrices pays and waits for the stocking to end. Tests
// that need another starting point change the served counts or the economy before calling Open.
class MarketPlace : public HudRun {
  protected:
    void SetUp() override {
        HudRun::SetUp();
        PastFirstRefresh();
        economy().isTutorialCompleted = true;
        economy().tutorialCompletionState = 5;
        // Four customers served across the first two levels is enough to lift the early lock, the
        // limit of four per line and the five-product rule. Parameterized tests replace these
        // counts.
        SetServed(2, 2);
        // The shelves are held in two lists that must agree, so the unlock is written to both.
        for (auto* list : {&shelves().shelvesDataList, &shelves().shelvesDataListHolder})
            (*list)[0].lockedStatus = false;
        // Two products of the worked example: buying prices 20 and 35.
        ItemsManager::Instance->items[0].itemPrice[0] = 20;
        ItemsManager::Instance->items[0].itemPrice[1] = 35;
        // The prices were changed after the cards had been set up, so their text is written again.
        ui().UpdateTextOfCards();
    }

    ShelvesJsonData& shelves() { return *ShelvesJsonData::Instance; }
    void SetServed(int level0, int level1) {
        auto& levels = CustomerJsonData::Instance->levelWiseCustomersDataList;
        levels[0].totalServedCustomers = level0;
        levels[1].totalServedCustomers = level1;
    }
    const std::vector<std::string>& Events() const {
        return FirebaseManager::Instance->reportedEvents();
    }
    int EventCount(const std::string& name) const {
        return static_cast<int>(std::count(Events().begin(), Events().end(), name));
    }
    // Looks at the whole hierarchy, so an active element under a hidden parent counts as hidden. A
    // name that is not found also gives false, which means a negative check does not prove that
    // the element exists.
    bool Shown(const char* name) {
        const GameObject* element = FindElement(run->world, name);
        return element && element->activeInHierarchy();
    }
    // The step after the call gives the screen time to open before a test looks at it or taps on
    // it.
    void Open() {
        ui().OpenMarketPlace();
        run->Step(0.4f);
    }
    // The order cart of the given products, settled (the lines have started).
    void OrderOf(const std::vector<std::string>& ids) {
        // Ids have the form shelf_product, so "0_1" is product 1 of shelf 0. Each tap toggles a
        // product, so listing an id twice would deselect it again.
        Open();
        for (const std::string& id : ids) ui().ItemClicked(id);
        ui().MoveToCart(0);
        Frames(2);
    }
    // at() throws on a line that does not exist instead of reading past the end.
    Cart& Line(int index) { return *ui().carts.at(static_cast<std::size_t>(index)); }
    // A line starts at 1, so n taps give n + 1 as long as no limit is reached.
    void Plus(int line, int times) {
        for (int i = 0; i < times; ++i) Line(line).IncreaseItemQuantity("");
    }
    // Reads the file rather than the lists in memory, so a payment that was never saved shows up.
    // A failed read gives an empty list, so callers that index it check for that first.
    std::vector<ShelvesData> SavedShelves() {
        auto read = FileHandler(*run->files).ReadFromJSON<JsonHelper::Wrapper<ShelvesData>>(
            ShelvesJsonData::kFileName);
        EXPECT_TRUE(read.value) << "the shelves file reads back";
        return read.value ? read.value->Items : std::vector<ShelvesData>{};
    }
    // The worked example: 3 of the product at 20 and 2 of the one at 35.
    void OrderTheWorkedExample() {
        // Both lines start at 1: two taps make 3 and one tap makes 2, for a total of 3 * 20 + 2 *
        // 35 = 130.
        OrderOf({"0_0", "0_1"});
        Plus(0, 2);
        Plus(1, 1);
    }
    // Steps the world until the price screen shows, with 60 as the limit. A failed assertion here
    // ends this helper but not the test that called it.
    void PayAndShowPrices() {
        ui().CartPayment();
        ASSERT_TRUE(test::StepUntil(run->world, [this] { return Shown("sellingScreenPanel"); },
                                    60))
            << "the stocking ends in the selling-price screen";
    }
};

// Follows one order through every place it must reach: the cash falls from 1000 to 870, the stock
// rises in both lists and in the file, and the selling prices come out 25 above the buying prices,
// 45 for 20 and 60 for 35.
TEST_F(MarketPlace, ThreeAtTwentyAndTwoAtThirtyFiveCostOneHundredThirtyAndSellAtFortyFiveAndSixty) {
    SetBalances(1000, 0);
    OrderTheWorkedExample();
    ASSERT_EQ(ui().carts.size(), 2u);
    EXPECT_EQ(ui().cartTotalPrice, 130);
    EXPECT_EQ(ui().RichTextAt(UIManager::RichTextSlot::PaymentButtonRewardAmount_AtCartScreen)->text,
              "Pay <sprite=0> 130");
    EXPECT_TRUE(ui().payButton->interactable());

    PayAndShowPrices();
    run->Step(1.1f);
    EXPECT_EQ(economy().totalCash, 870);
    EXPECT_EQ(Saved().totalCash, 870);
    // Stock has to land in both lists; if one were missed, the screens and the saved shelves could
    // drift apart.
    for (const auto* list : {&shelves().shelvesDataList, &shelves().shelvesDataListHolder}) {
        EXPECT_EQ((*list)[0].items.availableQuantity[0], 3);
        EXPECT_EQ((*list)[0].items.availableQuantity[1], 2);
        EXPECT_TRUE((*list)[0].isItemsAreAddedInShelf);
    }
    const std::vector<ShelvesData> saved = SavedShelves();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0].items.availableQuantity[0], 3);
    EXPECT_EQ(saved[0].items.availableQuantity[1], 2);
    EXPECT_EQ(ui().itemCard[0].itemsQuantityText[0]->text, "3");

    // One payment starts one stocking cutscene, which receives the order by shelf: the first index
    // is the cutscene, the second the shelf.
    const auto& started = CutSceneManager::Instance->stockingCutScenesStarted();
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started[0][0].cartItems.size(), 2u);
    EXPECT_EQ(started[0][0].cartItems[0].item_Quantity, 3);
    EXPECT_EQ(started[0][0].cartItems[1].item_Quantity, 2);

    // Rows already destroyed may still be among the children, so they are skipped, as are children
    // that carry no SellingPrice.
    std::vector<std::pair<std::string, std::string>> rows;
    for (GameObject* row : ui().Panel(UIManager::Panels::SellingScreenContentPanel)->children())
        if (const SellingPrice* prices = row->GetComponent<SellingPrice>(); prices && !row->IsDestroyed())
            rows.emplace_back(prices->buyingPriceText->text, prices->sellingPriceText->text);
    const std::vector<std::pair<std::string, std::string>> expected = {{"( 20 )", "45"},
                                                                       {"( 35 )", "60"}};
    EXPECT_EQ(rows, expected);
    // Payment events are sent once for the order, not once for each of its two lines.
    EXPECT_EQ(EventCount("MP_ItemsSelected_Paid"), 1);
    EXPECT_EQ(EventCount("Lvl_1_C_MissingItems_Purchased"), 1);
    EXPECT_FALSE(Shown("MarketPlace"));
    EXPECT_FALSE(Shown("CartPanel"));
}

// The boundary case: cash of 130 against a total of 130 must count as enough.
TEST_F(MarketPlace, AnOrderEqualToTheCashIsPaidAndLeavesNothing) {
    SetBalances(130, 0);
    OrderTheWorkedExample();
    PayAndShowPrices();
    run->Step(1.1f);
    EXPECT_EQ(economy().totalCash, 0);
    EXPECT_EQ(shelves().shelvesDataList[0].items.availableQuantity[0], 3);
    EXPECT_FALSE(Shown("NotEnoughCashPanel"));
}

// With 100 in cash and an order of 130, the payment is refused as a whole. Nothing is bought in
// part, and the panel names the missing 30.
TEST_F(MarketPlace, AnOrderAboveTheCashChangesNothingAndStatesTheShortfall) {
    SetBalances(100, 0);
    OrderTheWorkedExample();
    // Read after the order is built and just before paying, so any difference would come from the
    // refused payment.
    const std::vector<ShelvesData> before = SavedShelves();
    ui().CartPayment();
    run->Step(1.1f);
    EXPECT_EQ(economy().totalCash, 100);
    EXPECT_EQ(shelves().shelvesDataListHolder[0].items.availableQuantity[0], 0);
    EXPECT_EQ(SavedShelves(), before);
    EXPECT_TRUE(CutSceneManager::Instance->stockingCutScenesStarted().empty());
    EXPECT_TRUE(Shown("NotEnoughCashPanel"));
    EXPECT_TRUE(Shown("CartPanel")) << "the order cart stays open";
    EXPECT_EQ(ui().RichTextAt(UIManager::RichTextSlot::NotEnoughCashText)->text,
              "You need <sprite=0> 30 more to complete this order");
    // The panel remembers which screen it was opened from, and closing it resets that to None.
    EXPECT_EQ(ui().NECPanelOpened, NotEnoughCashPanelOpened::FromSelectedItemsPaymentScreen);
    EXPECT_EQ(EventCount("MP_NEC_ItemsSelected"), 1);
    ui().CloseNotEnoughCashPanel();
    EXPECT_EQ(ui().NECPanelOpened, NotEnoughCashPanelOpened::None);
    EXPECT_FALSE(Shown("NotEnoughCashPanel"));
}

// served0 and served1 are the customers served in the first two levels; taps are plus taps on a
// line that already holds 1.
struct LimitCase {
    const char* name;
    int served0, served1;
    int taps;
    int quantity;  // after the taps
    int alerts;    // alert 6 opened
};

class LineLimit : public MarketPlace, public ::testing::WithParamInterface<LimitCase> {};

// The limit depends on the customers served, and the quantity is checked in three places that must
// agree: the line, the selection behind it and the price text. Four units at 20 must read "80".
TEST_P(LineLimit, PlusStopsAtTheLimitAndTheTenthUnitAlerts) {
    const LimitCase& c = GetParam();
    SetServed(c.served0, c.served1);
    Open();
    // During the tutorial customers one product does not bring the Next button: go by hand.
    ui().ItemClicked("0_0");
    ui().MoveToCart(0);
    Frames(2);
    ASSERT_EQ(ui().carts.size(), 1u);
    EXPECT_EQ(Line(0).itemQuantity, 1) << "a line starts at 1";
    Plus(0, c.taps);
    EXPECT_EQ(Line(0).itemQuantity, c.quantity);
    EXPECT_EQ(ui().selectedCartItems[0].cartItems[0].item_Quantity, c.quantity)
        << "the selection follows the line";
    EXPECT_EQ(Line(0).itemPriceText->text, std::to_string(20 * c.quantity));
    // Other alerts may have opened as well, so only those with id 6 are counted.
    const std::vector<int> alerts = run->calls.Ids(HudCall::AlertOpening);
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), 6), c.alerts);
}

// With 2 and 1 served, six taps would lead to 7 but the line stops at 4 with no alert. With 2 and
// 2, eight taps give 9, and the ninth reaches 10 and alerts. Twelve taps stay at 10, and taps nine
// to twelve alert once each, which makes 4.
INSTANTIATE_TEST_SUITE_P(
    Cart, LineLimit,
    ::testing::Values(LimitCase{"TutorialCustomersStopAtFour", 2, 1, 6, 4, 0},
                      LimitCase{"AfterThemUpToNine", 2, 2, 8, 9, 0},
                      LimitCase{"ReachingTenAlerts", 2, 2, 9, 10, 1},
                      LimitCase{"EveryTapAtTenAlertsAgain", 2, 2, 12, 10, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The first minus takes the line from 1 to 0 and the second has no effect, leaving the other
// line's 35 as the total. The line at zero stays in the cart until the player goes back to the
// marketplace.
TEST_F(MarketPlace, MinusStopsAtZeroAndAZeroLineIsDroppedWhenTheCartCloses) {
    SetBalances(1000, 0);
    OrderOf({"0_0", "0_1"});
    Line(0).DecreaseItemQuantity("");
    Line(0).DecreaseItemQuantity("");
    EXPECT_EQ(Line(0).itemQuantity, 0);
    EXPECT_EQ(ui().cartTotalPrice, 35);
    ui().MoveFromCartToMarketPlace();
    // What remains is the product with id 1, and the selection marks on the cards must tell the
    // same story.
    ASSERT_EQ(ui().selectedCartItems[0].cartItems.size(), 1u);
    EXPECT_EQ(ui().selectedCartItems[0].cartItems[0].item_Id, 1);
    EXPECT_FALSE(ui().itemCard[0].itemSelectedCard[0]->activeSelf());
    EXPECT_TRUE(ui().itemCard[0].itemSelectedCard[1]->activeSelf());
    EXPECT_TRUE(ui().cartsInstantiatedItems.empty());
}

TEST_F(MarketPlace, MinusDoesNothingWhileTheTutorialRuns) {
    OrderOf({"0_0"});
    Plus(0, 1);
    // Switched off after the order is built, so the tutorial state affects the minus alone. A
    // minus that worked would leave 1 instead of 2.
    economy().isTutorialCompleted = false;
    Line(0).DecreaseItemQuantity("");
    EXPECT_EQ(Line(0).itemQuantity, 2);
}

struct NextCase {
    const char* name;
    int served0, served1;
    int firstShownAt;  // products selected when the Next button appears
};

class NextButtonRule : public MarketPlace, public ::testing::WithParamInterface<NextCase> {};

// Selects six products one by one and checks the button after each, so it must neither come early
// nor vanish again later.
TEST_P(NextButtonRule, ShowsFromTheRequiredSelection) {
    const NextCase& c = GetParam();
    SetServed(c.served0, c.served1);
    Open();
    for (int i = 0; i < 6; ++i) {
        ui().ItemClicked("0_" + std::to_string(i));
        EXPECT_EQ(ui().NextButton->activeSelf(), i + 1 >= c.firstShownAt) << i + 1 << " selected";
    }
    // A second tap on a selected product deselects it, so this loop empties the selection.
    for (int i = 5; i >= 0; --i) ui().ItemClicked("0_" + std::to_string(i));
    EXPECT_FALSE(ui().NextButton->activeSelf()) << "all deselected";
    EXPECT_TRUE(ui().selectedCartItems[0].cartItems.empty());
}

// Both splits of three served customers still need five products, which shows that each of the two
// levels must reach its 2. Once both have, one product is enough.
INSTANTIATE_TEST_SUITE_P(Selection, NextButtonRule,
                         ::testing::Values(NextCase{"SecondLevelTutorialNeedsFive", 2, 1, 5},
                                           NextCase{"FirstLevelTutorialNeedsFive", 1, 2, 5},
                                           NextCase{"AfterTheTutorialCustomersOne", 2, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SelectionEventCase {
    const char* name;
    int selected;
    const char* event;  // sent once per selected product; none when empty
};

class SelectionEvents : public MarketPlace,
                        public ::testing::WithParamInterface<SelectionEventCase> {};

// Products are selected without touching the cart lines, as the event depends on how many are
// selected on the shelf and not on their quantities.
TEST_P(SelectionEvents, TheShelfSelectionSizeNamesTheEvent) {
    const SelectionEventCase& c = GetParam();
    Open();
    for (int i = 0; i < c.selected; ++i) ui().ItemClicked("0_" + std::to_string(i));
    ui().MoveToCart(0);
    // Any placed event with a different name fails at once, and the total then catches missing or
    // repeated ones. When no event is expected, a single one fails both checks.
    int placed = 0;
    for (const std::string& event : Events())
        if (event.find("_Item_Placed") != std::string::npos) {
            ++placed;
            EXPECT_EQ(event, c.event);
        }
    EXPECT_EQ(placed, std::string(c.event).empty() ? 0 : c.selected);
}

// Five products send the same event five times and six send the "Plus" variant six times, while
// three send nothing. The shelf with index 0 appears as 1 in the names.
INSTANTIATE_TEST_SUITE_P(
    Cart, SelectionEvents,
    ::testing::Values(SelectionEventCase{"One", 1, "MP_Shelf_1_1_Item_Placed"},
                      SelectionEventCase{"Three", 3, ""},
                      SelectionEventCase{"Five", 5, "MP_Shelf_1_5_Item_Placed"},
                      SelectionEventCase{"Six", 6, "MP_Shelf_1_5_Plus_Item_Placed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarketPlace, ThreeLinesOnShelfZeroAndOneOnShelfTwoStepAQuarterOverTwoShelves) {
    // The order has one entry per shelf, with the shelf index as its position. Shelf 1 stays
    // empty, so 3 + 0 + 1 gives four lines, two shelves on the bar and a step of 1 / 4.
    std::vector<CartItems> order(3);
    order[0].cartItems.resize(3);
    order[2].cartItems.resize(1);
    const StockingProgress progress = ProgressOf(order);
    EXPECT_EQ(progress.lineCount, 4);
    EXPECT_EQ(progress.barLength, 2);
    EXPECT_FLOAT_EQ(progress.step, 0.25f);
    EXPECT_EQ(ProgressOf(std::vector<CartItems>(3)).barLength, 0) << "an empty order shows no bar";

    ui().ActiveProgressBar();
    EXPECT_TRUE(Shown("cutSceneProgressBar"));
    // Steps 0.1 s apart, closer than the 0.15 s each grows for: the bar still ends full.
    for (int i = 0; i < progress.lineCount; ++i) {
        ui().DoProgressOfCutscene(progress.step);
        run->Step(0.1f);
    }
    // The last step starts at 0.3 s and needs 0.15 s, so the loop's end at 0.4 s would be too
    // early to expect a full bar.
    run->Step(0.2f);
    EXPECT_FLOAT_EQ(ui().cutSceneProgressBarFiller->fillAmount(), 1);
    // Hiding the bar also empties it, so the next stocking starts from zero.
    ui().DeactiveProgressBar();
    EXPECT_FLOAT_EQ(ui().cutSceneProgressBarFiller->fillAmount(), 0);
    EXPECT_FALSE(Shown("cutSceneProgressBar"));
}

struct EarlyLockCase {
    const char* name;
    int served0, served1;
    int tutorialState;
    bool zooming;
    const char* lockBody;  // the alert's body; null when the screen opens
};

class EarlyLock : public MarketPlace, public ::testing::WithParamInterface<EarlyLockCase> {};

// The lock needs three things together: fewer than four customers served in the first two levels,
// a tutorial state that has reached 3, and no camera zoom in progress. If one is missing, the
// screen opens.
TEST_P(EarlyLock, FewServedCustomersShowAlertFiveInsteadOfTheScreen) {
    const EarlyLockCase& c = GetParam();
    SetServed(c.served0, c.served1);
    economy().tutorialCompletionState = c.tutorialState;
    CutSceneManager::Instance->isCameraZooming = c.zooming;
    Open();
    const bool locked = c.lockBody != nullptr;
    EXPECT_EQ(Shown("MarketPlace"), !locked);
    const std::vector<int> alerts = run->calls.Ids(HudCall::AlertOpening);
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), 5), locked ? 1 : 0);
    // The body text is compared only for a locked case, since lockBody is null for the others.
    if (locked) {
        EXPECT_EQ(ui().RichTextAt(UIManager::RichTextSlot::AlertBodyText)->text, c.lockBody);
    }
}

// The number in the text is four minus the customers served: 2 + 1 leaves 1 and 1 + 1 leaves 2.
// The last two cases have three served like the first, and differ from it in one condition each.
INSTANTIATE_TEST_SUITE_P(Opening, EarlyLock,
                         ::testing::Values(
                             EarlyLockCase{"ThreeServed", 2, 1, 3, false,
                                           "Serve 1 customer to order more items from Marketplace."},
                             EarlyLockCase{"TwoServed", 1, 1, 3, false,
                                           "Serve 2 customers to order more items from Marketplace."},
                             EarlyLockCase{"FourServed", 2, 2, 3, false, nullptr},
                             EarlyLockCase{"TutorialBeforeState3", 2, 1, 2, false, nullptr},
                             EarlyLockCase{"DuringTheZoom", 2, 1, 3, true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarketPlace, OpeningReportsHowItWasOpened) {
    Open();
    // The flag applies to one opening: the marketplace reads it, reports the opening as coming
    // from the missing items panel and clears it. The first opening, without the flag, is reported
    // as direct.
    ui().openMPFromMissingItemsPanel = true;
    Open();
    EXPECT_FALSE(ui().openMPFromMissingItemsPanel);
    EXPECT_EQ(EventCount("MP_DirectOpened_Lvl1"), 1);
    EXPECT_EQ(EventCount("MP_MissingItems_Opened_Lvl_1"), 1);
}

// Two conditions guard a tab, and each has its own alert: 4 for a shelf not bought and 3 for one
// whose level is not reached yet.
TEST_F(MarketPlace, TabsOfShelvesNotBoughtOrOfLaterLevelsAlertInstead) {
    Open();
    shelves().shelvesDataList[2].lockedStatus = false;
    ui().ShelfClicked(1);  // not bought
    ui().ShelfClicked(2);  // bought, unlocks at level index 2
    // Reaching level index 2 removes the last obstacle, so the same tap now switches the tab and
    // adds no third alert.
    economy().levelNumber = 2;
    ui().ShelfClicked(2);
    EXPECT_EQ(run->calls.Ids(HudCall::AlertOpening), (std::vector<int>{4, 3}));
    EXPECT_TRUE(ui().shelfContentScrollView[2]->activeSelf());
    EXPECT_FALSE(ui().shelfContentScrollView[0]->activeSelf());
    EXPECT_TRUE(ui().shelvesSelectedIcon[2]->activeSelf());
    // One event for two taps on shelf 2 shows that the refused tap was not reported.
    EXPECT_EQ(EventCount("MP_Shelf_2_ItemsSeen"), 1);
}

TEST_F(MarketPlace, SelectingAMissingProductCountsItOffItsTab) {
    Open();
    // Sets up by hand what the missing items panel would leave behind: a count of 1 for the tab,
    // its indicator, and the arrow on the card of product 3. The arrow marks the product as
    // missing.
    ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems = 1;
    ui().missingItem.lowStockIndication[0]->SetActive(true);
    ui().itemCard[0].lowStockArrowIndicator[3]->SetActive(true);
    ui().ItemClicked("0_3");
    EXPECT_EQ(ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems, 0);
    EXPECT_FALSE(ui().missingItem.lowStockIndication[0]->activeSelf());
    // Deselecting puts the product back on the count, so the tab's indicator returns with it.
    ui().ItemClicked("0_3");
    EXPECT_EQ(ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems, 1);
    EXPECT_TRUE(ui().missingItem.lowStockIndication[0]->activeSelf());

    // Leaving hides the arrow and the indicator but keeps the number behind them.
    ui().BackButtonOfMarketPalce();
    EXPECT_FALSE(Shown("MarketPlace"));
    EXPECT_FALSE(ui().itemCard[0].lowStockArrowIndicator[3]->activeSelf());
    EXPECT_FALSE(ui().missingItem.lowStockIndication[0]->activeSelf());
    EXPECT_EQ(ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems, 1)
        << "the back button leaves the counts";
}

TEST_F(MarketPlace, BadProductTextIsRefusedWithAnError) {
    Open();
    // Covers empty text, a missing separator, a missing half, letters, a product and a shelf past
    // the end, a negative shelf and a third part.
    for (const char* id : {"", "0", "0_", "_1", "a_b", "0_99", "99_0", "-1_0", "0_1_2"}) {
        ui().ItemClicked(id);
        EXPECT_EQ(ui().SelectedItemsCount(), 0) << id;
    }
    // Nine inputs must give nine errors, one each. The sink is then cleared so that these expected
    // errors do not remain in it when the test ends.
    EXPECT_EQ(logs.sink().Lines(LogLevel::Error).size(), 9u);
    logs.sink().Clear();
}

TEST_F(MarketPlace, LevelCompletionDiscardsTheSelectionAndTheLines) {
    OrderOf({"0_0", "0_1"});
    ui().ClearCartAtLevelComplete();
    EXPECT_EQ(ui().SelectedItemsCount(), 0);
    EXPECT_TRUE(ui().cartsInstantiatedItems.empty());
    EXPECT_FALSE(ui().NextButton->activeSelf());
    // The list of lines is empty at once, but the line's object is looked for a frame later, when
    // its destruction has taken effect.
    Frames(1);
    EXPECT_EQ(FindElement(run->world, "CartItem[0]"), nullptr);
}

// A waiting customer that hears the restocking signal.
class ListeningCustomer : public MovementSM {
  public:
    int signals = 0;
    // Replaces the walk back to the shelves with a counter, so the test can tell whether and when
    // the signal arrived.
    void GoToShelvesWhoReceiveSignals() override { ++signals; }
};

TEST_F(MarketPlace, TapToContinueSignalsTheCustomersWaitingForTheRestockedShelvesAFrameLater) {
    auto waiting = [this](const char* name) -> ListeningCustomer& {
        auto& sm = run->world.CreateObject(name).AddComponent<ListeningCustomer>();
        // Cancels the call of that name so that the customer's own routine does not change the
        // state prepared here.
        sm.CancelCall("CustomerManager");
        sm.customer.shelvesToVisit.resize(2);
        // Two shelves are waited for, 0 and 2, and the order below restocks shelf 0 alone, so the
        // second must stay without a signal.
        sm.customer.shelvesToVisit[0].shelfIndex = 0;
        sm.customer.shelvesToVisit[1].shelfIndex = 2;
        sm.customerIsVisitingPartiallyVisitedShelves = true;
        sm.outOfStockTimerIsRunning = true;
        sm.isMissingItemsPanelOpened = true;
        game().movementSMList.emplace_back(&sm);
        return sm;
    };
    ListeningCustomer& first = waiting("waiting");
    ListeningCustomer& queued = waiting("queued");
    // The two customers differ in this flag alone, so it accounts for the different outcome at the
    // end.
    queued.hasCustomerGoneToCounterQueue = true;
    Frames(1);
    // Cancelled again, as the frame in between may have scheduled the call anew.
    first.CancelCall("CustomerManager");
    queued.CancelCall("CustomerManager");

    SetBalances(1000, 0);
    OrderOf({"0_0"});
    PayAndShowPrices();
    ui().TapToContinue();
    EXPECT_FALSE(Shown("sellingScreenPanel"));
    EXPECT_FALSE(CutSceneManager::Instance->isCutScenePlaying);
    EXPECT_TRUE(ui().signaledShelvesList.empty());
    // Both customers get the shelf marked and their waiting state cleared within the tap; being in
    // the queue matters only for the walk back that follows.
    for (const ListeningCustomer* sm : {&first, &queued}) {
        EXPECT_TRUE(sm->customer.shelvesToVisit[0].hasCustomerReceivedInventorySignal);
        EXPECT_FALSE(sm->customer.shelvesToVisit[1].hasCustomerReceivedInventorySignal)
            << "shelf 2 was not restocked";
        EXPECT_FALSE(sm->outOfStockTimerIsRunning);
        EXPECT_FALSE(sm->isMissingItemsPanelOpened);
    }
    EXPECT_EQ(first.signals, 0) << "not in the frame of the tap";
    Frames(2);
    EXPECT_EQ(first.signals, 1);
    EXPECT_EQ(queued.signals, 0) << "a customer in the queue is not sent back";
}

TEST_F(MarketPlace, ALevelCompletedDuringTheStockingListsThePricesAndOffersItsShelfOnceTheyClose) {
    SetBalances(1000, 0);
    OrderOf({"0_0"});
    // Pays directly instead of using PayAndShowPrices, because the level has to be completed while
    // the cutscene is still running.
    ui().CartPayment();
    run->Step(0.5f);
    ASSERT_TRUE(CutSceneManager::Instance->isCutScenePlaying);
    EXPECT_FALSE(Shown("storeButton")) << "the cutscene holds the shop button back";
    // The last customer's bag lands while the goods fly.
    ui().LevelComplete(economy().levelNumber);
    ui().TapToContinueAtLevelUp();
    // The level change needs a single frame, so after half a second the shelf offer would be
    // visible if the cutscene did not hold it back.
    run->Step(0.5f);
    EXPECT_FALSE(Shown("UnlockShelfPanel")) << "its button would lead into the shop mid-cutscene";
    ASSERT_TRUE(test::StepUntil(run->world, [this] { return Shown("sellingScreenPanel"); }, 60));
    EXPECT_FALSE(Shown("UnlockShelfPanel")) << "the selling prices stay in view";
    EXPECT_FALSE(Shown("tutorialInstructionPanel")) << "no bubble over the prices";
    // Counts live price rows, leaving out destroyed ones. Completing the level cleared the
    // selection, so the row has to come from the order that was paid.
    int rows = 0;
    for (GameObject* row : ui().Panel(UIManager::Panels::SellingScreenContentPanel)->children())
        rows += row->GetComponent<SellingPrice>() && !row->IsDestroyed() ? 1 : 0;
    EXPECT_EQ(rows, 1) << "the paid order's price is listed, though the level discarded its selection";
    EXPECT_EQ(ui().SelectedItemsCount(), 0) << "the stocking's end clears the selection";
    // Closing the prices releases the held offer, which appears within the next two frames and
    // names the shelf at index 1.
    ui().TapToContinue();
    Frames(2);
    EXPECT_TRUE(Shown("UnlockShelfPanel"));
    EXPECT_EQ(ui().TextAt(UIManager::TextEnum::UnlockShelfText)->text,
              "Use this shelf to place  " + shelves().shelvesDataList[1].shelfName);
}

TEST_F(MarketPlace, TheMissingItemsPanelListsTheProductsAndOpensTheirTab) {
    auto& sm = run->world.CreateObject("waiting").AddComponent<ListeningCustomer>();
    sm.CancelCall("CustomerManager");
    sm.customer.shelvesToVisit.resize(1);
    ShelvesToVisit& shelf = sm.customer.shelvesToVisit[0];
    shelf.shelfIndex = 0;
    shelf.shelfIsNotCompletelyVisited = true;
    // Product 3 is missing twice, but products are counted once each, so the tab shows 2 and not
    // 3.
    shelf.unPickedItemsIndexes = {3, 3, 5};
    sm.partiallyVisitedShelvesIndexes = {0};
    sm.outOfStockTimerIsRunning = true;
    // The panel works on the customer this points to, so it is set before the panel opens.
    game().currentCustomerWaitingForMissingItems = &sm;

    ui().OpenMissingItemsPanel();
    EXPECT_TRUE(Shown("missingItemPanel"));
    EXPECT_TRUE(sm.isMissingItemsPanelOpened);
    EXPECT_FALSE(sm.outOfStockTimerIsRunning) << "the panel pauses the countdown";
    EXPECT_EQ(ui().missingItem.tabToOpen, 0);
    EXPECT_EQ(ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems, 2)
        << "two different products";
    EXPECT_TRUE(ui().itemCard[0].lowStockArrowIndicator[3]->activeSelf());
    EXPECT_EQ(EventCount("Lvl_1_C_MissingItems_Tapped"), 1);
    // Opening the panel a second time for the same wait must not send the event again.
    ui().OpenMissingItemsPanel();
    EXPECT_EQ(EventCount("Lvl_1_C_MissingItems_Tapped"), 1) << "once per waiting spell";

    // Goes straight to the tab stored in tabToOpen, here shelf 0, and reports the opening as one
    // from the missing items panel.
    ui().OpenMarketPlaceFromMissingItemsPanel();
    run->Step(0.4f);
    EXPECT_FALSE(Shown("missingItemPanel"));
    EXPECT_TRUE(Shown("MarketPlace"));
    EXPECT_TRUE(ui().shelfContentScrollView[0]->activeSelf());
    EXPECT_EQ(EventCount("MP_MissingItems_Opened_Lvl_1"), 1);
    // Selecting the two missing products takes the count from 2 to 0, which turns the tab's
    // indicator off.
    ui().ItemClicked("0_3");
    ui().ItemClicked("0_5");
    EXPECT_EQ(ui().missingItem.lowStockCountOfEachShelf[0].numberOfLowStockItems, 0);
    EXPECT_FALSE(ui().missingItem.lowStockIndication[0]->activeSelf());
}

// Closing restarts the countdown if isMissingItemsPanelOpened is set on the customer. The first
// close finds it false and leaves the timer stopped; the second finds it true, starts the timer
// and clears the flag.
TEST_F(MarketPlace, ClosingTheMissingItemsPanelRestartsOnlyItsCustomersCountdown) {
    auto& sm = run->world.CreateObject("waiting").AddComponent<ListeningCustomer>();
    sm.CancelCall("CustomerManager");
    game().currentCustomerWaitingForMissingItems = &sm;
    ui().CloseMissingPanel();
    EXPECT_FALSE(sm.outOfStockTimerIsRunning) << "a panel never opened for it paused nothing";
    sm.isMissingItemsPanelOpened = true;
    ui().CloseMissingPanel();
    EXPECT_TRUE(sm.outOfStockTimerIsRunning);
    EXPECT_FALSE(sm.isMissingItemsPanelOpened);
    EXPECT_FALSE(Shown("missingItemPanel"));
}

}  // namespace
}  // namespace sup::hud_test

// The laptop's marketplace in the whole game: how it was opened, the shelf tabs, the selection
// moved to the order cart (named by the Next button's shelf, once per selected product of a shelf
// with 1, 5 or more of them), and the payment with and without the cash, in and past the lessons.

#include <string>
#include <vector>

#include "screens/UIManager.h"
#include "services/EventsGame.h"

namespace sup::test {
namespace {

constexpr float kOpening = 0.5f;  // the panel shows 0.35 s after the tap

// The level is an index, so 2 appears as level 3 in the event names. Cash and shelves 0 and 1 are
// given before the marketplace opens. The opening sends an event of its own, which counts as
// preparation and is missing from the lists of the cases that use this helper.
void MarketPlaceAt(EventsGame& game, int level) {
    game.PlayingAt(level);
    game.Cash(100000);
    game.OwnShelf(0);
    game.OwnShelf(1);
    game.Tap("marketPlaceButton", kOpening);
}

// Shelf 0 gets no tab tap, because its cards are expected to be showing when the marketplace
// opens. A caller that has moved to another shelf must tap shelfTab[0] first. Shelf 1 with item 0
// taps shelfTab[1] and then itemCard_1_0.
void Select(EventsGame& game, int shelf, std::vector<int> items) {
    if (shelf > 0) game.Tap("shelfTab[" + std::to_string(shelf) + "]", 0.1f);
    for (const int item : items)
        game.Tap("itemCard_" + std::to_string(shelf) + "_" + std::to_string(item), 0.1f);
}

// At level index 2, the selection made and moved to the order cart.
void OrderAt(EventsGame& game, int cash) {
    MarketPlaceAt(game, 2);
    Select(game, 0, {0, 1});
    game.Tap("NextButton");
    // The cash is set again only after the order is made, so the selection is done with plenty of
    // money and the payment alone meets the given amount, even 0.
    game.Cash(cash);
}

// One event is sent for each selected product, so an expected list repeats the same name n times.
std::vector<std::string> Times(int n, const std::string& name) {
    return std::vector<std::string>(static_cast<std::size_t>(n), name);
}

// The first list is taken by value, extended and returned, so the caller's list stays as it was.
// The order matters, since the expected names are listed in sending order.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using MarketPlaceEvents = EventsGame;

// The four groups below share this body. Their prefixes, such as Opening or Tabs, only label the
// cases in the test names.
TEST_P(MarketPlaceEvents, SendsItsNamesAtItsTrigger) { RunCase(); }

INSTANTIATE_TEST_SUITE_P(
    Opening, MarketPlaceEvents,
    ::testing::Values(
        EventCase{"PastTheTutorial", [](EventsGame& g) { g.PlayingAt(2); },
                  [](EventsGame& g) { g.Tap("marketPlaceButton", kOpening); },
                  {"MP_DirectOpened_Lvl3"}},
        EventCase{"InTheTutorial",
                  [](EventsGame& g) {
                      // In the lesson the same tap sends the tutorial's name instead of
                      // MP_DirectOpened. The game is set up through Records and Play, because the
                      // lesson must be running when the button is tapped.
                      g.Records(0, 0, 0, false, 2);
                      g.OwnShelf(0);
                      g.Play();
                      g.NoCustomers();
                  },
                  [](EventsGame& g) { g.Tap("marketPlaceButton", kOpening); },
                  {"T_MarketPlace_Opened"}},
        EventCase{"LockedUntilMoreCustomersAreServed",
                  [](EventsGame& g) {
                      // These records leave the marketplace locked, so the tap must send nothing,
                      // neither the tutorial's name nor the direct one.
                      g.Records(0, 1, 0, false, 4);
                      g.Play();
                      g.NoCustomers();
                  },
                  [](EventsGame& g) { g.Tap("marketPlaceButton", kOpening); }, {}},
        EventCase{"FromTheMissingItemsPanel",
                  [](EventsGame& g) {
                      g.PlayingAt(2);
                      // The panel is shown directly, which spares the test from bringing a
                      // customer to a missing product.
                      UIManager::instance->missingItem.missingItemPanel->SetActive(true);
                  },
                  [](EventsGame& g) {
                      // The marketplace is opened from the panel, closed, and opened again by its
                      // own button. The second name must be the direct one, which shows that the
                      // first way in is not remembered. The two names spell the level differently,
                      // Lvl_3 and Lvl3.
                      g.Tap("openMarketPlaceFromMissingItemsButton", kOpening);
                      g.Tap("marketPlaceBackButton");
                      g.Tap("marketPlaceButton", kOpening);
                  },
                  {"MP_MissingItems_Opened_Lvl_3", "MP_DirectOpened_Lvl3"}}),
    CaseNameOf);

INSTANTIATE_TEST_SUITE_P(
    Tabs, MarketPlaceEvents,
    ::testing::Values(
        EventCase{"BoughtShelfOfTheLevel", [](EventsGame& g) { MarketPlaceAt(g, 2); },
                  [](EventsGame& g) {
                      // These names carry the tab index unchanged, so shelfTab[0] gives
                      // MP_Shelf_0. The Item_Placed names further down differ: there a product of
                      // shelf 0 is reported under MP_Shelf_1.
                      g.Tap("shelfTab[1]", 0.1f);
                      g.Tap("shelfTab[0]", 0.1f);
                  },
                  {"MP_Shelf_1_ItemsSeen", "MP_Shelf_0_ItemsSeen"}},
        EventCase{"ShelfNotBought", [](EventsGame& g) { MarketPlaceAt(g, 2); },
                  [](EventsGame& g) { g.Tap("shelfTab[3]", 0.1f); }, {}},
        EventCase{"ShelfOfALaterLevel",
                  [](EventsGame& g) {
                      // Shelf 4 is owned here, unlike shelf 3 in the case before, so it is the
                      // level alone that keeps the event from being sent.
                      MarketPlaceAt(g, 2);
                      g.OwnShelf(4);
                  },
                  [](EventsGame& g) { g.Tap("shelfTab[4]", 0.1f); }, {}}),
    CaseNameOf);

// The number selected on a shelf picks the name: 1 sends the 1_Item name once, 3 sends nothing, 5
// sends the 5_Item name five times, and 6 sends the 5_Plus name six times.
INSTANTIATE_TEST_SUITE_P(
    Selection, MarketPlaceEvents,
    ::testing::Values(
        EventCase{"OneProduct",
                  [](EventsGame& g) {
                      MarketPlaceAt(g, 2);
                      Select(g, 0, {3});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); }, {"MP_Shelf_1_1_Item_Placed"}},
        EventCase{"ThreeProducts",
                  [](EventsGame& g) {
                      MarketPlaceAt(g, 2);
                      Select(g, 0, {0, 1, 2});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); }, {}},
        EventCase{"FiveProducts",
                  [](EventsGame& g) {
                      MarketPlaceAt(g, 2);
                      Select(g, 0, {0, 1, 2, 3, 4});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); }, Times(5, "MP_Shelf_1_5_Item_Placed")},
        EventCase{"SixProducts",
                  [](EventsGame& g) {
                      MarketPlaceAt(g, 2);
                      Select(g, 0, {0, 1, 2, 3, 4, 5});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); },
                  Times(6, "MP_Shelf_1_5_Plus_Item_Placed")},
        EventCase{"OneProductOfTheSecondShelfIsNamedForTheButton",
                  [](EventsGame& g) {
                      // The expected name is the same as for one product of shelf 0, so the event
                      // does not tell which shelf the product came from.
                      MarketPlaceAt(g, 2);
                      Select(g, 1, {0});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); }, {"MP_Shelf_1_1_Item_Placed"}},
        EventCase{"TwoShelvesInIndexOrder",
                  [](EventsGame& g) {
                      // Products are counted for each shelf separately: five on shelf 1 and one on
                      // shelf 0 give the names for 5 and for 1, not the 5_Plus name for six
                      // together. Shelf 1 is selected first, yet the event of shelf 0 comes first.
                      MarketPlaceAt(g, 2);
                      Select(g, 1, {0, 1, 2, 3, 4});
                      // Select does not tap a tab for shelf 0, and shelf 1 is still showing, so
                      // the tab is tapped here.
                      g.Tap("shelfTab[0]", 0.1f);
                      Select(g, 0, {2});
                  },
                  [](EventsGame& g) { g.Tap("NextButton"); },
                  Then({"MP_Shelf_1_1_Item_Placed"}, Times(5, "MP_Shelf_1_5_Item_Placed"))}),
    CaseNameOf);

INSTANTIATE_TEST_SUITE_P(
    Payment, MarketPlaceEvents,
    ::testing::Values(
        EventCase{"Paid", [](EventsGame& g) { OrderAt(g, 100000); },
                  [](EventsGame& g) { g.Tap("payButton"); },
                  {"MP_ItemsSelected_Paid", "Lvl_3_C_MissingItems_Purchased"}},
        EventCase{"PaidWhileProductsAreStillMissing",
                  [](EventsGame& g) {
                      // The order holds products of shelf 0 only. One low-stock item left on shelf
                      // 1 is enough to change the second event from Purchased to Served.
                      OrderAt(g, 100000);
                      UIManager::instance->missingItem.lowStockCountOfEachShelf[1]
                          .numberOfLowStockItems = 1;
                  },
                  [](EventsGame& g) { g.Tap("payButton"); },
                  {"MP_ItemsSelected_Paid", "Lvl_3_C_MissingItems_Served"}},
        EventCase{"BeyondTheCash", [](EventsGame& g) { OrderAt(g, 0); },
                  [](EventsGame& g) { g.Tap("payButton"); }, {"MP_NEC_ItemsSelected"}},
        EventCase{"InTheSecondLevelsLesson",
                  [](EventsGame& g) {
                      // Level index 1 is the second level, so its events say Lvl_2. The lesson is
                      // entered through Records and Play, and the marketplace steps are spelled
                      // out because MarketPlaceAt would go through PlayingAt. Paying then sends
                      // the tutorial's T_Items_added after the two usual names.
                      g.Records(1, 3, 1, true);
                      g.Play();
                      g.NoCustomers();
                      g.Cash(100000);
                      g.OwnShelf(0);
                      g.Tap("marketPlaceButton", kOpening);
                      Select(g, 0, {5, 6, 7, 8, 9});
                      g.Tap("NextButton");
                  },
                  [](EventsGame& g) { g.Tap("payButton"); },
                  {"MP_ItemsSelected_Paid", "Lvl_2_C_MissingItems_Purchased", "T_Items_added"}}),
    CaseNameOf);

}  // namespace
}  // namespace sup::test

// The shop in the whole game: buying carts and shelves with too little cash, a bought shelf, carts
// sliding in by how many of their type there are, and the unlock-shelf panel's way into the shop.

#include "save/CartsManager.h"
#include "screens/UIManager.h"
#include "services/EventsGame.h"

namespace sup::test {
namespace {

// The two parts make 3.1 s, so 0.4 s is left over for the last cart's name to be sent.
constexpr float kCartCutScene = 3.5f;  // 1 s before the carts slide in, 2.1 s after

void ShopAt(EventsGame& game, int level, int cash) {
    game.PlayingAt(level);
    game.Cash(cash);
}

// Makes the player own `carts` carts of the type, which is an index into both lists. Needs a
// running game, since it goes through the managers' instances.
void Own(int type, int carts) {
    CartsManager& manager = *CartsManager::Instance;
    // Both lists get the same counts so that they agree on what is owned, and the UI is refreshed
    // only after both are set.
    for (std::vector<Carts>* list : {&manager.cartsList, &manager.orignalCopyList}) {
        (*list)[static_cast<std::size_t>(type)].maxAvailableCarts = carts;
        (*list)[static_cast<std::size_t>(type)].availableCarts = carts;
    }
    UIManager::instance->UpdateCartsUI();
}

// Taps the cards in the given order and buys them all with one press, then waits out the cut scene
// in which the names are sent.
void BuyCarts(EventsGame& game, std::initializer_list<int> cards) {
    game.Tap("storeButton");
    for (const int card : cards) game.Tap("cartCards[" + std::to_string(card) + "]", 0.1f);
    game.Tap("cartGetButton", kCartCutScene);
}

// At level index `level` with the shelves below `bought` bought.
void ShelvesAt(EventsGame& game, int level, int bought, int cash) {
    game.PlayingAt(level, bought);
    // The unlock-shelf panel is dealt with before the cash is set and before BuyShelf taps the
    // store button.
    game.PastTheUnlockShelfPanel();
    game.Cash(cash);
}

// `shelf` is a zero-based card index. With 2 shelves bought, cards 0 and 1 are taken and card 2 is
// the next to buy.
void BuyShelf(EventsGame& game, int shelf) {
    game.Tap("storeButton");
    game.Tap("shelvesTab", 0.1f);
    game.Tap("shelfCards[" + std::to_string(shelf) + "]", 0.1f);
    game.Tap("shelfGetButton", 1);
}

using ShopEvents = EventsGame;

TEST_P(ShopEvents, SendsItsNamesAtItsTrigger) { RunCase(); }

// The number in a cart's name is how many of that type are owned after the purchase, while a
// shelf's name carries the zero-based shelf and level indexes as stored.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopEvents,
    ::testing::Values(
        EventCase{"CartBeyondTheCash", [](EventsGame& g) { ShopAt(g, 2, 100); },
                  [](EventsGame& g) { BuyCarts(g, {0}); }, {"S_NEC_BuyingCart"}},
        EventCase{"ShelfBeyondTheCash", [](EventsGame& g) { ShelvesAt(g, 2, 2, 100); },
                  [](EventsGame& g) { BuyShelf(g, 2); }, {"S_NEC_BuyingShelf"}},
        EventCase{"ShelfBoughtCarriesTheStoredIndexes",
                  [](EventsGame& g) { ShelvesAt(g, 3, 2, 100000); },
                  [](EventsGame& g) { BuyShelf(g, 2); }, {"S_Shelf_2_Placed_Lvl_3"}},
        EventCase{"FirstCartOfAType", [](EventsGame& g) { ShopAt(g, 2, 100000); },
                  [](EventsGame& g) { BuyCarts(g, {0}); }, {"S_Cart_1_Purchased"}},
        EventCase{"FourthCartOfAType",
                  [](EventsGame& g) {
                      ShopAt(g, 2, 100000);
                      // Three owned and one bought gives the 4 in the expected name.
                      Own(0, 3);
                  },
                  [](EventsGame& g) { BuyCarts(g, {0}); }, {"S_Cart_4_Purchased"}},
        EventCase{"TwoTypesSlideInByTypeIndex",
                  [](EventsGame& g) {
                      ShopAt(g, 2, 100000);
                      // Type 0 goes from 2 to 3 carts and type 1 from 0 to 1. Card 1 is tapped
                      // first, yet the 3 is expected before the 1, because the carts slide in by
                      // type index and not in tap order.
                      Own(0, 2);
                  },
                  [](EventsGame& g) { BuyCarts(g, {1, 0}); },
                  {"S_Cart_3_Purchased", "S_Cart_1_Purchased"}},
        EventCase{"UnlockShelfPanelOpensTheShelves",
                  [](EventsGame& g) {
                      g.PlayingAt(2);
                      // Finishing the level brings up the panel whose button the trigger taps.
                      g.CompleteTheLevel();
                  },
                  [](EventsGame& g) { g.Tap("openShelfScreenButton"); },
                  {"Shelf_Screen_In_Shop_Opened"}}),
    CaseNameOf);

}  // namespace
}  // namespace sup::test

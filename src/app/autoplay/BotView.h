#pragma once
// One reading of the game as the bot sees it: the protocol's state answer with the questions
// the skills ask of it (what is on screen, the tutorial's bubble, cash, level, served counts,
// the counter, the stock).

#include <string>
#include <vector>

#include "app/control/ControlSession.h"

namespace sup {

class BotView {
  public:
    using Json = ControlSession::Json;

    explicit BotView(Json state);

    const Json& state() const { return state_; }
    double time() const;
    double timeScale() const;

    bool Shown(const std::string& name) const;
    std::string Text(const std::string& name) const;
    // The tutorial's bubble, empty while it is hidden.
    std::string Bubble() const;
    // The name of the first shown element that starts with prefix, or empty.
    std::string FirstShownStartingWith(const std::string& prefix) const;

    bool InGameplay() const;   // the store is loaded and play has started
    int Level() const;         // stored index 0..12
    int Cash() const;
    int Rp() const;
    bool TutorialCompleted() const;
    int TutorialMarker() const;
    bool GameCompleted() const;
    int Served(int level) const;
    int TotalServed() const;
    int Quota(int level) const;
    // The guided steps still run: the first level, or the second until its second customer.
    bool InTutorial() const;

    bool ShopOpen() const { return Shown("shopBackButton"); }
    bool MarketPlaceOpen() const { return Shown("marketPlaceBackButton"); }
    bool AtCounter() const;
    // A shelf, cart or stocking cutscene holds the camera (until its selling prices close).
    bool CutScenePlaying() const;
    // Products of the customer at the counter that still want a drag across the scanner.
    std::vector<Json> ProductsToScan() const;
    // A customer has put its products on the counter and waits to be served.
    bool CustomerWaitsAtCounter() const;

    int ShelfCount() const;
    bool ShelfBought(int shelf) const;
    int ShelfPrice(int shelf) const;
    int ShelvesForCustomers() const;  // how many shelves, from the first, customers visit
    std::vector<int> Stock(int shelf) const;      // the working copy customers take from
    std::vector<int> BuyingPrices(int shelf) const;

    int CartTypes() const;
    int CartsOwned(int type) const;     // zero-based type index
    int CartsFree(int type) const;
    bool CustomersWaitForCart(int type) const;
    int CartPrice(int type) const;

  private:
    const Json& Economy() const;
    Json state_;
    std::vector<std::string> shown_;
};

}  // namespace sup

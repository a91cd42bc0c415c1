// The shop: the new level's shelf as soon as it can be paid, and carts for the customers of
// the level, so none waits at the cart row. Prices and availability are read off the shop's
// cards, as a player reads them.

#include <algorithm>

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

// Carts of each type the level's customers use that a store keeps, and the cash kept back for
// stock when carts are bought.
constexpr int kCartsPerType = 2;
constexpr int kCashKeptForStock = 250;
constexpr double kCartLookEvery = 20;  // game seconds between visits that bought nothing
constexpr double kCutScene = 4;        // a shelf or cart drop-in, with time to spare

// "name[i]", the protocol's name of the i-th element of a list.
std::string Indexed(const char* name, int i) {
    std::string out(name);
    out += '[';
    out += std::to_string(i);
    out += ']';
    return out;
}

class ShoppingSkill final : public Skill {
  public:
    const char* Name() const override { return "shopping"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        // The tutorial buys the first of each; a cutscene's screens finish first.
        if (!view.TutorialCompleted() || view.CutScenePlaying()) return false;
        const int shelf = view.Level();
        const bool shelfDue = shelf < view.ShelfCount() && !view.ShelfBought(shelf);
        memory.cashForShelf = shelfDue ? view.ShelfPrice(shelf) : 0;
        if (shelfDue && view.Cash() >= view.ShelfPrice(shelf)) return BuyShelf(controls, memory, shelf);
        if (!CartsWanted(view, memory)) memory.cashForCarts = 0;
        if (!view.InTutorial() && CartsWanted(view, memory) && view.time() >= memory.nextCartLook)
            return BuyCarts(controls, view, memory);
        if (view.ShopOpen()) {
            memory.lastAction = "close the shop";
            controls.Tap("shopBackButton");
            controls.Step(0.3);
            return true;
        }
        return false;
    }

  private:
    static bool OpenShop(BotControls& controls, const BotView& view, const char* tab) {
        if (!view.ShopOpen()) {
            if (!controls.Tap("storeButton")) return false;
            controls.Step(0.3);
        }
        controls.Tap(tab);
        controls.Step(0.1);
        return true;
    }

    static bool BuyShelf(BotControls& controls, BotMemory& memory, int shelf) {
        const std::string card = Indexed("shelfCards", shelf);
        memory.lastAction = "buy the shelf " + card;
        if (!OpenShop(controls, BotView(controls.State()), "shelvesTab")) {
            memory.lastAction += " (the shop did not open: " + controls.lastError() + ")";
            controls.Step(0.5);
            return true;
        }
        if (controls.Tap(card) && controls.Tap("shelfGetButton")) {
            ++memory.shelvesBought;
            controls.Step(kCutScene);
        } else {
            memory.lastAction += " (" + controls.lastError() + ")";
            controls.Step(0.5);
        }
        return true;
    }

    static bool CartsWanted(const BotView& view, const BotMemory& memory) {
        for (int type = 0; type < view.CartTypes(); ++type) {
            if (view.CustomersWaitForCart(type) && view.CartsFree(type) == 0) return true;
            if (memory.customerTypesSeen.count(type) && view.CartsOwned(type) < kCartsPerType) return true;
        }
        return false;
    }

    static bool BuyCarts(BotControls& controls, const BotView& before, BotMemory& memory) {
        memory.lastAction = "look at the carts";
        memory.nextCartLook = before.time() + kCartLookEvery;
        if (!OpenShop(controls, before, "cartsTab")) {
            controls.Step(0.5);
            return true;
        }
        const BotView view(controls.State());
        // A cart for a customer waiting at the row earns at once; other carts wait for the
        // level's shelf, which customers already walk to.
        const int forWaiting = view.Cash() - kCashKeptForStock;
        const int forOthers = forWaiting - memory.cashForShelf;
        int spent = 0;
        memory.cashForCarts = 0;
        std::vector<int> chosen;
        // Types customers wait for first, then the ones short of the store's stock of carts.
        for (int pass = 0; pass < 2; ++pass)
            for (int type = 0; type < view.CartTypes(); ++type) {
                const bool waited = view.CustomersWaitForCart(type) && view.CartsFree(type) == 0;
                const bool short_ = memory.customerTypesSeen.count(type) && view.CartsOwned(type) < kCartsPerType;
                if (pass == 0 ? !waited : (waited || !short_)) continue;
                const int budget = (pass == 0 ? forWaiting : forOthers) - spent;
                if (view.Shown(Indexed("cartCover", type)) || view.CartsOwned(type) >= 5) continue;  // not sold now
                const int price = view.CartPrice(type);
                if (price <= 0) continue;
                if (price > budget) {
                    if (waited) memory.cashForCarts += price;
                    continue;
                }
                if (std::find(chosen.begin(), chosen.end(), type) != chosen.end()) continue;
                chosen.push_back(type);
                spent += price;
            }
        if (chosen.empty()) {
            controls.Tap("shopBackButton");
            controls.Step(0.3);
            return true;
        }
        for (int type : chosen) controls.Tap(Indexed("cartCards", type));
        memory.lastAction = "buy " + std::to_string(chosen.size()) + " cart(s)";
        if (controls.Tap("cartGetButton")) {
            memory.cartsBought += int(chosen.size());
            memory.nextCartLook = view.time();  // the next need may be met at once
            controls.Step(kCutScene);
        } else {
            memory.lastAction += " (" + controls.lastError() + ")";
            controls.Tap("shopBackButton");
            controls.Step(0.3);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeShoppingSkill() { return std::make_unique<ShoppingSkill>(); }

}  // namespace sup

// Stock orders on the laptop's marketplace: before a product of a bought shelf runs out, the
// bot orders what the shelf lacks, as much as the cash allows, pays, and taps through the
// selling prices so customers waiting for those shelves go back to them.

#include <algorithm>

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

constexpr int kLow = 1;             // a product at or below this is ordered
constexpr int kMaxLine = 10;        // the order cart's most per line
constexpr int kCashKept = 60;       // never spend the last of it
constexpr double kLookEvery = 3;    // game seconds between looks at the stock
constexpr double kRetryAfter = 20;  // after an order that could not be made
// The early lock: until this many customers are served in all, the laptop only tells how many more.
constexpr int kServedBeforeOrders = 3;

struct Line {
    int shelf;
    int item;
    int quantity;
    int price;
    int stock;
};

// How many of each product a shelf is filled to, by what the store can spend.
int FillTo(int cash) { return cash < 1000 ? 3 : cash < 3000 ? 5 : cash < 8000 ? 8 : kMaxLine; }

struct Plan {
    std::vector<Line> lines;
    int unpaid = 0;  // what the empty products the cash could not pay for would cost
};

// The products short of stock, emptiest first, cut down to what the cash pays for after what is
// kept for the level's shelf.
Plan MakePlan(const BotView& view, int keptForShelf) {
    std::vector<Line> lines;
    bool anyLow = false;
    const int shelves = std::min(view.ShelfCount(), view.ShelvesForCustomers());
    const int fill = FillTo(view.Cash());
    for (int s = 0; s < shelves; ++s) {
        if (!view.ShelfBought(s)) continue;
        const std::vector<int> stock = view.Stock(s);
        const std::vector<int> prices = view.BuyingPrices(s);
        for (std::size_t i = 0; i < stock.size() && i < prices.size(); ++i) {
            if (stock[i] >= fill) continue;
            anyLow |= stock[i] <= kLow;
            lines.push_back({s, int(i), std::min(kMaxLine, fill - stock[i]), prices[i], stock[i]});
        }
    }
    if (!anyLow) return {};
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.stock < b.stock; });
    int budget = view.Cash() - kCashKept;
    Plan plan;
    for (Line line : lines) {
        if (line.price <= 0) continue;
        // The shelf's money is kept unless a product is gone altogether.
        const int spendable = line.stock == 0 ? budget : budget - keptForShelf;
        const int wanted = line.quantity;
        line.quantity = std::min(line.quantity, std::max(0, spendable) / line.price);
        if (line.stock == 0 && line.quantity < wanted) plan.unpaid += (wanted - line.quantity) * line.price;
        if (line.quantity <= 0) continue;
        budget -= line.quantity * line.price;
        plan.lines.push_back(line);
    }
    // The order cart lists lines by shelf, each shelf's in the order they were tapped.
    std::stable_sort(plan.lines.begin(), plan.lines.end(),
                     [](const Line& a, const Line& b) { return a.shelf < b.shelf; });
    return plan;
}

class RestockingSkill final : public Skill {
  public:
    const char* Name() const override { return "restocking"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        if (view.InTutorial() || view.CutScenePlaying() || view.TotalServed() <= kServedBeforeOrders) return false;
        if (view.MarketPlaceOpen()) return Leave(controls, memory, "close the marketplace");
        if (view.time() < memory.nextOrderLook) return false;
        memory.nextOrderLook = view.time() + kLookEvery;
        const Plan plan = MakePlan(view, memory.cashForShelf);
        memory.cashForStock = plan.unpaid;
        if (plan.lines.empty()) return false;
        memory.nextOrderLook = view.time() + kRetryAfter;
        return Order(controls, memory, plan.lines);
    }

  private:
    static bool Leave(BotControls& controls, BotMemory& memory, const std::string& why) {
        memory.lastAction = why;
        if (controls.Tap("cartBackButton")) controls.Step(0.1);
        controls.Tap("marketPlaceBackButton");
        controls.Step(0.3);
        return true;
    }

    static bool Order(BotControls& controls, BotMemory& memory, const std::vector<Line>& plan) {
        memory.lastAction = "order " + std::to_string(plan.size()) + " product(s)";
        if (!controls.Tap("marketPlaceButton")) {
            memory.lastAction += " (the laptop did not open: " + controls.lastError() + ")";
            return false;
        }
        controls.Step(0.5);
        if (!BotView(controls.State()).MarketPlaceOpen()) {
            memory.lastAction += " (the marketplace did not open)";
            return true;  // an alert in its place is closed next turn
        }
        int shelf = -1;
        std::string refused;
        for (const Line& line : plan) {
            if (line.shelf != shelf) {
                shelf = line.shelf;
                if (!controls.TapInScroll("shelfTab[" + std::to_string(shelf) + "]", "shelfTabs") && refused.empty())
                    refused = controls.lastError();
            }
            const std::string card = "itemCard_" + std::to_string(line.shelf) + "_" + std::to_string(line.item);
            const std::string cards = "shelfContentScrollView[" + std::to_string(line.shelf) + "]";
            if (!controls.TapInScroll(card, cards) && refused.empty()) refused = controls.lastError();
        }
        if (!refused.empty()) memory.lastAction += " (" + refused + ")";
        if (!controls.Tap("NextButton")) return Leave(controls, memory, memory.lastAction + " (no Next: " + controls.lastError() + ")");
        controls.Step(2.0 / 60);  // the lines start one frame later
        for (std::size_t k = 0; k < plan.size(); ++k) {
            const std::string plus = "CartItem[" + std::to_string(k) + "]/plusButton";
            for (int q = 1; q < plan[k].quantity; ++q)
                if (!controls.Tap(plus)) break;
        }
        controls.Step(2.0 / 60);
        if (!controls.Tap("payButton")) return Leave(controls, memory, memory.lastAction + " (no Pay: " + controls.lastError() + ")");
        controls.Step(0.2);
        const BotView paid(controls.State());
        if (paid.Shown("closeNotEnoughCashButton")) {
            controls.Tap("closeNotEnoughCashButton");
            return Leave(controls, memory, memory.lastAction + " (not enough cash)");
        }
        ++memory.ordersPaid;
        return true;  // the stocking plays; the prices screen is tapped through when it shows
    }
};

}  // namespace

std::unique_ptr<Skill> MakeRestockingSkill() { return std::make_unique<RestockingSkill>(); }

}  // namespace sup

// Stock orders on the laptop's marketplace: before a product of a bought shelf runs out, the
// bot orders what the shelf lacks, as much as the cash allows, pays, and taps through the
// selling prices so customers waiting for those shelves go back to them.

#include <algorithm>

#include "app/autoplay/Skill.h"

namespace sup {

namespace {

constexpr int kLow = 2;             // a product at or below this is ordered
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
int FillTo(int cash) { return cash < 1500 ? 5 : cash < 5000 ? 8 : kMaxLine; }

// The products short of stock, emptiest first, cut down to what the cash pays for.
std::vector<Line> Plan(const BotView& view) {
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
    std::vector<Line> paid;
    for (Line line : lines) {
        if (line.price <= 0) continue;
        line.quantity = std::min(line.quantity, budget / line.price);
        if (line.quantity <= 0) continue;
        budget -= line.quantity * line.price;
        paid.push_back(line);
    }
    // The order cart lists lines by shelf, each shelf's in the order they were tapped.
    std::stable_sort(paid.begin(), paid.end(), [](const Line& a, const Line& b) { return a.shelf < b.shelf; });
    return paid;
}

class RestockingSkill final : public Skill {
  public:
    const char* Name() const override { return "restocking"; }

    bool Act(BotControls& controls, const BotView& view, BotMemory& memory) override {
        if (view.InTutorial() || view.TotalServed() <= kServedBeforeOrders) return false;
        if (view.MarketPlaceOpen()) return Leave(controls, memory, "close the marketplace");
        if (view.time() < memory.nextOrderLook) return false;
        memory.nextOrderLook = view.time() + kLookEvery;
        const std::vector<Line> plan = Plan(view);
        if (plan.empty()) return false;
        memory.nextOrderLook = view.time() + kRetryAfter;
        return Order(controls, memory, plan);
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
        for (const Line& line : plan) {
            if (line.shelf != shelf) {
                shelf = line.shelf;
                controls.Tap("shelfTab[" + std::to_string(shelf) + "]");
            }
            controls.Tap("itemCard_" + std::to_string(line.shelf) + "_" + std::to_string(line.item));
        }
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

/*
 * Plays the tutorial through in numbers to find content that would stall it. The constructor first
 * adds up the guided purchases, then simulates shelf 0's stock customer by customer, and last
 * compares the cash left with the lesson's order. That order matters, because CashAtLessonOrder
 * needs the cost from CheckCosts and the earnings from Simulate. ShelfZeroStock keeps the running
 * unit counts and writes into the same problem list as the plan, which LoadGameContent takes over
 * as its errors.
 */
#include "content/TutorialPlan.h"

#include <string>
#include <vector>

#include "content/ContentFiles.h"

namespace sup {

namespace {

constexpr const char* kTutorialFile = ContentFiles::kTutorial;
constexpr const char* kCatalogueFile = ContentFiles::kCatalogue;

// Shelf 0's units as the tutorial's customers see them.
class ShelfZeroStock {
  public:
    // Keeps references to the shelf and the problem list, so both must outlive this object. The
    // quantities are copied, so the simulation leaves the content unchanged. An item id is the
    // index into both units_ and the shelf's products.
    ShelfZeroStock(const Shelf& shelf, ContentErrors& problems)
        : shelf_(shelf), problems_(problems) {
        for (const Product& product : shelf.products) units_.push_back(product.availableQuantity);
    }

    // Adds to ids first to first + count - 1 and stops at the end of a shorter shelf: Deliver(0,
    // 5, 4) gives products 0 to 4 four more units each.
    void Deliver(int first, int count, int quantity) {
        for (int id = first; id < first + count && id < Size(); ++id) units_[id] += quantity;
    }

    // A served tutorial customer's products also leave the working stock.
    void Take(const std::vector<int>& ids) {
        // A unit that is not there is passed over without a message, unlike in Pick, and the count
        // is not pushed below zero.
        for (int id : ids) {
            if (id < Size() && units_[id] > 0) --units_[id];
        }
    }

    // Only the upper bound is tested, so ids must not be negative; the tutorial lists are read
    // with a range of 0 to 9.
    bool Has(int id) const { return id < Size() && units_[id] > 0; }

    // A customer picks `count` units from a tutorial list; each must be on the shelf. Returns
    // the checkout value of what was picked.
    int Pick(std::size_t list, const std::vector<int>& ids, std::size_t count, const char* who) {
        int value = 0;
        // A list shorter than count is picked to its end and not started again.
        for (std::size_t u = 0; u < count && u < ids.size(); ++u) {
            const int id = ids[u];
            // Has also bounds the id before the product's price is read below. A missing unit adds
            // a problem and earns nothing, and the remaining units are still picked.
            if (!Has(id)) {
                problems_.push_back({kTutorialFile, Field(list, u),
                                     "product " + std::to_string(id) + " (" + Name(id) +
                                         ") of shelf 0 is out of stock when " + who + " picks it"});
                continue;
            }
            --units_[id];
            // Each unit earns its price plus the scan bonus, so a product priced 40 brings in 65.
            value += shelf_.products[id].itemPrice + TutorialPlan::kScanBonus;
        }
        return value;
    }

    // Ids past the end of the shelf still get a name, since the messages are built for just such
    // units.
    std::string Name(int id) const { return id < Size() ? shelf_.products[id].itemName : "?"; }

    static std::string Field(std::size_t list, std::size_t unit) {
        return "tutorialCustomerItemIds[" + std::to_string(list) + "].tutorialCustomers[" +
               std::to_string(unit) + "]";
    }

  private:
    int Size() const { return static_cast<int>(units_.size()); }

    const Shelf& shelf_;
    ContentErrors& problems_;
    std::vector<int> units_;
};

}  // namespace

TutorialPlan::TutorialPlan(const GameContent& content) {
    CheckCosts(content);
    Simulate(content);
    // When the first cycle alone exceeds the cash, CheckCosts has already said so and this check
    // is skipped. With a cycle of 1800 and earnings of 300, 2000 - 1800 + 300 leaves 500, so a
    // lesson order of 501 fails and one of 500 passes.
    if (kFirstRunCash - firstCycleCost_ >= 0 && CashAtLessonOrder() < lessonOrderCost_) {
        problems_.push_back(
            {kCatalogueFile, "shelves[0].products",
             "the missing-items lesson's order (one each of products 5 to 9) costs " +
                 std::to_string(lessonOrderCost_) + " but the player has only " +
                 std::to_string(CashAtLessonOrder()) + " by then"});
    }
}

void TutorialPlan::CheckCosts(const GameContent& content) {
    // The shelf is indexed directly here, so it must exist and hold products up to id 9.
    const Shelf& shelf = content.catalogue.shelves[0];
    int order = 0;
    for (int id = 0; id < kFirstOrderItems; ++id) {
        // Four units of each product: buying prices of 10, 20, 30, 40 and 50 make an order of 600.
        order += kFirstOrderQuantity * shelf.products[id].buyingPrice;
    }
    for (int id = kLessonFirstItem; id < kLessonFirstItem + kLessonItems; ++id) {
        // Adds onto the member's initial 0, so this method may run only once per plan.
        lessonOrderCost_ += shelf.products[id].buyingPrice;
    }
    const int cart = content.carts.cartTypes[0].cartPriceValue;
    firstCycleCost_ = shelf.shelfPrice + order + cart;
    // Spending exactly the starting cash is allowed.
    if (firstCycleCost_ <= kFirstRunCash) return;
    problems_.push_back({kCatalogueFile, "shelves[0]",
                         "the tutorial's first shelf (" + std::to_string(shelf.shelfPrice) +
                             "), first order of " + std::to_string(kFirstOrderQuantity) +
                             " x products 0 to 4 (" + std::to_string(order) + ") and first cart (" +
                             std::to_string(cart) + ") cost " + std::to_string(firstCycleCost_) +
                             ", more than the " + std::to_string(kFirstRunCash) +
                             " starting cash"});
}

// Follows the tutorial's customers in order (they come one at a time): three on the first
// level, then the second level's first customer and its missing-items customer.
void TutorialPlan::Simulate(const GameContent& content) {
    const TutorialContent& tutorial = content.tutorial;
    const auto& lists = tutorial.tutorialCustomerItemIds;
    // Tutorial levels send type 1 customers only; each buys this many units from shelf 0.
    const std::size_t units =
        static_cast<std::size_t>(content.carts.cartTypes[0].maxNumberOfItemsToPick);

    ShelfZeroStock stock(content.catalogue.shelves[0], problems_);
    stock.Deliver(0, kFirstOrderItems, kFirstOrderQuantity);

    int earned = stock.Pick(0, lists[0].tutorialCustomers, units, "the first customer of level 1");
    // The first customer's served units are fixed here, while the next two sets come from the
    // tutorial file. They leave the stock on top of the picked ones: if product 0 has 4 units and
    // the customer picks one, 2 remain.
    stock.Take({0, 1, 2, 3});
    earned += stock.Pick(1, lists[1].tutorialCustomers, units, "the second customer of level 1");
    stock.Take(tutorial.tutorialItemsForCustomerTwo);
    // Buys from the same list as the second customer, so that list must be in stock twice over; no
    // served units are taken after this customer.
    earned += stock.Pick(1, lists[1].tutorialCustomers, units, "the third customer of level 1");
    earned += stock.Pick(2, lists[2].tutorialCustomers, units, "the first customer of level 2");
    stock.Take(tutorial.tutorialItemsForCustomerThree);
    earningsBeforeLesson_ = earned;

    // The lesson's customer must miss something, and only products the lesson orders.
    const std::vector<int>& lesson = lists[3].tutorialCustomers;
    std::vector<int> missing;
    // Units that are found are taken at once, so repeats count: with one unit of product 6 and the
    // list {6, 6}, the first is found and the second is missing.
    for (std::size_t u = 0; u < units && u < lesson.size(); ++u) {
        const int id = lesson[u];
        const bool ordered = id >= kLessonFirstItem && id < kLessonFirstItem + kLessonItems;
        if (stock.Has(id)) {
            stock.Take({id});
        } else if (!ordered) {
            problems_.push_back({kTutorialFile, ShelfZeroStock::Field(3, u),
                                 "product " + std::to_string(id) + " (" + stock.Name(id) +
                                     ") is missing but the lesson orders only products 5 to 9"});
        } else {
            missing.push_back(id);
        }
    }
    if (missing.empty()) {
        problems_.push_back({kTutorialFile, "tutorialCustomerItemIds[3].tutorialCustomers",
                             "the second customer of level 2 finds all its products, so the "
                             "missing-items lesson never starts"});
        return;
    }
    // The lesson's delivery brings one unit of each of products 5 to 9, and the missing units are
    // then tried again. If 6 is missing twice, the first takes the new unit and the second is
    // reported.
    stock.Deliver(kLessonFirstItem, kLessonItems, 1);
    for (int id : missing) {
        if (stock.Has(id)) {
            stock.Take({id});
            continue;
        }
        problems_.push_back({kTutorialFile, "tutorialCustomerItemIds[3].tutorialCustomers",
                             "product " + std::to_string(id) + " (" + stock.Name(id) +
                                 ") is wanted more often than the lesson's single unit"});
    }
}

}  // namespace sup

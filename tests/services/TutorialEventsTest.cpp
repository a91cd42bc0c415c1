// The first level's lesson in the whole game from a fresh data folder, tap by tap: every name
// each tap sends, the other senders' names between the tutorial's own included, in order.

#include <string>
#include <vector>

#include "services/EventsGame.h"

namespace sup::test {
namespace {

// One tap, the seconds the game runs after it, and the exact names expected in that time. An empty
// list means that nothing may be sent.
struct Step {
    std::string tap;
    float settle;
    std::vector<std::string> sent;
};

std::vector<Step> FirstLesson() {
    std::vector<Step> steps = {
        {"playButton", 3, {"T_Started", "GP_Lvl_1_Started"}},
        {"storeButton", 1, {"T_Shop_Opened"}},
        {"shelfCards[0]", 1, {}},
        {"shelfGetButton", 6, {"S_Shelf_0_Placed_Lvl_0", "T_Shelf_Get"}},
        {"marketPlaceButton", 1, {"T_MarketPlace_Opened"}},
    };
    // Items 0 to 4 of the first category are selected one at a time, each sending its own name.
    for (int i = 0; i < 5; ++i)
        steps.push_back({"itemCard_0_" + std::to_string(i), 0.2f,
                         {"T_Item_" + std::to_string(i) + "_Selected"}});
    // The single press on Next sends six names: the same placement name once for each of the five
    // items, then the tutorial's own.
    std::vector<std::string> next(5, "MP_Shelf_1_5_Item_Placed");
    next.push_back("T_MarketPlace_Next");
    steps.push_back({"NextButton", 0.5f, next});
    // Five cart lines with three plus taps each make 15 steps, none of which sends a name.
    for (int line = 0; line < 5; ++line)
        for (int tap = 0; tap < 3; ++tap)
            steps.push_back({"CartItem[" + std::to_string(line) + "]/plusButton", 0.2f, {}});
    const std::vector<Step> rest = {
        {"payButton", 1, {"MP_ItemsSelected_Paid", "Lvl_1_C_MissingItems_Purchased", "T_Cart_Pay"}},
        {"tapToContinueSellingButton", 1, {}},
        {"storeButton", 1, {"T_Cart_Screen_Opened"}},
        {"cartCards[0]", 1, {}},
        {"cartGetButton", 6, {"T_Cart1_Get", "S_Cart_1_Purchased"}},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

TEST_F(EventsGame, TheFirstLessonSendsEachStepsNamesAsItIsTaken) {
    Boot();
    for (const Step& step : FirstLesson()) {
        if (step.tap == "tapToContinueSellingButton") {
            // Stocking has no fixed length here, so this step waits up to 30 s for its button
            // instead of relying on the previous step's settle time.
            ASSERT_TRUE(Until([&] { return Shown(step.tap); }, 30))
                << "the stocking ends in the selling prices";
        }
        Tap(step.tap, step.settle);
        EXPECT_EQ(Sent(), step.sent) << "after " << step.tap;
        // A wrong list of names is not fatal and the lesson goes on, but after a fatal failure the
        // later taps would only add noise.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace sup::test

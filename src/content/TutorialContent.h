#pragma once
// The tutorial's product lists of data/tutorial.json: what its customers buy from shelf 0 and
// which units the tutorial takes from stock when they are served.

#include <vector>

namespace sup {

struct TutorialCustomerItemIds {
    std::vector<int> tutorialCustomers;  // item ids of shelf 0, one entry per unit
};

struct TutorialContent {
    // [0] first customer of level 0, [1] later ones; [2] level 1 before anyone is served there,
    // [3] afterwards (the missing-items customer).
    std::vector<TutorialCustomerItemIds> tutorialCustomerItemIds;
    std::vector<int> tutorialItemsForCustomerTwo;    // taken when level 0's second is served
    std::vector<int> tutorialItemsForCustomerThree;  // taken when level 1's first is served
};

}  // namespace sup

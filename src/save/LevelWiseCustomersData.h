#pragma once
// The customer counters of one level as the save file "customersData" keeps them.

#include "save/JsonFields.h"

namespace sup {

struct LevelWiseCustomersData {
    int numberOfCustomersNeedToServe = 0;  // the level's quota
    int numberOfCustomersRefusedToServe = 0;
    int totalServedCustomers = 0;
    int numberOfSentCustomersToMarket = 0;

    template <class V>
    void Fields(V& v) {
        // The quota as the level content allows it.
        v("numberOfCustomersNeedToServe", numberOfCustomersNeedToServe, Within{1, 1000});
        v("numberOfCustomersRefusedToServe", numberOfCustomersRefusedToServe, Within{0});
        v("totalServedCustomers", totalServedCustomers, Within{0});
        v("numberOfSentCustomersToMarket", numberOfSentCustomersToMarket, Within{0});
    }
    bool operator==(const LevelWiseCustomersData&) const = default;
};

}  // namespace sup

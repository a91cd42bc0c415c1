#pragma once
// The customer counters of one level as the save file "customersData" keeps them.

namespace sup {

struct LevelWiseCustomersData {
    int numberOfCustomersNeedToServe = 0;  // the level's quota
    int numberOfCustomersRefusedToServe = 0;
    int totalServedCustomers = 0;
    int numberOfSentCustomersToMarket = 0;

    template <class V>
    void Fields(V& v) {
        v("numberOfCustomersNeedToServe", numberOfCustomersNeedToServe);
        v("numberOfCustomersRefusedToServe", numberOfCustomersRefusedToServe);
        v("totalServedCustomers", totalServedCustomers);
        v("numberOfSentCustomersToMarket", numberOfSentCustomersToMarket);
    }
};

}  // namespace sup

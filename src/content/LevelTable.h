#pragma once
// The thirteen levels of data/levels.json: quotas, customer sequences and waits, rewarded-video
// cash, which cart types the shop sells, and the customer-generation switches.

#include <vector>

namespace sup {

// The number of the last level; levels are numbered from 0.
inline constexpr int kLastLevel = 12;

struct LevelContent {
    int numberOfCustomersNeedToServe = 0;
    // Customer types 1 to 5 sent in turn; 0 is a skip step. The last entry is never sent.
    std::vector<int> nextCustomerType;
    float initialWaitTime = 0;                   // seconds before the level's first customer
    float customerGenerationWaitTime = 0;        // seconds between customers after the tutorial
    float waitTimeOfCustomerAtCartPosition = 0;  // cart patience
    float waitTimeOfCustomerAtQueueTop = 0;      // patience at the head of the queue
    int rewardedVideoAmount = 0;                 // cash for a watched rewarded video
    int purchaseableCartId = 0;                  // highest zero-based cart type the shop sells
};

struct LevelTable {
    std::vector<LevelContent> levels;       // indexed by level index 0 to 12
    std::vector<int> cartUnlockLevels;      // per cart type: level number shown in the locked alert
    std::vector<int> refusedCustomersType;  // types sent before the regular sequence
    bool stopSendCustomers = false;
    bool isTestBuild = false;  // a test build completes levels above index 1 after one customer

    // The per-level columns as the screens index them.
    std::vector<int> PurchaseableCartIds() const;
    std::vector<int> RewardedVideoAmounts() const;
};

}  // namespace sup

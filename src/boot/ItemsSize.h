#pragma once
// The uniform scales of one shelf's product copies, indexed by item id: while one flies in a
// cutscene or a customer's pick, and while it lies on the counter to be scanned.

#include <vector>

namespace sup {

struct ItemsSize {
    std::vector<float> itemsAnimationScale;
    std::vector<float> itemsScanningScale;
};

}  // namespace sup

/*
 * Keeps the store layout in a function-local static; a load that throws leaves it unset, so the
 * next call tries again.
 */
#include "support/ShippedData.h"

namespace sup::test {

const StoreLayout& ShippedLayout() {
    static const StoreLayout layout =
        TakeLoaded(LoadStoreLayout(ShippedDataDir()), &StoreLayoutLoadResult::layout);
    return layout;
}

}  // namespace sup::test

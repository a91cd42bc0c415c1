#pragma once
// The carts of one type as the save file "CartsData" keeps them: owned and free counts.

#include "save/JsonFields.h"

namespace sup {

struct Carts {
    int cartType = 0;           // the type's number; informational
    int availableCarts = 0;     // free right now; in the file always equal to the owned count
    int maxAvailableCarts = 0;  // owned, 0 to 5

    template <class V>
    void Fields(V& v) {
        // At most 5 types of at most 5 carts each.
        v("cartType", cartType, Within{1, 5});
        v("availableCarts", availableCarts, Within{0, 5});
        v("maxAvailableCarts", maxAvailableCarts, Within{0, 5});
    }
    bool operator==(const Carts&) const = default;
};

}  // namespace sup

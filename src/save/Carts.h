#pragma once
// The carts of one type as the save file "CartsData" keeps them: owned and free counts.

namespace sup {

struct Carts {
    int cartType = 0;           // the type's number; informational
    int availableCarts = 0;     // free right now; in the file always equal to the owned count
    int maxAvailableCarts = 0;  // owned, 0 to 5

    template <class V>
    void Fields(V& v) {
        v("cartType", cartType);
        v("availableCarts", availableCarts);
        v("maxAvailableCarts", maxAvailableCarts);
    }
};

}  // namespace sup

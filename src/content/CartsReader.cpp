/*
 * Turns the cart list into records in file order. ReadCarts checks the list's length and passes
 * each object to ReadCartType with its place, counted from 1; that number is both the type number
 * expected and the least number of products to pick. Failures are reported to the shared reader
 * while reading goes on, so one pass can report several, and the returned catalogue may then be
 * short or hold refused values.
 */
#include "content/CartsReader.h"

#include <string>

#include "content/GameContent.h"

namespace sup {

namespace {

CartType ReadCartType(const Json& json, const std::string& path, int number, ContentReader& in) {
    CartType cart;
    const IntRange types{1, GameContent::kCartTypeCount};
    cart.cartType = in.Int(json, path, "cartType", types);
    // The place is compared only when the field holds an integer in range. A third entry with
    // cartType 4 fails, since number is 3.
    if (ContentReader::HoldsInt(json, "cartType", types) && cart.cartType != number) {
        in.Fail(ContentReader::Field(path, "cartType"),
                "must be " + std::to_string(number) + ", the type's place in the list");
    }
    cart.cartName = in.String(json, path, "cartName");
    cart.cartItemsCapacity = in.Int(json, path, "cartItemsCapacity", IntRange{1, 100});
    // A customer of type t visits t shelves and buys maxNumberOfItemsToPick / t at each.
    cart.maxNumberOfItemsToPick =
        in.Int(json, path, "maxNumberOfItemsToPick", IntRange{number, 100});
    // With a capacity of 10, picking 10 passes and 12 fails. A capacity of 0 is out of range
    // itself and isn't compared.
    if (cart.maxNumberOfItemsToPick > cart.cartItemsCapacity && cart.cartItemsCapacity > 0) {
        in.Fail(
            ContentReader::Field(path, "maxNumberOfItemsToPick"),
            "must not exceed cartItemsCapacity (" + std::to_string(cart.cartItemsCapacity) + ")");
    }
    cart.cartPriceValue = in.Int(json, path, "cartPriceValue", IntRange{0});
    cart.maxAvailableCarts =
        in.Int(json, path, "maxAvailableCarts", IntRange{0, GameContent::kMaxCartsPerType});
    return cart;
}

}  // namespace

CartCatalogue ReadCarts(const Json& root, ContentReader& in) {
    CartCatalogue carts;
    const Json::Array* types = in.Array(root, "", "cartTypes");
    if (types == nullptr) return carts;
    if (types->size() != static_cast<std::size_t>(GameContent::kCartTypeCount)) {
        in.Fail("cartTypes", std::to_string(GameContent::kCartTypeCount) +
                                 " cart types expected, found " + std::to_string(types->size()));
    }
    for (std::size_t i = 0; i < types->size(); ++i) {
        const std::string item = ContentReader::Item("cartTypes", i);
        // A skipped entry moves later records down one index, away from type - 1, but number still
        // follows the place in the file.
        if (!in.ExpectObject((*types)[i], item)) continue;
        carts.cartTypes.push_back(ReadCartType((*types)[i], item, static_cast<int>(i) + 1, in));
    }
    return carts;
}

}  // namespace sup

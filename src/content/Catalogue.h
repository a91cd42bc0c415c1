#pragma once
// The store's shelves and their products as shipped in data/catalogue.json: the first-run shelf
// records, the marketplace buying prices, the checkout values and the product icons.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

// The drawn icon of a product: a coloured shape with the product's initial letter on it.
enum class IconShape { Box, Bottle, Can, Jar, Bag, Carton, Tube, Fruit };

struct ProductIcon {
    Color color;
    IconShape shape = IconShape::Box;
    std::string letter;  // one character
};

struct Product {
    std::string itemName;
    int buyingPrice = 0;        // marketplace price of one unit
    int itemPrice = 0;          // checkout value: a correct scan earns itemPrice + 25
    int availableQuantity = 0;  // units on the shelf on a first run
    ProductIcon icon;
    float itemsAnimationScale = 1;  // while the copy flies in a cutscene or a customer's pick
    float itemsScanningScale = 1;   // while it lies on the counter
};

struct Shelf {
    std::string shelfName;
    int shelfPrice = 0;
    bool lockedStatus = true;  // first-run value: true until bought
    std::vector<Product> products;
};

struct Catalogue {
    std::vector<Shelf> shelves;  // indexed by shelf id
};

// Shape names as written in the data, in the order of IconShape.
inline constexpr std::array<std::string_view, 8> kIconShapeNames = {
    "box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit"};

std::string_view ToString(IconShape shape);
std::optional<IconShape> ParseIconShape(std::string_view name);

}  // namespace sup

#pragma once
// The products' models: one per catalogue product, named by its shelf and item, in a shape of
// its kind with its colours and a label showing its name (painted once by the renderer).
// Product templates and the units on the shelves draw a product through ProductModelName.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ModelLibrary.h"

namespace sup {

struct ProductRecipe {
    int shelfId = 0;
    int itemId = 0;
    std::string name;   // printed on the label
    std::string shape;  // "box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit"
    Color color;        // the body's paint and the label's band
};

std::string ProductModelName(int shelfId, int itemId);
// Adds a model per product, and "product:<shape>" for each shape without a label.
void AddProductModels(ModelLibrary& library, const std::vector<ProductRecipe>& products);

}  // namespace sup

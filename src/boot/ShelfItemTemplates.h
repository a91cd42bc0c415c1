#pragma once
// The catalogue entry of one shelf: its product templates, their icons (as pictures and as
// small models) and their marketplace buying prices, all indexed by item id.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

// A product's icon as a small model, for icons shown in the store itself.
struct IconModel {
    std::string model;  // the product's own model
    Color color = Color::White();
    Vec3 size{1, 1, 1};  // its proportions
};

struct ShelfItemTemplates {
    std::vector<std::string> items;     // template names; each copy carries a drag component
    std::vector<std::string> itemIcon;  // sprite names
    std::vector<float> itemPrice;       // purchase price shown on marketplace cards
    std::vector<IconModel> itemIconModel;
};

}  // namespace sup

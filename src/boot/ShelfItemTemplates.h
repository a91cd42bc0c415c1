#pragma once
// The catalogue entry of one shelf: its product templates, their icons and their marketplace
// buying prices, all indexed by item id.

#include <string>
#include <vector>

namespace sup {

struct ShelfItemTemplates {
    std::vector<std::string> items;     // template names; each copy carries a drag component
    std::vector<std::string> itemIcon;  // sprite names
    std::vector<float> itemPrice;       // purchase price shown on marketplace cards
};

}  // namespace sup

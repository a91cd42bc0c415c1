#pragma once
// Every model standing for one shelf id (a shelf id may have several).

#include <vector>

#include "save/ShelvesModels.h"

namespace sup {

struct ShelvesAndProductRenders {
    std::vector<ShelvesModels> shelvesModels;
};

}  // namespace sup

#pragma once
// Everything the game reads from data/ at start, loaded and validated as a whole.

#include "scenes/content/AdPacing.h"
#include "scenes/content/CartCatalogue.h"
#include "scenes/content/Catalogue.h"
#include "scenes/content/DeviceProfiles.h"
#include "scenes/content/EconomyDefaults.h"
#include "scenes/content/LevelTable.h"
#include "scenes/content/TutorialContent.h"
#include "scenes/content/UiTexts.h"

namespace sup {

struct GameContent {
    Catalogue catalogue;
    CartCatalogue carts;
    LevelTable levels;
    TutorialContent tutorial;
    DeviceProfiles devices;
    UiTexts texts;
    EconomyDefaults economy;
    AdPacing adPacing;

    static constexpr int kShelfCount = 13;
    static constexpr int kLevelCount = 13;
    static constexpr int kCartTypeCount = 5;
    static constexpr int kMinProductsPerShelf = 10;  // customers draw item ids 0 to 9
    static constexpr int kMaxCartsPerType = 5;
};

}  // namespace sup

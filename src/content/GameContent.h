#pragma once
// Everything the game reads from data/ at start, loaded and validated as a whole.

#include "content/AdPacing.h"
#include "content/AdServiceSettings.h"
#include "content/CartCatalogue.h"
#include "content/Catalogue.h"
#include "content/DeviceProfiles.h"
#include "content/EconomyDefaults.h"
#include "content/LevelTable.h"
#include "content/TutorialContent.h"
#include "content/UiTexts.h"
#include "content/WebServiceSettings.h"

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
    AdServiceSettings adService;  // from the settings file, not data/
    WebServiceSettings web;

    static constexpr int kShelfCount = 13;
    static constexpr int kLevelCount = kLastLevel + 1;
    static constexpr int kCartTypeCount = 5;
    static constexpr int kMinProductsPerShelf = 10;  // customers draw item ids 0 to 9
    static constexpr int kMaxCartsPerType = 5;
};

}  // namespace sup

#pragma once
// The scene's first-run records and catalogue, made from the store's content.

#include <string>
#include <vector>

#include "boot/ItemsSize.h"
#include "boot/ShelfItemTemplates.h"
#include "save/Carts.h"
#include "save/GameEconomyData.h"
#include "save/LevelWiseCustomersData.h"
#include "save/ShelvesData.h"
#include "content/GameContent.h"

namespace sup {

// The name of a product's template and of its icon sprite.
std::string ProductTemplateName(int shelfId, int itemId);
std::string ProductIconSprite(int shelfId, int itemId);

GameEconomyData DefaultEconomy(const EconomyDefaults& economy);
std::vector<ShelvesData> DefaultShelves(const Catalogue& catalogue);
std::vector<Carts> DefaultCarts(const CartCatalogue& carts);
std::vector<LevelWiseCustomersData> DefaultLevelCounters(const LevelTable& levels);
std::vector<ShelfItemTemplates> CatalogueItems(
    const Catalogue& catalogue, const std::vector<std::vector<std::string>>& templates);
std::vector<ItemsSize> CatalogueSizes(const Catalogue& catalogue);

}  // namespace sup

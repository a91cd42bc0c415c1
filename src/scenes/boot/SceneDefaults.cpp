/*
 * Converts the store's content into the records of a first run and into the per-product entries
 * the scene shows. The functions keep no state and walk the content in its own order, so a
 * position in a result is the same shelf, cart type, level or product position as in the content.
 * Template and sprite names are built from those positions too, which is why reordering shelves or
 * products changes the names they resolve to.
 */
#include "scenes/boot/SceneDefaults.h"

#include <cstddef>

#include "assets/models/ProductModels.h"
#include "scenes/products/ProductTemplates.h"

namespace sup {

// CatalogueItems passes zero-based positions, so the eighth product of the third shelf is
// "Product_2_7".
std::string ProductTemplateName(int shelfId, int itemId) {
    return "Product_" + std::to_string(shelfId) + "_" + std::to_string(itemId);
}

std::string ProductIconSprite(int shelfId, int itemId) {
    return "ProductIcon_" + std::to_string(shelfId) + "_" + std::to_string(itemId);
}

// Fields not assigned here keep the values GameEconomyData gives them itself.
GameEconomyData DefaultEconomy(const EconomyDefaults& economy) {
    GameEconomyData data;
    data.musicValue = economy.musicValue;
    data.soundValue = economy.soundValue;
    data.isTutorialCompleted = economy.isTutorialCompleted;
    data.isGameCompleted = economy.isGameCompleted;
    data.tutorialCompletionState = economy.tutorialCompletionState;
    return data;
}

std::vector<ShelvesData> DefaultShelves(const Catalogue& catalogue) {
    std::vector<ShelvesData> shelves;
    shelves.reserve(catalogue.shelves.size());
    for (const Shelf& shelf : catalogue.shelves) {
        ShelvesData record;
        record.shelfName = shelf.shelfName;
        record.shelfPrice = shelf.shelfPrice;
        record.lockedStatus = shelf.lockedStatus;
        record.isItemsAreAddedInShelf = false;
        // The three lists are parallel: entry i of each belongs to the same product, so they must
        // be pushed together.
        for (const Product& product : shelf.products) {
            record.items.itemName.push_back(product.itemName);
            record.items.itemPrice.push_back(product.itemPrice);
            record.items.availableQuantity.push_back(product.availableQuantity);
        }
        shelves.push_back(std::move(record));
    }
    return shelves;
}

std::vector<Carts> DefaultCarts(const CartCatalogue& carts) {
    std::vector<Carts> records;
    records.reserve(carts.cartTypes.size());
    // The type's limit fills both count fields, so a type that allows 3 carts starts as its type
    // followed by 3 and 3.
    for (const CartType& type : carts.cartTypes)
        records.push_back({type.cartType, type.maxAvailableCarts, type.maxAvailableCarts});
    return records;
}

std::vector<LevelWiseCustomersData> DefaultLevelCounters(const LevelTable& levels) {
    std::vector<LevelWiseCustomersData> records;
    records.reserve(levels.levels.size());
    // Only the target number of customers comes from the content; the three values after it start
    // at zero.
    for (const LevelContent& level : levels.levels)
        records.push_back({level.numberOfCustomersNeedToServe, 0, 0, 0});
    return records;
}

std::vector<ShelfItemTemplates> CatalogueItems(
    const Catalogue& catalogue, const std::vector<std::vector<std::string>>& templates) {
    std::vector<ShelfItemTemplates> entries;
    entries.reserve(catalogue.shelves.size());
    for (std::size_t s = 0; s < catalogue.shelves.size(); ++s) {
        ShelfItemTemplates entry;
        const std::vector<Product>& products = catalogue.shelves[s].products;
        for (std::size_t i = 0; i < products.size(); ++i) {
            // The shelf is tested before its row is read, so the table may be empty, short or
            // ragged. With one row of three names, item 2 of shelf 0 uses the given name, while
            // item 3 falls back to "Product_0_3" and shelf 1 falls back throughout.
            const bool given = s < templates.size() && i < templates[s].size();
            entry.items.push_back(
                given ? templates[s][i]
                      : ProductTemplateName(static_cast<int>(s), static_cast<int>(i)));
            entry.itemIcon.push_back(ProductIconSprite(static_cast<int>(s), static_cast<int>(i)));
            // This is the buying price, whereas DefaultShelves records itemPrice for the same
            // product.
            entry.itemPrice.push_back(static_cast<float>(products[i].buyingPrice));
            // The model is chosen by position, but colour and size come from the product's icon,
            // so the two can be changed independently.
            entry.itemIconModel.push_back({ProductModelName(static_cast<int>(s), static_cast<int>(i)),
                                           products[i].icon.color,
                                           ProductLookFor(products[i].icon.shape).size});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ItemsSize> CatalogueSizes(const Catalogue& catalogue) {
    std::vector<ItemsSize> sizes;
    sizes.reserve(catalogue.shelves.size());
    for (const Shelf& shelf : catalogue.shelves) {
        ItemsSize size;
        for (const Product& product : shelf.products) {
            size.itemsAnimationScale.push_back(product.itemsAnimationScale);
            size.itemsScanningScale.push_back(product.itemsScanningScale);
        }
        sizes.push_back(std::move(size));
    }
    return sizes;
}

}  // namespace sup

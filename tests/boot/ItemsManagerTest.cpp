// The catalogue the gameplay scene's managers are built with, from the shipped content.

#include <gtest/gtest.h>

#include "boot/ItemsManager.h"
#include "checkout/GameManager.h"
#include "save/GameRun.h"
#include "save/ShelvesJsonData.h"

namespace sup {
namespace {

// Loads the gameplay scene from the shipped content, then walks the catalogue shelf by shelf and
// compares it with the parallel lists that ItemsManager and ShelvesJsonData serve. A shelf's index
// and a product's index mean the same thing in all of them, and that agreement is what the test
// protects.
TEST(ItemsManagerCatalogue, MirrorsTheShelvesProductByProduct) {
    save_test::TempDataFolder folder;
    save_test::GameRun run(folder.path());
    run.LoadGamePlay();
    const Catalogue& catalogue = run.content.catalogue;
    // Valid only after LoadGamePlay, which creates the managers that claim these instances.
    const ItemsManager& items = *ItemsManager::Instance;
    ASSERT_EQ(items.items.size(), catalogue.shelves.size());
    ASSERT_EQ(items.itemsSize.size(), catalogue.shelves.size());
    for (size_t s = 0; s < catalogue.shelves.size(); ++s) {
        const auto& products = catalogue.shelves[s].products;
        // The sizes are fatal checks because the loop below uses one index for all the lists.
        ASSERT_EQ(items.items[s].items.size(), products.size());
        ASSERT_EQ(items.items[s].itemIcon.size(), products.size());
        for (size_t i = 0; i < products.size(); ++i) {
            EXPECT_FLOAT_EQ(items.items[s].itemPrice[i], float(products[i].buyingPrice));
            EXPECT_FLOAT_EQ(items.itemsSize[s].itemsScanningScale[i],
                            products[i].itemsScanningScale);
            EXPECT_FLOAT_EQ(items.itemsSize[s].itemsAnimationScale[i],
                            products[i].itemsAnimationScale);
            // Two different prices share the name itemPrice: in ItemsManager it is the product's
            // buying price, here it is the catalogue's own itemPrice.
            EXPECT_EQ(ShelvesJsonData::Instance->shelvesData[s].items.itemPrice[i],
                      products[i].itemPrice);
        }
    }
    EXPECT_EQ(GameManager::instance->isTestBuild, run.content.levels.isTestBuild);
    EXPECT_EQ(GameManager::instance->predefinedScreenResolutions.size(),
              run.content.devices.predefinedScreenResolutions.size());
}

}  // namespace
}  // namespace sup

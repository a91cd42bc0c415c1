/*
 * Walks the catalogue, draws the products' models with one shared recipe and stores each picture
 * under the product's icon sprite name. Shelf and item indexes tie it together: the model and
 * sprite names are both made from them, so the drawer's models must follow the same catalogue
 * order.
 */
#include "app/ProductThumbnails.h"

#include <cstdint>
#include <vector>

#include "assets/models/ProductModels.h"
#include "assets/models/ProductThumbnails.h"
#include "content/GameContent.h"
#include "engine/scenedraw/ModelThumbnail.h"
#include "engine/scenedraw/SceneDrawer.h"
#include "scenes/boot/SceneDefaults.h"
#include "scenes/products/ProductTemplates.h"

namespace sup {

std::size_t RegisterProductThumbnails(SceneDrawer& drawer, Renderer& renderer,
                                      const GameContent& content) {
    const ThumbnailRecipe recipe = ProductThumbnailRecipe();
    std::size_t drawn = 0;
    const auto& shelves = content.catalogue.shelves;
    for (std::size_t s = 0; s < shelves.size(); ++s)
        for (std::size_t i = 0; i < shelves[s].products.size(); ++i) {
            const Product& product = shelves[s].products[i];
            const int shelf = static_cast<int>(s), item = static_cast<int>(i);
            const std::vector<std::uint8_t> picture = DrawModelThumbnail(
                renderer, drawer.models(), ProductModelName(shelf, item),
                ProductLookFor(product.icon.shape).size, product.icon.color, drawer.light(), recipe);
            if (picture.empty()) return drawn;  // nothing draws here: the icons stay
            // A picture the sprite table refuses is left out of the count, and the walk goes on
            // with the next product.
            if (drawer.sprites().AddPicture(ProductIconSprite(shelf, item), recipe.pixels,
                                            recipe.pixels, picture))
                ++drawn;
        }
    return drawn;
}

}  // namespace sup

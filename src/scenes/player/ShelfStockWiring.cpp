/*
 * Plans, for each product block on the shelves, a grid of unit models that replaces the flat
 * block. Shelves, blocks and products are matched purely by index: shelf s of the store is shelf s
 * of the catalogue, and child p of a goods render is product p. The resulting rows are stored in a
 * ShelfStockRows component on each render.
 */
#include "scenes/player/ShelfStockWiring.h"

#include <algorithm>
#include <cstddef>

#include "assets/models/ProductModels.h"
#include "checkout/ShelfStockRows.h"
#include "content/Catalogue.h"
#include "platform/core/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "scenes/products/ProductTemplates.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

namespace {
constexpr int kMostAcross = 4;
constexpr int kMostDeep = 3;
constexpr float kTallerThanTheBlock = 1.4f;  // a unit may stand higher than the flat block

// Where the units of one product stand in its block's own frame, front row first, so a shelf
// running low empties from the back.
ShelfStockRows::Row PlanUnits(GameObject& block, int shelfId, int itemId, const Product& product) {
    ShelfStockRows::Row row;
    row.item_Id = itemId;
    row.block = block;
    MeshRenderer* flat = block.GetComponent<MeshRenderer>();
    // A block without a mesh still yields a row, with no places, so that row p stays product p.
    if (!flat) return row;
    const Vec3 place{flat->size.x, flat->size.y * kTallerThanTheBlock, flat->size.z};
    flat->SetEnabled(false);
    const ProductLook look = ProductLookFor(product.icon.shape);
    // The cast rounds down and the clamp keeps at least one unit. A box 0.16 wide takes 0.16 * 1.2
    // = 0.192, so a block 0.6 wide gets 3 across.
    const int across =
        std::clamp(static_cast<int>(place.x / (look.size.x * 1.2f)), 1, kMostAcross);
    const int deep = std::clamp(static_cast<int>(place.z / (look.size.z * 1.25f)), 1, kMostDeep);
    // One factor for all axes keeps the proportions, and 1.0 stops units from growing. Across and
    // deep shrink a unit only when the clamp forced in a single one: a 0.1 wide block gives 0.1 /
    // 0.176, about 0.57.
    const float fit = std::min({1.0f, place.x / (look.size.x * 1.1f * static_cast<float>(across)),
                                place.y / look.size.y,
                                place.z / (look.size.z * 1.1f * static_cast<float>(deep))});
    row.size = look.size * fit;
    row.model = ProductModelName(shelfId, itemId);
    row.color = product.icon.color;
    const float cellX = place.x / static_cast<float>(across);
    const float cellZ = place.z / static_cast<float>(deep);
    // Units stand at cell centres, so width 0.6 with 3 across gives x of -0.2, 0 and 0.2. The
    // height uses the flat block's real size, not the raised limit, to rest units on its bottom.
    for (int d = 0; d < deep; ++d)
        for (int a = 0; a < across; ++a)
            row.places.push_back({-place.x * 0.5f + cellX * (static_cast<float>(a) + 0.5f),
                                  -flat->size.y * 0.5f + row.size.y * 0.5f,
                                  -place.z * 0.5f + cellZ * (static_cast<float>(d) + 0.5f)});
    return row;
}
}  // namespace

void WireShelfStock(const StoreObjects& store, const Catalogue& catalogue) {
    // Shelves beyond the shorter of the two lists are left untouched.
    for (std::size_t s = 0; s < store.shelves.size() && s < catalogue.shelves.size(); ++s) {
        const std::vector<Product>& products = catalogue.shelves[s].products;
        for (const Ref<GameObject>& render : store.shelves[s].productRenders) {
            if (!render) continue;
            ShelfStockRows& stock = render->AddComponent<ShelfStockRows>();
            stock.shelf_Id = static_cast<int>(s);
            const std::vector<GameObject*> blocks = render->children();
            for (std::size_t p = 0; p < blocks.size() && p < products.size(); ++p)
                stock.rows.push_back(PlanUnits(*blocks[p], static_cast<int>(s), static_cast<int>(p),
                                               products[p]));
        }
    }
}

}  // namespace sup

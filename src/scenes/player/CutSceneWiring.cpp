/*
 * Connects the built store to the cutscene manager and gives the shelf and cart models their
 * drop-in movements. Cameras and cart viewpoints are assigned directly, then one pass over the
 * shelves fills several lists that share the shelf's position as index. The same pass adds the
 * movement components to the shelf models, and the carts follow at the end. Objects must already
 * have their parents in place, because world positions are converted on the spot.
 */
#include "scenes/player/CutSceneWiring.h"

#include <cstddef>

#include "checkout/CartCutscene.h"
#include "checkout/CutSceneManager.h"
#include "checkout/ShelfCutscene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/VirtualCamera.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

namespace {
// Extra height of a flying unit's middle point, above the straight line to its slot.
constexpr float kLineHeight = 0.6f;
constexpr float kHighLineHeight = 1.0f;

// The drop-in positions are laid out in the world; the movements are local to the parent.
Vec3 LocalTo(const GameObject& object, Vec3 world) {
    // An object without a parent has local and world positions that coincide. Under an unrotated,
    // unscaled parent at (2, 0, 3), the world point (2, 5, 3) becomes (0, 5, 0).
    const GameObject* parent = object.parent();
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

// Models and layout entries are paired by position, and the shorter list ends the loop. A missing
// model is skipped without shifting the pairs after it.
void AddShelfDrops(const ShelfObjects& shelf, const ShelfLayout& layout) {
    for (std::size_t m = 0; m < shelf.models.size() && m < layout.models.size(); ++m) {
        GameObject* model = shelf.models[m].get();
        if (!model) continue;
        ShelfCutscene& drop = model->AddComponent<ShelfCutscene>();
        drop.shelf_Id = layout.shelfId;
        // Both ends are stored in the space of the model's parent as it stands now; moving the
        // parent later carries the whole movement along.
        drop.shelfPositions.shelfStartPosition = LocalTo(*model, layout.models[m].dropInStart);
        drop.shelfPositions.shelfEndPosition = LocalTo(*model, layout.models[m].dropInEnd());
    }
}

void AddCartSlides(const CartRowObjects& row, const CartRowLayout& layout) {
    for (std::size_t t = 0; t < row.cartModels.size() && t < layout.types.size(); ++t) {
        const auto& models = row.cartModels[t];
        for (std::size_t j = 0; j < models.size() && j < layout.types[t].models.size(); ++j) {
            GameObject* model = models[j].get();
            if (!model) continue;
            CartCutscene& slide = model->AddComponent<CartCutscene>();
            // The id is the cart's position within its own type and restarts at 0 for each type,
            // so a cart is identified only by id and type together.
            slide.cartIds = static_cast<int>(j);
            slide.cartType = static_cast<int>(t);
            const CartModelLayout& place = layout.types[t].models[j];
            slide.cartPosition.cartStartPosition = LocalTo(*model, place.dropInStart);
            slide.cartPosition.cartEndPosition = LocalTo(*model, place.dropInEnd());
        }
    }
}
}  // namespace

void WireStoreToCutScenes(CutSceneManager& cutScenes, const StoreObjects& store,
                          const StoreLayout& layout) {
    cutScenes.cutSceneVirtualCamera = store.cameras.cutscene;
    // Without a cutscene camera the manager's cutSceneCamera is left as it was.
    if (VirtualCamera* camera = store.cameras.cutscene.get()) {
        cutScenes.cutSceneCamera = camera->gameObject();
        // A cut, not a blend: the shelf drops and the first carts slide in at once.
        camera->blendInSeconds = 0;
    }
    cutScenes.customerZoomVirtualCamera = store.cameras.customerZoom;
    cutScenes.counterVirtualCamera = store.cameras.counter;
    cutScenes.cartViewPoints = {store.cartRow.viewpoint};
    cutScenes.lookAtCartPoint = {store.cartRow.lookAtCartPoint};

    // Emptied first so that entry s always means shelf s; entries left from before would shift
    // every index.
    cutScenes.shelfViewPoints.clear();
    cutScenes.lookAtPoint.clear();
    cutScenes.cutsceneShelves.clear();
    cutScenes.itemPlacingPositions.clear();
    cutScenes.itemCurveDefauktHeight.clear();
    cutScenes.itemCurveheightFactor.clear();
    for (std::size_t s = 0; s < store.shelves.size(); ++s) {
        const ShelfObjects& shelf = store.shelves[s];
        cutScenes.shelfViewPoints.push_back(shelf.viewpoint);
        cutScenes.lookAtPoint.push_back(shelf.lookAtPoint);
        // A shelf without models still adds an empty reference, which keeps this list as long as
        // the others.
        cutScenes.cutsceneShelves.push_back(shelf.models.empty() ? Ref<GameObject>{}
                                                                 : shelf.models[0]);
        ItemPlacingPositions places;
        places.spawnPoints = shelf.stockingSpawnPoints;
        // Each slot list is wrapped as its own destination entry, preserving the order of the
        // shelf's stockingSlots.
        for (const ObjectRefs& slots : shelf.stockingSlots) places.destinationPoints.push_back({slots});
        cutScenes.itemPlacingPositions.push_back(std::move(places));
        cutScenes.itemCurveDefauktHeight.push_back(kLineHeight);
        cutScenes.itemCurveheightFactor.push_back(kHighLineHeight);
        // A shelf beyond the end of the layout keeps its list entries but gets no drop-in
        // movement.
        if (s < layout.shelves.size()) AddShelfDrops(shelf, layout.shelves[s]);
    }
    AddCartSlides(store.cartRow, layout.cartRow);
}

}  // namespace sup

/*
 * Distributes the built store's references among the managers. The game manager's fields are
 * filled only where empty, while the customer points and the item, shelf and bag fields are
 * overwritten. Lists indexed by shelf follow the order of the store's shelves, so an index means
 * the same shelf in each of them.
 */
#include "scenes/player/StoreWiring.h"

#include <cstddef>

#include "boot/ItemsManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "save/CartsManager.h"
#include "save/ShelvesJsonData.h"
#include "scenes/boot/BuildManagers.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

namespace {
// An existing reference wins, so whatever was set before the wiring survives it.
template <class T>
void Keep(Ref<T>& field, const Ref<T>& value) {
    if (!field) field = value;
}

// Per shelf id, each model with the render of its goods.
std::vector<ShelvesAndProductRenders> ShelfModels(const StoreObjects& store) {
    std::vector<ShelvesAndProductRenders> out;
    for (const ShelfObjects& shelf : store.shelves) {
        ShelvesAndProductRenders renders;
        for (std::size_t m = 0; m < shelf.models.size(); ++m) {
            ShelvesModels model;
            model.shelf = shelf.models[m];
            // A model without a matching goods render still gets its entry, with the render left
            // unset, so entry m remains model m.
            if (m < shelf.productRenders.size())
                model.shelfProductsRender = shelf.productRenders[m];
            renders.shelvesModels.push_back(model);
        }
        out.push_back(renders);
    }
    return out;
}
}  // namespace

void WireStoreToGameManager(GameManager& gameManager, const StoreObjects& store) {
    Keep(gameManager.playerStartPosition, store.playerStartPosition);
    Keep(gameManager.playerPositionForScanning, store.playerPositionForScanning);
    Keep(gameManager.playerPositionAtExitFromScanningView,
         store.playerPositionAtExitFromScanningView);
    Keep(gameManager.laptopOutline, store.laptopOutline);
    Keep(gameManager.counterVirtualCamera, store.cameras.counter);
    Keep(gameManager.laptopScreenVirtualCamera, store.cameras.laptopScreen);
    Keep(gameManager.missingItemsVirtualCamera, store.cameras.missingItems);
    Keep(gameManager.cutSceneVirtualCamera, store.cameras.cutscene);

    const CounterObjects& counter = store.counter;
    Keep(gameManager.counterParticles, counter.counterParticles);
    Keep(gameManager.scanMachineCounter, counter.scanMachineCounter);
    // Same rule as Keep, written out because the value is handed over as the pointer inside the
    // store's reference.
    if (!gameManager.basketCollider && counter.basketCollider)
        gameManager.basketCollider = counter.basketCollider.get();
    Keep(gameManager.counterPlaceBoundry, counter.counterPlaceBoundry);
    Keep(gameManager.itemsParent, counter.itemsParent);
    // A list counts as set once it holds anything: it is then kept whole and never merged with the
    // store's points.
    if (gameManager.itemPositionsAtCounter.empty())
        gameManager.itemPositionsAtCounter = counter.itemPositionsAtCounter;
    // Each route is wrapped in an element of its own, in the counter's order.
    if (gameManager.curvePositions.empty())
        for (const ObjectRefs& route : counter.curvePositions)
            gameManager.curvePositions.push_back({route});
}

// Replaces the points instead of keeping them. The lists built by appending are cleared first, so
// calling this again leaves no duplicates or stale entries.
void WireStoreToCustomers(CustomersManager& customers, const StoreObjects& store) {
    customers.customerSpawnPositions = store.customerSpawnPositions;
    customers.cartPoints = store.cartRow.cartPoints;
    customers.shelvesPoints.clear();
    customers.shelvesAnimationPoints.clear();
    for (const ShelfObjects& shelf : store.shelves) {
        // Both lists gain one entry per shelf, even when a shelf has no points; skipping one would
        // shift the later shelves to wrong indexes.
        customers.shelvesPoints.push_back({shelf.standingPoints, 0});
        customers.shelvesAnimationPoints.push_back({shelf.appearancePoints});
    }
    customers.customersWaitingPoints = store.waitingPoints;
    // Every waiting point starts out free, so three points give the indexes 0, 1 and 2. Rebuilding
    // this with the points keeps each index within their list.
    customers.availableWatingPointsIndexes.clear();
    for (std::size_t i = 0; i < store.waitingPoints.size(); ++i)
        customers.availableWatingPointsIndexes.push_back(static_cast<int>(i));
    customers.customerGoBackPosition = store.customerGoBackPosition;
    customers.cutomers_Avoidance_Points = store.avoidancePoints;
    customers.pointBeforeQueueTopPoint = store.pointBeforeQueueTopPoint;
    customers.cutomers_Queue = store.queuePositions;
}

// Runs the two functions above, then fills the item, shelf and cart managers directly, with no
// check for values already there.
void WireStoreToManagers(const GameplayManagers& managers, const StoreObjects& store) {
    WireStoreToGameManager(managers.game, store);
    WireStoreToCustomers(managers.customers, store);

    const CounterObjects& counter = store.counter;
    ItemsManager& items = managers.items;
    items.itemsOfTopQueueCustomerParent = counter.itemsOfTopQueueCustomerParent;
    items.itemsDropPosition = counter.itemsDropPosition;
    items.centerPositionOfScanMachine = counter.centerPositionOfScanMachine;

    // Replaces the whole list, so position in it is the shelf id.
    managers.shelves.shelvesAndProductRenders = ShelfModels(store);

    CartsManager& carts = managers.carts;
    // Appends one entry per cart without clearing, unlike the customer lists, so call this once
    // for a set of managers; a second call would add the carts again.
    for (const ObjectRefs& models : store.cartRow.cartModels) carts.cartsModel.push_back({models});
    carts.shoppigBagWaypoints = counter.shoppigBagWaypoints;
    carts.shoppingBagSpawnPosition = counter.shoppingBagSpawnPosition;
    carts.shoppingBagTargetPosition = counter.shoppingBagTargetPosition;
    carts.itemsInsideShoppingBagPositions = counter.itemsInsideShoppingBagPositions;
    carts.shoppingCartCenterPosition = counter.shoppingCartCenterPosition;
}

}  // namespace sup

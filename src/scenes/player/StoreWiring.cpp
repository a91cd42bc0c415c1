#include "scenes/player/StoreWiring.h"

#include "checkout/GameManager.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

namespace {
template <class T>
void Keep(Ref<T>& field, const Ref<T>& value) {
    if (!field) field = value;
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
    if (!gameManager.basketCollider && counter.basketCollider)
        gameManager.basketCollider = counter.basketCollider.get();
    Keep(gameManager.counterPlaceBoundry, counter.counterPlaceBoundry);
    Keep(gameManager.itemsParent, counter.itemsParent);
    if (gameManager.itemPositionsAtCounter.empty())
        gameManager.itemPositionsAtCounter = counter.itemPositionsAtCounter;
    if (gameManager.curvePositions.empty())
        for (const ObjectRefs& route : counter.curvePositions)
            gameManager.curvePositions.push_back({route});
}

}  // namespace sup

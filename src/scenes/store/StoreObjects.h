#pragma once
// The objects of the built store that the other builders wire into their components: points,
// volumes, models and cameras, by role. Weak references: they read as null once the store's
// scene has been unloaded. Arrays follow the layout's order (shelf id, cart type - 1, ...).

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/VirtualCamera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"

namespace sup {

using ObjectRefs = std::vector<Ref<GameObject>>;

struct ShelfObjects {
    ObjectRefs models;          // shelf models, hidden until the shelf is bought
    ObjectRefs productRenders;  // one per model, its goods; hidden until stocked
    Ref<GameObject> ground;     // "ShelfGround" zone with its Shelf marker
    ObjectRefs standingPoints;
    ObjectRefs appearancePoints;
    Ref<GameObject> viewpoint;
    Ref<GameObject> lookAtPoint;
    ObjectRefs stockingSpawnPoints;         // one per order line (product of the shelf)
    std::vector<ObjectRefs> stockingSlots;  // [line][unit]
};

struct CounterObjects {
    Ref<GameObject> counter;         // "CounterPlace"
    Ref<GameObject> particleVolume;  // "CounterParticle"
    Ref<ParticleSystem> counterParticles;
    Ref<GameObject> scanMachineVolume;  // "ScanMachine"
    Ref<GameObject> scanMachineCounter;
    Ref<GameObject> basket;
    Ref<GameObject> basketVolume;  // "Basket"
    Ref<BoxCollider> basketCollider;
    Ref<GameObject> counterPlaceBoundry;  // hidden until products drop
    Ref<GameObject> itemsDropPosition;
    Ref<GameObject> centerPositionOfScanMachine;
    Ref<GameObject> itemsParent;
    Ref<GameObject> itemsOfTopQueueCustomerParent;
    ObjectRefs itemPositionsAtCounter;
    std::vector<ObjectRefs> curvePositions;  // [route][0..3]
    Ref<GameObject> shoppingBagSpawnPosition;
    Ref<GameObject> shoppingBagTargetPosition;
    ObjectRefs shoppigBagWaypoints;
    ObjectRefs itemsInsideShoppingBagPositions;
    Ref<GameObject> shoppingCartCenterPosition;
};

struct CartRowObjects {
    std::vector<ObjectRefs> cartModels;  // [type - 1][model], hidden until shown by the inventory
    ObjectRefs cartPoints;               // [type - 1]
    Ref<GameObject> viewpoint;
    Ref<GameObject> lookAtCartPoint;
};

struct StoreCameras {
    Ref<GameObject> playerCameraPoint;  // where the player's head camera sits at the start
    Ref<VirtualCamera> counter;
    Ref<VirtualCamera> laptopScreen;
    Ref<VirtualCamera> missingItems;
    Ref<VirtualCamera> cutscene;  // its object is the one the cutscenes move
    Ref<VirtualCamera> customerZoom;
    Ref<GameObject> itemsCameraPosition;
};

struct StoreObjects {
    Ref<GameObject> root;
    Ref<GameObject> door;  // "Door" trigger
    Ref<GameObject> superMarketDoor;
    std::vector<ShelfObjects> shelves;  // by shelf id
    CounterObjects counter;
    Ref<GameObject> laptop;
    Ref<OutlineHighlight> laptopOutline;  // off until the laptop opens the marketplace
    Ref<GameObject> laptopArea;
    CartRowObjects cartRow;
    Ref<GameObject> washerMan;
    Ref<GameObject> washerManHireSign;
    ObjectRefs washerManHandPoints;
    ObjectRefs customerSpawnPositions;
    ObjectRefs avoidancePoints;
    ObjectRefs waitingPoints;
    ObjectRefs queuePositions;  // head first
    Ref<GameObject> pointBeforeQueueTopPoint;
    Ref<GameObject> customerGoBackPosition;
    Ref<GameObject> playerStartPosition;
    Ref<GameObject> playerPositionForScanning;
    Ref<GameObject> playerPositionAtExitFromScanningView;
    StoreCameras cameras;
};

}  // namespace sup

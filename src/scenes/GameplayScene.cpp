#include "scenes/GameplayScene.h"

#include "boot/SelectSound.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/audio/BuiltInClips.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "scenes/boot/BuildManagers.h"
#include "scenes/boot/ManagerSceneRefs.h"
#include "content/GameContent.h"
#include "scenes/player/PlayerBuilder.h"
#include "scenes/player/PlayerControlsBuilder.h"
#include "scenes/player/PlayerWiring.h"
#include "scenes/screens/BuildGameplayUi.h"
#include "scenes/player/StoreWiring.h"
#include "platform/core/Camera.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreNavMesh.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

ManagerSceneRefs RefsFrom(const StoreObjects& store, const PlayerObjects& player) {
    ManagerSceneRefs refs;
    for (const ShelfObjects& shelf : store.shelves) {
        ShelvesAndProductRenders renders;
        for (std::size_t m = 0; m < shelf.models.size(); ++m) {
            ShelvesModels model;
            model.shelf = shelf.models[m];
            if (m < shelf.productRenders.size()) model.shelfProductsRender = shelf.productRenders[m];
            renders.shelvesModels.push_back(model);
        }
        refs.shelvesAndProductRenders.push_back(renders);
    }
    for (const ObjectRefs& models : store.cartRow.cartModels) {
        CartsModel type;
        type.cart = models;
        refs.cartsModel.push_back(type);
    }
    const CounterObjects& counter = store.counter;
    refs.shoppigBagWaypoints = counter.shoppigBagWaypoints;
    refs.shoppingBagSpawnPosition = counter.shoppingBagSpawnPosition;
    refs.shoppingBagTargetPosition = counter.shoppingBagTargetPosition;
    refs.itemsInsideShoppingBagPositions = counter.itemsInsideShoppingBagPositions;
    refs.shoppingCartCenterPosition = counter.shoppingCartCenterPosition;
    refs.itemsOfTopQueueCustomerParent = counter.itemsOfTopQueueCustomerParent;
    refs.itemsDropPosition = counter.itemsDropPosition;
    refs.centerPositionOfScanMachine = counter.centerPositionOfScanMachine;
    refs.player = player.player;
    refs.playerStartPosition = store.playerStartPosition;
    refs.playerVirtualCamera = player.playerVirtualCamera;
    refs.counterVirtualCamera = store.cameras.counter;
    refs.laptopScreenVirtualCamera = store.cameras.laptopScreen;
    refs.missingItemsVirtualCamera = store.cameras.missingItems;
    refs.cutSceneVirtualCamera = store.cameras.cutscene;
    if (player.mainCamera) refs.audioListener = player.mainCamera->GetComponent<AudioListener>();
    // The sound effects' clips, in the order of the effect enumeration.
    for (std::string_view name : BuiltInClipNames().first(kSelectSoundCount)) refs.audioClips.emplace_back(name);
    return refs;
}

// The plain camera whose field of view the scanning view adjusts for the screen's shape.
Ref<Camera> BuildItemsCamera(World& world, const StoreObjects& store) {
    GameObject& object = world.CreateObject("itemsMainCamera");
    if (GameObject* point = store.cameras.itemsCameraPosition.get()) {
        object.transform().SetPosition(point->transform().position());
        object.transform().SetRotation(point->transform().rotation());
    }
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.depth = 1;
    return camera;
}

}  // namespace

void BuildGameplayScene(World& world, const GameContent& content, const StoreLayout& layout) {
    const StoreObjects store = BuildStore(world, layout, content);
    if (!BakeStoreNavMesh(world, layout)) log::Error("The store has no navigation mesh; customers cannot walk");

    PlayerPlacement placement;
    if (GameObject* start = store.playerStartPosition.get()) {
        placement.position = start->transform().position();
        placement.rotation = start->transform().rotation();
    }
    const PlayerObjects player = BuildPlayer(world, placement);
    const PlayerControls controls = BuildPlayerControls(world, player);

    ManagerSceneRefs refs = RefsFrom(store, player);
    refs.itemsMainCamera = BuildItemsCamera(world, store);
    BuildManagers(world, content, refs);
    if (GameManager* game = world.FindComponent<GameManager>(true)) {
        WirePlayerToGameManager(*game, player, controls);
        WireStoreToGameManager(*game, store);
    }
    const GameplayUi screens = BuildGameplayUi(world, content);
    if (UIManager* ui = world.FindComponent<UIManager>(true)) {
        WirePlayerToUIManager(*ui, controls);
        WireGameplayUi(*ui, screens, content);
    }
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
}

}  // namespace sup

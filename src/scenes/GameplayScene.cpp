/*
 * Assembles the gameplay scene in one batch. The store, the player and the controls come first and
 * return sets of references; the managers are made next, and the wiring calls then hand those
 * references to them. Templates for customers, bags and products are registered before the batch
 * ends, so the creation steps find everything in place.
 */
#include "scenes/GameplayScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "assets/sounds/BuiltInClips.h"
#include "boot/SelectSound.h"
#include "boot/SoundManager.h"
#include "checkout/GameManager.h"
#include "content/GameContent.h"
#include "customers/CustomersManager.h"
#include "customers/RigControl.h"
#include "customers/WasherMan.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "scenes/boot/BuildManagers.h"
#include "scenes/customers/CustomerTemplates.h"
#include "scenes/customers/ShoppingBagTemplate.h"
#include "save/CartsManager.h"
#include "scenes/player/CutSceneWiring.h"
#include "scenes/player/PlayerBuilder.h"
#include "scenes/player/ShelfStockWiring.h"
#include "scenes/products/ProductTemplates.h"
#include "scenes/player/PlayerControlsBuilder.h"
#include "scenes/player/PlayerWiring.h"
#include "scenes/player/StoreWiring.h"
#include "scenes/screens/BuildGameplayUi.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreNavMesh.h"

namespace sup {

namespace {

// The sound effects' clips, in the order of the effect enumeration.
std::vector<std::string> EffectClips() {
    std::vector<std::string> clips;
    // The built-in list must begin with the effects and hold at least kSelectSoundCount names. A
    // clip's index is its effect's value, so reordering the list would play the wrong sounds.
    for (std::string_view name : BuiltInClipNames().first(kSelectSoundCount))
        clips.emplace_back(name);
    return clips;
}

// The plain camera whose field of view the scanning view adjusts for the screen's shape.
Ref<Camera> BuildItemsCamera(World& world, const StoreObjects& store) {
    GameObject& object = world.CreateObject("itemsMainCamera");
    // The camera takes the pose of the store's marker point once, here. Without that point it
    // keeps the placement it was created with.
    if (GameObject* point = store.cameras.itemsCameraPosition.get()) {
        object.transform().SetPosition(point->transform().position());
        object.transform().SetRotation(point->transform().rotation());
    }
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.depth = 1;
    return camera;
}

// The cleaner holds his machine with both hands; his hire sign faces the player.
void AddCleaner(const StoreObjects& store, const PlayerObjects& player) {
    GameObject* cleaner = store.washerMan.get();
    // A store without a cleaner is accepted; the scene then has no washer man and no hire sign
    // wiring.
    if (cleaner == nullptr) return;
    HumanoidRig::Build(*cleaner);
    Animator& animator = cleaner->AddComponent<Animator>(HumanoidController::Create());
    RigControl& rig = cleaner->AddComponent<RigControl>();
    // The rig control works on the animator just added to the same object, so the animator has to
    // be made first.
    rig.animator = animator;
    rig.isClearnerMan = true;
    rig.washerMan.IdleCaseWasherMachine_IKPoints = store.washerManHandPoints;
    WasherMan& washer = cleaner->AddComponent<WasherMan>();
    washer.hireMe = store.washerManHireSign;
    washer.player = player.player;
}

}  // namespace

void BuildGameplayScene(World& world, const GameContent& content, const StoreLayout& layout) {
    // Every builder fills the managers' references before any creation step runs.
    world.BeginBatch();
    const StoreObjects store = BuildStore(world, layout, content);
    // A failed bake is only logged, and the rest of the scene is still built.
    if (!BakeStoreNavMesh(world, layout))
        log::Error("The store has no navigation mesh; customers cannot walk");

    // Without a start point in the store, the player is built at the placement's default position
    // and rotation.
    PlayerPlacement placement;
    if (GameObject* start = store.playerStartPosition.get()) {
        placement.position = start->transform().position();
        placement.rotation = start->transform().rotation();
    }
    const PlayerObjects player = BuildPlayer(world, placement);
    const PlayerControls controls = BuildPlayerControls(world, player);

    const Ref<Camera> itemsCamera = BuildItemsCamera(world, store);

    // The struct is const but its members are references, so the assignments below change the
    // managers themselves. From here on the order is bound by data: the wiring needs the store,
    // the player and the controls built above.
    const GameplayManagers managers = BuildManagers(world, content);
    WireStoreToManagers(managers, store);
    WireStoreToCutScenes(managers.cutScenes, store, layout);
    WireShelfStock(store, content.catalogue);
    WirePlayerToManagers(managers, player, controls);
    managers.customers.customers = RegisterCustomerTemplates(world, layout, content.carts);
    // Replaces the whole list, leaving a single bag template.
    managers.carts.shoppingBags = {RegisterShoppingBagTemplate(world)};
    RegisterProductTemplates(world, content.catalogue, layout.counter.dragBounds);
    // Needs both earlier results: the cleaner and his hand points from the store, and the player
    // his sign turns to.
    AddCleaner(store, player);
    managers.game.itemsMainCamera = itemsCamera;
    managers.sound.audioClips = EffectClips();
    BuildGameplayUi(world, content, managers.ui);
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    // The creation steps held back since BeginBatch may run from here, so a reference set after
    // this line could come too late for them.
    world.EndBatch();
}

}  // namespace sup

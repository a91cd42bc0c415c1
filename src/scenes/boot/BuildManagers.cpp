#include "scenes/boot/BuildManagers.h"

#include "boot/ItemsManager.h"
#include "boot/SoundManager.h"
#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "platform/core/GameObject.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "scenes/boot/SceneDefaults.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

void AddSoundManager(World& world, const ManagerSceneRefs& refs) {
    GameObject& root = world.CreateObject("SoundManager");
    SoundManager& sound = root.AddComponent<SoundManager>();
    sound.audioClips = refs.audioClips;
    sound.audioListener = refs.audioListener;
    sound.buttonAudioSound =
        world.CreateObject("buttonAudioSound", &root).AddComponent<AudioSource>();
    AudioSource& music = world.CreateObject("backGroundMusic", &root).AddComponent<AudioSource>();
    music.SetLoop(true);
    sound.backGroundMusic = music;
}

void AddItemsManager(World& world, const GameContent& content, const ManagerSceneRefs& refs) {
    ItemsManager& items = world.CreateObject("ItemsManager").AddComponent<ItemsManager>();
    items.items = CatalogueItems(content.catalogue, refs.productTemplates);
    items.itemsSize = CatalogueSizes(content.catalogue);
    items.itemsOfTopQueueCustomerParent = refs.itemsOfTopQueueCustomerParent;
    items.itemsDropPosition = refs.itemsDropPosition;
    items.centerPositionOfScanMachine = refs.centerPositionOfScanMachine;
    items.arrow3D = refs.arrow3D;
}

void AddGameManager(World& world, const GameContent& content, const ManagerSceneRefs& refs) {
    GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
    game.isTestBuild = content.levels.isTestBuild;
    game.predefinedScreenResolutions = content.devices.predefinedScreenResolutions;
    game.player = refs.player;
    game.playerStartPosition = refs.playerStartPosition;
    game.playerVirtualCamera = refs.playerVirtualCamera;
    game.counterVirtualCamera = refs.counterVirtualCamera;
    game.laptopScreenVirtualCamera = refs.laptopScreenVirtualCamera;
    game.missingItemsVirtualCamera = refs.missingItemsVirtualCamera;
    game.cutSceneVirtualCamera = refs.cutSceneVirtualCamera;
    game.itemsMainCamera = refs.itemsMainCamera;
}

void AddUIManager(World& world, const ManagerSceneRefs& refs) {
    UIManager& ui = world.CreateObject("UIManager").AddComponent<UIManager>();
    ui.totalCartsOfEachType = refs.totalCartsOfEachType;
    ui.availableCartsOfEachType = refs.availableCartsOfEachType;
    ui.levelUpTextIcon = refs.levelUpTextIcon;
    ui.tutorial = refs.tutorial;
}

void AddSaveOwners(World& world, const GameContent& content, const ManagerSceneRefs& refs) {
    world.CreateObject("GameEconomy").AddComponent<GameEconomy>().gameEconomyData =
        DefaultEconomy(content.economy);

    ShelvesJsonData& shelves =
        world.CreateObject("ShelvesJsonData").AddComponent<ShelvesJsonData>();
    shelves.shelvesData = DefaultShelves(content.catalogue);
    shelves.shelfPoints = refs.shelfPoints;
    shelves.shelfPoints.resize(content.catalogue.shelves.size(), 0);
    shelves.shelvesAndProductRenders = refs.shelvesAndProductRenders;

    CartsManager& carts = world.CreateObject("CartsManager").AddComponent<CartsManager>();
    carts.carts = DefaultCarts(content.carts);
    carts.cartsModel = refs.cartsModel;
    carts.shoppigBagWaypoints = refs.shoppigBagWaypoints;
    carts.shoppingBags = refs.shoppingBags;
    carts.shoppingBagSpawnPosition = refs.shoppingBagSpawnPosition;
    carts.shoppingBagTargetPosition = refs.shoppingBagTargetPosition;
    carts.itemsInsideShoppingBagPositions = refs.itemsInsideShoppingBagPositions;
    carts.shoppingCartCenterPosition = refs.shoppingCartCenterPosition;

    world.CreateObject("CustomerJsonData").AddComponent<CustomerJsonData>().levelWiseCustomersData =
        DefaultLevelCounters(content.levels);
}

}  // namespace

void BuildManagers(World& world, const GameContent& content, const ManagerSceneRefs& refs) {
    // Fields are set before any creation step runs, as a scene load does.
    world.BeginBatch();
    AddSoundManager(world, refs);
    AddItemsManager(world, content, refs);
    AddGameManager(world, content, refs);
    AddUIManager(world, refs);
    world.CreateObject("CustomersManager").AddComponent<CustomersManager>();
    world.CreateObject("CutSceneManager").AddComponent<CutSceneManager>();
    AddSaveOwners(world, content, refs);
    world.EndBatch();
}

}  // namespace sup

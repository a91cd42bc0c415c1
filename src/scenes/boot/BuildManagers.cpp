/*
 * Creates the gameplay scene's managers, each on its own object, and loads them with values from
 * the game content. Each Add function makes one manager, fills its public fields and returns a
 * reference; BuildManagers gathers the references for the scene builder. Links to the store, the
 * player and the UI are not made here: BuildGameplayScene adds them afterwards.
 */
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

// Two audio sources hang under the manager's object, and only the music one loops. The clip list
// is not set here; BuildGameplayScene fills it before its own batch ends.
SoundManager& AddSoundManager(World& world) {
    GameObject& root = world.CreateObject("SoundManager");
    SoundManager& sound = root.AddComponent<SoundManager>();
    sound.buttonAudioSound =
        world.CreateObject("buttonAudioSound", &root).AddComponent<AudioSource>();
    AudioSource& music = world.CreateObject("backGroundMusic", &root).AddComponent<AudioSource>();
    music.SetLoop(true);
    sound.backGroundMusic = music;
    return sound;
}

ItemsManager& AddItemsManager(World& world, const GameContent& content) {
    ItemsManager& items = world.CreateObject("ItemsManager").AddComponent<ItemsManager>();
    items.items = CatalogueItems(content.catalogue, {});
    items.itemsSize = CatalogueSizes(content.catalogue);
    return items;
}

GameManager& AddGameManager(World& world, const GameContent& content) {
    GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
    game.isTestBuild = content.levels.isTestBuild;
    game.predefinedScreenResolutions = content.devices.predefinedScreenResolutions;
    return game;
}

GameEconomy& AddGameEconomy(World& world, const GameContent& content) {
    GameEconomy& economy = world.CreateObject("GameEconomy").AddComponent<GameEconomy>();
    economy.gameEconomyData = DefaultEconomy(content.economy);
    return economy;
}

ShelvesJsonData& AddShelves(World& world, const GameContent& content) {
    ShelvesJsonData& shelves =
        world.CreateObject("ShelvesJsonData").AddComponent<ShelvesJsonData>();
    // These are the first-run records: missing saved records are completed from them, and the
    // tutorial catch-up compares the saves with them.
    shelves.shelvesData = DefaultShelves(content.catalogue);
    // One entry per catalogue shelf, so a shelf's id can index the list; each shelf starts at
    // standing point 0.
    shelves.shelfPoints.assign(content.catalogue.shelves.size(), 0);
    return shelves;
}

CartsManager& AddCarts(World& world, const GameContent& content) {
    CartsManager& carts = world.CreateObject("CartsManager").AddComponent<CartsManager>();
    // The tutorial catch-up reads this list as the first-run carts and takes a higher saved count
    // as a purchase.
    carts.carts = DefaultCarts(content.carts);
    return carts;
}

CustomersManager& AddCustomersManager(World& world, const GameContent& content) {
    CustomersManager& customers =
        world.CreateObject("CustomersManager").AddComponent<CustomersManager>();
    // Each pass adds one entry to four lists, so the same index means the same level in all of
    // them. Leaving out an entry for one level would shift that list for the levels after it.
    for (const LevelContent& level : content.levels.levels) {
        // The braces fill the entry by position, so the values must stay in the order in which its
        // fields are declared.
        customers.levelWiseCustomers.push_back(
            {level.numberOfCustomersNeedToServe, level.nextCustomerType});
        customers.customerGenerationWaitTime.push_back(
            {level.initialWaitTime, level.customerGenerationWaitTime});
        customers.waitTimeOfCustomerAtCartPosition.push_back(level.waitTimeOfCustomerAtCartPosition);
        customers.waitTimeOfCustomerAtQueueTop.push_back(level.waitTimeOfCustomerAtQueueTop);
    }
    // This list is indexed by cart type, not by level: three cart types give three entries,
    // however many levels there are.
    for (const CartType& type : content.carts.cartTypes)
        customers.maxNumberOfItemsToPickOfEachCustomer.push_back(type.maxNumberOfItemsToPick);
    customers.tutorialCustomerItemIds = content.tutorial.tutorialCustomerItemIds;
    customers.tutorialItemsForCustomerTwo = content.tutorial.tutorialItemsForCustomerTwo;
    customers.tutorialItemsForCustomerThree = content.tutorial.tutorialItemsForCustomerThree;
    customers.refusedCustomersType = content.levels.refusedCustomersType;
    customers.stopSendCustomers = content.levels.stopSendCustomers;
    return customers;
}

CustomerJsonData& AddCustomerData(World& world, const GameContent& content) {
    CustomerJsonData& data =
        world.CreateObject("CustomerJsonData").AddComponent<CustomerJsonData>();
    // The counters are made from the same level content as the customer lists above, so both
    // describe the same levels.
    data.levelWiseCustomersData = DefaultLevelCounters(content.levels);
    return data;
}

}  // namespace

GameplayManagers BuildManagers(World& world, const GameContent& content) {
    // Fields are set before any creation step runs, as a scene load does. Braced
    // initialisation keeps the creation order of the objects.
    world.BeginBatch();
    // The initialisers run from top to bottom and go to the struct's fields by position. Moving a
    // line therefore changes the creation order and has to be matched in the struct.
    const GameplayManagers managers{
        AddSoundManager(world),
        AddItemsManager(world, content),
        AddGameManager(world, content),
        world.CreateObject("UIManager").AddComponent<UIManager>(),
        AddCustomersManager(world, content),
        world.CreateObject("CutSceneManager").AddComponent<CutSceneManager>(),
        AddGameEconomy(world, content),
        AddShelves(world, content),
        AddCarts(world, content),
        AddCustomerData(world, content),
    };
    // BuildGameplayScene calls this inside a batch of its own and goes on filling the managers
    // after the return. This call must therefore end only the inner batch, with the creation steps
    // still waiting for the outer one.
    world.EndBatch();
    return managers;
}

}  // namespace sup

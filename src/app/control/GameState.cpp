/*
 * Copies the game's live data into one JSON object with a key for each part. AddGameState is the
 * way in: it asks whether a part is wanted, finds the manager or service that holds the data, and
 * has a helper spell out the fields or does so itself. A part whose manager does not exist is
 * mostly left out, but a missing player is written as null, and the lists of customers, events and
 * notifications come out empty. The JSON type keeps keys in the order they were added, so the
 * order of the steps is the order in the output.
 */
#include "app/control/GameState.h"

#include <cmath>

#include "app/control/CheckoutState.h"
#include "app/control/HouseAdState.h"
#include "app/control/WireJson.h"
#include "common/StaticVariables.h"
#include "checkout/CutSceneManager.h"
#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/JsonFields.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"
#include "platform/core/Services.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ReviewService.h"

namespace sup {

namespace {

using OJson = nlohmann::ordered_json;

// The records as the save files spell them.
template <class T>
OJson Record(const T& record) {
    // The fields come from the ToJson overload for T, so a type needs one before it can be passed
    // here, and no record's fields are listed in this code.
    return ToWire(ToJson(record));
}

template <class T>
OJson Records(const std::vector<T>& list) {
    // Made an array at once, because a default JSON value is null and an empty list would then
    // read null instead of [].
    OJson out = OJson::array();
    for (const T& r : list) out.push_back(Record(r));
    return out;
}

OJson Vec(Vec3 v) { return {v.x, v.y, v.z}; }

OJson Ints(const std::vector<int>& list) {
    OJson out = OJson::array();
    for (int v : list) out.push_back(v);
    return out;
}

// The shopping list with what is missing, the waiting point held, the revisit and the bubble.
OJson OutOfStock(const MovementSM& sm) {
    // The entries follow the order of the customer's own shelvesToVisit, and a shelf stays listed
    // even when both of its item lists are empty.
    OJson shelves = OJson::array();
    for (const ShelvesToVisit& s : sm.customer.shelvesToVisit)
        shelves.push_back({{"shelfIndex", s.shelfIndex},
                           {"itemToBuyIndex", Ints(s.itemToBuyIndex)},
                           {"unPickedItemsIndexes", Ints(s.unPickedItemsIndexes)},
                           {"shelfIsNotCompletelyVisited", s.shelfIsNotCompletelyVisited},
                           {"hasCustomerReceivedInventorySignal", s.hasCustomerReceivedInventorySignal}});
    OJson bubble = OJson::array();
    // The names are listed only while the HUD object exists and is active; otherwise bubble stays
    // an empty array, whatever the single icons say.
    const GameObject* hud = sm.outOfStockItemsHud.get();
    if (hud && hud->activeInHierarchy())
        for (std::size_t k = 0; k < sm.outOfStockItemsIcon.size(); ++k) {
            // Icons and names are parallel lists, so icon k goes with name k. With three icons of
            // which the first and third are active, bubble holds names 0 and 2. The size check
            // covers a name list shorter than the icon list.
            const GameObject* icon = sm.outOfStockItemsIcon[k].get();
            if (icon && icon->activeInHierarchy() && k < sm.outOfStockItemsNameText.size())
                bubble.push_back(sm.outOfStockItemsNameText[k]);
        }
    return {{"shelvesToVisit", shelves},
            {"customerNearestWaitingPoint", sm.customerNearestWaitingPoint},
            {"partiallyVisitedShelvesIndexes", Ints(sm.partiallyVisitedShelvesIndexes)},
            {"partiallyVisitedShelfIndex", sm.partiallyVisitedShelfIndex},
            {"customerIsVisitingPartiallyVisitedShelves", sm.customerIsVisitingPartiallyVisitedShelves},
            {"isMissingItemsPanelOpened", sm.isMissingItemsPanelOpened},
            {"bubble", bubble}};
}

// An object without a MovementSM still gets an entry, holding just its name and position, so
// readers must not count on the other fields.
OJson CustomerState(const GameObject& npc) {
    OJson out = {{"name", npc.name()}, {"position", Vec(npc.transform().position())}};
    const MovementSM* sm = npc.GetComponent<MovementSM>();
    if (!sm) return out;
    out["customerName"] = sm->customer.customerName;
    out["customerType"] = sm->customer.customerType;
    // An empty name is written as null, so having no named state cannot be mistaken for a state.
    // The view's text is copied into the JSON.
    if (const std::string_view state = sm->CurrentStateName(); !state.empty())
        out["state"] = state;
    else
        out["state"] = nullptr;
    out["nextTargetPositionIndex"] = sm->nextTargetPositionIndex;
    // Only the length of npc_Path goes out, and the same holds for itemsInCart below, so a change
    // that keeps the length does not show.
    out["routeLength"] = sm->npc_Path.size();
    out["currentShelfIndex"] = sm->currentShelfIndex;
    out["totalPickedItemsCount"] = sm->totalPickedItemsCount;
    out["itemsInCart"] = sm->itemsInCart.size();
    // The last two flags come from the customer record inside the state machine, the others from
    // the state machine itself.
    out["flags"] = {{"isMovedToCart", sm->isMovedToCart},
                    {"isMovedToAvoidanceTarget", sm->isMovedToAvoidanceTarget},
                    {"isMovedToShelves", sm->isMovedToShelves},
                    {"isMovedToWaitingState", sm->isMovedToWaitingState},
                    {"isMovedToPartiallyVisitedShelves", sm->isMovedToPartiallyVisitedShelves},
                    {"isMovedToBeforeQueueTop", sm->isMovedToBeforeQueueTop},
                    {"isMovedToCashier", sm->isMovedToCashier},
                    {"isMovedToOutSideSuperMarket", sm->isMovedToOutSideSuperMarket},
                    {"isCartPickedUp", sm->isCartPickedUp},
                    {"isCustomerWaitingForCart", sm->isCustomerWaitingForCart},
                    {"isCustomerDeniedAtCartPickUpPosition", sm->isCustomerDeniedAtCartPickUpPosition},
                    {"hasCustomerGoneToCounterQueue", sm->hasCustomerGoneToCounterQueue},
                    {"isCustomerServed", sm->customer.isCustomerServed},
                    {"isCustomerRefused", sm->customer.isCustomerRefused}};
    // customerQueueIndex comes from the customer record. shopingBag is reduced to whether it is
    // set, as the object itself has no JSON form here.
    out["counter"] = {{"customerQueueIndex", sm->customer.customerQueueIndex},
                      {"isAtTopOfTheQueue", sm->isAtTopOfTheQueue},
                      {"isItemsAreDroped", sm->isItemsAreDroped},
                      {"itemsArePlacing", sm->itemsArePlacing},
                      {"freeThisCart", sm->freeThisCart},
                      {"hasScanningStarted", sm->hasScanningStarted},
                      {"moveItemsBackToCart", sm->moveItemsBackToCart},
                      {"hasShoppingBag", static_cast<bool>(sm->shopingBag)}};
    out["countdowns"] = {{"timeRemaining", sm->timeRemaining},
                         {"timerIsRunning", sm->timerIsRunning},
                         {"cartWaitTimerIsRunning", sm->cartWaitTimerIsRunning},
                         {"customerWaitTime", sm->customerWaitTime},
                         {"totalWaitTimeAtCart", sm->totalWaitTimeAtCart},
                         {"totalOutOfStockTime", sm->totalOutOfStockTime},
                         {"outOfStockTimerIsRunning", sm->outOfStockTimerIsRunning}};
    out["outOfStock"] = OutOfStock(*sm);
    return out;
}

OJson Player(World& world) {
    GameObject* player = world.FindWithTag(StaticVariables::tagPlayer);
    // Written as JSON null, so the "player" key is there even in a scene without a player.
    if (!player) return nullptr;
    const Vec3 f = player->transform().forward();
    OJson p;
    p["position"] = Vec(player->transform().position());
    // x comes first, so yaw is measured from +z towards +x: forward (0, 0, 1) gives 0, (1, 0, 0)
    // gives 90 and (-1, 0, 0) gives -90. The result lies within -180 to 180, not 0 to 360. The
    // height of the forward vector plays no part.
    p["yaw"] = std::atan2(f.x, f.z) * maths::Rad2Deg;
    // Without the controller its two fields are left out and not filled with zeros; the
    // GameManager fields below work the same way.
    if (auto* fpc = player->GetComponent<FirstPersonController>()) {
        p["pitch"] = fpc->cameraPitch();
        p["playerIsInLaptopArea"] = fpc->playerIsInLaptopArea;
    }
    if (GameManager* game = GameManager::instance.get()) {
        p["isPlayerAtCounter"] = game->isPlayerAtCounter;
        p["PlayerIsAtShelfNumber"] = game->PlayerIsAtShelfNumber();
        p["isGameStarted"] = game->myBooleans.isGameStarted;
    }
    return p;
}

// The keys set here double as part names: AddGameState walks them and asks for each one, so a list
// added here needs no further line there.
OJson CartLists(const CartsManager& carts) {
    OJson c;
    c["cartsList"] = Records(carts.cartsList);
    c["orignalCopyList"] = Records(carts.orignalCopyList);
    c["currentcartsList"] = Records(carts.currentcartsList);
    // Each entry is cut down to its count, in list order, so position i here is position i in
    // usedCarts.
    OJson used = OJson::array();
    for (const UsedCarts& u : carts.usedCarts) used.push_back(u.usedCartsCount);
    c["usedCarts"] = used;
    OJson waiting = OJson::array();
    for (bool w : carts.waitingForCarts) waiting.push_back(w);
    c["waitingForCarts"] = waiting;
    return c;
}

// The customer lists go out as sizes, so two customers trading places in the queue leaves this
// part unchanged. A customer's own customerQueueIndex is found in that customer's entry under
// "customers".
OJson Generation(const CustomersManager& m) {
    OJson g;
    g["level_number"] = m.level_number;
    g["total_CustomerNeedTobeServed"] = m.total_CustomerNeedTobeServed;
    g["customersSentToStore"] = m.customersSentToStore;
    g["nextCustomerTypeIndex"] = m.nextCustomerTypeIndex;
    g["currentSpawnedCustomer"] = m.currentSpawnedCustomer;
    g["customerWaitTime"] = m.customerWaitTime;
    g["poolCustomers"] = m.poolCustomers.size();
    g["sentToStoreCustomers"] = m.sentToStoreCustomers.size();
    g["queueIndex"] = m.queueIndex;
    g["customersInQueue"] = m.customersInQueue.size();
    g["readyToMoveIntoQueueList"] = m.readyToMoveIntoQueueList.size();
    g["movingQueueCustomersOneStepFoward"] = m.movingQueueCustomersOneStepFoward;
    g["isCustomerGeneratedForTutorial"] = m.isCustomerGeneratedForTutorial;
    g["stopCustomerGeneration"] = m.stopCustomerGeneration;
    g["generateCustomers"] = m.generateCustomers;
    g["generateCustomersTimer"] = m.generateCustomersTimer;
    // Sent in full and in list order, unlike the customer lists above, so a change of order shows
    // too.
    g["availableWatingPointsIndexes"] = Ints(m.availableWatingPointsIndexes);
    return g;
}

// The started lists are given as sizes, which tells how many there are but not which ones.
OJson CutScenes(const CutSceneManager& c) {
    OJson out;
    out["isCutScenePlaying"] = c.isCutScenePlaying;
    out["currentShelfIndex"] = c.currentShelfIndex;
    out["shelfCutScenesStarted"] = c.shelfCutScenesStarted().size();
    out["cartCutScenesStarted"] = c.cartCutScenesStarted().size();
    out["stockingCutScenesStarted"] = c.stockingCutScenesStarted().size();
    out["isStocking"] = c.IsStocking();
    out["stockingBarLength"] = c.stockingBarLength;
    out["stockingProgress"] = c.stockingProgress;
    out["items"] = c.items.size();
    out["isCameraZoomedForMissingItemsCustomer"] = c.isCameraZoomedForMissingItemsCustomer;
    return out;
}

OJson ShopChoice(const UIManager& ui) {
    // Each inner pair starts with a string, so the braces build an object. A single bare value
    // among them would turn the whole into an array.
    return {{"cartsAtShopList", ui.cartsAtShopList},
            {"cartsTotalPrice", ui.cartsTotalPrice},
            {"currentShelfId", ui.currentShelfId}};
}

// The marketplace's selection by shelf (item ids with their quantities), the order's total and
// what the last payment will signal.
OJson MarketPlace(const UIManager& ui) {
    OJson selected = OJson::array();
    for (const CartItems& shelf : ui.selectedCartItems) {
        // A shelf with nothing selected still adds an empty array, so the outer position stays the
        // same as in selectedCartItems: items on the second shelf alone give [[], [{...}]].
        OJson items = OJson::array();
        for (const Item& item : shelf.cartItems)
            items.push_back({{"item_Id", item.item_Id}, {"item_Quantity", item.item_Quantity}});
        selected.push_back(items);
    }
    // NECPanelOpened goes out as a number, so its numbering is part of what readers of the state
    // see.
    return {{"selectedCartItems", selected},
            {"cartLines", ui.carts.size()},
            {"cartTotalPrice", ui.cartTotalPrice},
            {"NECPanelOpened", static_cast<int>(ui.NECPanelOpened)},
            {"signaledShelvesList", ui.signaledShelvesList},
            {"openMPFromMissingItemsPanel", ui.openMPFromMissingItemsPanel}};
}

}  // namespace

// Adds keys to state and clears none, so the caller may have filled in other parts already. Most
// parts ask for their name before doing any work; the cart lists and the house ads are built
// together first and then picked from.
void AddGameState(World& world, OJson& state, const StateParts& parts) {
    auto want = [&parts](std::string_view part) { return parts.Wants(part); };
    if (GameEconomy* economy = GameEconomy::Instance.get(); economy && want("gameEconomyData"))
        state["gameEconomyData"] = Record(economy->gameEconomyData);
    if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get()) {
        if (want("shelvesDataList")) state["shelvesDataList"] = Records(shelves->shelvesDataList);
        if (want("shelvesDataListHolder")) state["shelvesDataListHolder"] = Records(shelves->shelvesDataListHolder);
        if (want("totalUnlockedShleves")) state["totalUnlockedShleves"] = shelves->totalUnlockedShleves;
    }
    if (CartsManager* carts = CartsManager::Instance.get()) {
        // Kept in a named variable because items() refers to the object it was called on, and a
        // temporary could be gone before the loop reads it.
        const OJson lists = CartLists(*carts);
        for (const auto& [key, value] : lists.items())
            if (want(key)) state[key] = value;
    }
    if (CustomerJsonData* customers = CustomerJsonData::Instance.get(); customers && want("levelWiseCustomersDataList"))
        state["levelWiseCustomersDataList"] = Records(customers->levelWiseCustomersDataList);
    if (want("customers")) {
        // Entries come in the order the world returns the tagged objects.
        OJson customers = OJson::array();
        for (GameObject* npc : world.FindGameObjectsWithTag(StaticVariables::NPC))
            customers.push_back(CustomerState(*npc));
        state["customers"] = customers;
    }
    if (CustomersManager* generation = CustomersManager::Instance.get(); generation && want("customerGeneration"))
        state["customerGeneration"] = Generation(*generation);
    if (want("player")) state["player"] = Player(world);
    if (CutSceneManager* cutScenes = CutSceneManager::Instance.get(); cutScenes && want("cutScenes"))
        state["cutScenes"] = CutScenes(*cutScenes);
    if (UIManager* ui = UIManager::instance.get()) {
        if (want("shop")) state["shop"] = ShopChoice(*ui);
        if (want("marketPlace")) state["marketPlace"] = MarketPlace(*ui);
    }
    if (want("checkout")) state["checkout"] = CheckoutState(world);
    // Fetched outside the tests because two parts use it: without the manager "analytics" is left
    // out, while "analyticsEvents" is still written as an empty array.
    FirebaseManager* analytics = FirebaseManager::Instance.get();
    if (analytics && want("analytics"))
        state["analytics"] = {{"initialized", analytics->isFireBaseInitailized},
                              {"checksPending", analytics->checksPending()}};
    if (want("analyticsEvents")) {
        // Names, times and sent flags are three parallel lists in which position i is one event.
        // The names set the length of the loop, so the other two must be at least as long.
        OJson events = OJson::array();
        if (analytics)
            for (std::size_t i = 0; i < analytics->reportedEvents().size(); ++i)
                events.push_back({{"name", analytics->reportedEvents()[i]},
                                  {"time", analytics->reportedEventTimes()[i]},
                                  {"sent", bool(analytics->reportedEventsSent()[i])}});
        state["analyticsEvents"] = events;
    }
    if (want("analyticsLogged")) {
        // These names come from the service's own log, apart from the manager's list above, so the
        // two can be compared.
        OJson logged = OJson::array();
        if (const AnalyticsService* sdk = world.services().analytics)
            for (const std::string& name : sdk->LoggedEvents()) logged.push_back(name);
        state["analyticsLogged"] = logged;
    }
    if (want("notifications")) {
        OJson reminders = OJson::array();
        if (const LocalNotifications* notifications = world.services().notifications) {
            // Read once, so all reminders are measured from the same moment.
            const std::int64_t now = notifications->Now();
            // daysFromNow is rounded to the nearest day by adding half a day, 43200 seconds,
            // before the division. A reminder 20 hours ahead gives (72000 + 43200) / 86400 = 1,
            // and one 10 hours ahead gives (36000 + 43200) / 86400 = 0. Whole-number division cuts
            // towards zero, so a reminder past its time stays at 0 until it is 36 hours late and
            // then becomes -1.
            for (const PlannedNotification& n : notifications->Planned())
                reminders.push_back({{"title", n.title},
                                     {"badge", n.badge},
                                     {"daysFromNow", (n.fireTime - now + 43200) / 86400},
                                     {"intentData", n.intentData},
                                     {"channelId", n.channelId}});
        }
        state["notifications"] = reminders;
    }
    // Without the service the key is left out, so a missing count differs from a count of zero.
    if (const ReviewService* review = world.services().review; review && want("reviewDialogsShown"))
        state["reviewDialogsShown"] = review->DialogsShown();
    if (want("houseAds") || want("storePagesOpened")) {
        // One call serves both parts, so it fills a scratch object when either is wanted, and only
        // the wanted keys are copied to state. A key the call did not set would be copied as null,
        // because operator[] adds it.
        OJson houseAds;
        AddHouseAdState(world, houseAds);
        for (const char* part : {"houseAds", "storePagesOpened"})
            if (want(part)) state[part] = houseAds[part];
    }
}

}  // namespace sup

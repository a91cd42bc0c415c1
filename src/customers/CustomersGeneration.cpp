// Customer generation: creating a customer from its template, its record and shopping list, the
// tutorial gate, and clearing every customer at the end of a level.

#include <algorithm>
#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/ProductIdentity.h"
#include "customers/ShelfChoice.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "save/CartsManager.h"
#include "save/ShelvesJsonData.h"
#include "boot/ItemsManager.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

// Bounds-checked lookup that gives null for a negative or too large index. The pointer leads into
// the list itself, so it must not be kept across a push_back on that list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// The type must be at least 1, because only the upper bound of k is tested. Without a carts
// record, or for a type beyond its list, nobody waits.
bool WaitsForCart(int customerType) {
    const CartsManager* carts = CartsManager::Instance.get();
    if (carts == nullptr) return false;
    const int k = customerType - 1;
    return k < static_cast<int>(carts->waitingForCarts.size()) &&
           carts->waitingForCarts[static_cast<std::size_t>(k)];
}

}  // namespace

// Sends one customer on its way: spawn it, reset its record, build a path from cart point to
// shelves, then start the walk. When sending is stopped it returns before touching the type
// sequence.
void CustomersManager::GenerateCustomersOfDifferentTypes(int customerType, int level) {
    if (stopSendCustomers) return;
    const int t = customerType;
    // The test for 0 must come first, since WaitsForCart would index with -1.
    if (t <= 0 || WaitsForCart(t)) {
        // The loop's own advance follows, so a skipped step moves the sequence on by two.
        IncreaseCusotmerTypeIndex();
        return;
    }
    // SpawnCustomer raises this flag during the tutorial, so further calls create nobody until it
    // is cleared. The type sequence is not advanced here.
    if (isCustomerGeneratedForTutorial) return;
    SpawnCustomer();
    // customerIndexFromPool should now point at the customer just added. If the spawn failed,
    // nothing was added and the lookup past the end gives null.
    const Ref<GameObject>* created = At(poolCustomers, customerIndexFromPool);
    if (created == nullptr || !*created) {
        log::Error("CustomersManager: no customer was created");
        return;
    }
    GameObject& object = **created;
    object.SetActive(true);
    object.SetName("Customer(Clone) - " + std::to_string(customerName));
    ++customerName;
    sentToStoreCustomers.push_back(object);
    MovementSM* sm = object.GetComponent<MovementSM>();
    if (sm == nullptr) log::Error("Movement SM is null -- ");
    // Advanced even when the component is missing, because the object is already in poolCustomers
    // and the index has to keep pace with it.
    ++customerIndexFromPool;
    if (sm == nullptr) return;

    sm->customer.isCustomerAvailable = false;
    sm->npc_Path.clear();
    sm->customer.customerName = "ABC Customer " + std::to_string(customersSentToStore);
    sm->customer.customerType = t;
    sm->customerPathCurrentIndex = 0;
    const int* count = At(maxNumberOfItemsToPickOfEachCustomer, t - 1);
    sm->customer.maxNumberOfItemsToPick = count ? *count : 0;
    const Ref<GameObject>* cartPoint = At(cartPoints, t - 1);
    // The cart point takes path index 0, as a null reference if need be, so that the shelves
    // always start at index 1.
    sm->npc_Path.push_back(cartPoint ? *cartPoint : Ref<GameObject>{});
    if (count == nullptr || cartPoint == nullptr)
        log::Error("CustomersManager: the scene has no cart point or product count for type " +
                   std::to_string(t));
    // The type is also the number of shelves: a type 3 customer gets up to three stops, making a
    // path of four points with the cart.
    for (int shelf = 0; shelf < t; ++shelf) ShelvesAtWhichCustomerWillGo(t, *sm, level);
    StartRoutine(ChangeState(Ref<MovementSM>(sm)));
}

// Creates the next customer in the template cycle and updates the tutorial flag. On failure it
// returns before poolCustomers, the flag or the cycle change, which is how the caller can tell.
void CustomersManager::SpawnCustomer() {
    const int c = currentSpawnedCustomer;
    const int level = CurrentLevelIndex();
    const int servedSecond = ServedOnLevel(1);
    // Normally template c starts at spawn point c. The whole first level, and the second until
    // three are served, use point 0 instead.
    int s = c;
    if (level == 0) s = 0;
    if (level == 1 && servedSecond < 3) s = 0;
    customerSpawnPosition = s;

    const std::string* templateName = At(customers, c);
    const Ref<GameObject>* spawn = At(customerSpawnPositions, s);
    // The parent follows the template index c even when the position comes from point 0.
    const Ref<GameObject>* parent = At(customerSpawnPositions, c);
    if (templateName == nullptr || spawn == nullptr || !*spawn) {
        log::Error("CustomersManager: no customer template or spawn point " + std::to_string(c));
        return;
    }
    const Transform& at = (*spawn)->transform();
    GameObject* created = world().Instantiate(*templateName, at.position(), at.rotation(),
                                              parent && *parent ? parent->get() : nullptr);
    if (created == nullptr) return;
    customer = created;
    poolCustomers.push_back(customer);

    const bool tutorialCompleted = IsTutorialCompleted();
    // On level index 1 the flag stays up for the first two customers and drops once exactly two
    // are served.
    if (tutorialCompleted || isCustomerGeneratedForTutorial) {
        if (level == 1 && servedSecond < 2)
            isCustomerGeneratedForTutorial = true;
        else if (level == 1 && servedSecond == 2)
            isCustomerGeneratedForTutorial = false;
    }
    // Runs after the block above, so while the tutorial is unfinished the flag ends up set even if
    // that block has just cleared it.
    if (!tutorialCompleted && !isCustomerGeneratedForTutorial) isCustomerGeneratedForTutorial = true;

    // With four templates the order is 0, 1, 2, 3, 1, 2, 3 and so on.
    ++currentSpawnedCustomer;
    // Template 0 is the game's very first customer: the cycle restarts at 1.
    if (currentSpawnedCustomer >= static_cast<int>(customers.size())) currentSpawnedCustomer = 1;
}

bool CustomersManager::CheckIfSameShelfAddedAgain(const MovementSM& movementSM,
                                                  int shelfNumber) const {
    const auto& list = movementSM.customer.shelvesToVisit;
    return std::any_of(list.begin(), list.end(),
                       [&](const ShelvesToVisit& entry) { return entry.shelfIndex == shelfNumber; });
}

int CustomersManager::ItemToBuy(int customerType, int shelf) {
    Random& random = world().random();
    const int level = CurrentLevelIndex();
    if (customerType == 1) {
        if (level == 0) return GetCustomerItemIdForLevelOne();
        // A missing CutSceneManager counts as not zoomed yet, so the scripted level-two items stay
        // in use.
        const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
        if (level == 1 && !(cutScenes && cutScenes->isCameraZoomedForMissingItemsCustomer))
            return GetCustomerItemIdForLevelTwo();
        return random.Range(0, kTutorialProductRange);
    }
    // Larger customer types also get scripted items on the second level until two customers have
    // been served there.
    if (level == 1 && ServedOnLevel(1) < 2) return GetCustomerItemIdForLevelTwo();
    const ItemsManager* items = ItemsManager::Instance.get();
    const ShelfItemTemplates* templates = items ? At(items->items, shelf) : nullptr;
    const int count = templates ? static_cast<int>(templates->items.size()) : 0;
    if (count == 0) log::Error("CustomersManager: shelf " + std::to_string(shelf) + " has no products");
    return random.Range(0, count);
}

// Adds a single shelf to the shopping list and its standing point to the path; the caller repeats
// it once per shelf. Shelves already listed are handed to ChooseShelf.
void CustomersManager::ShelvesAtWhichCustomerWillGo(int customerType, MovementSM& movementSM,
                                                    int level) {
    const int t = customerType;
    ShelvesToVisit entry;
    item_Index_For_Level_One = 0;
    item_Index_For_Level_Two = 0;

    ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    std::vector<int> onList;
    for (const ShelvesToVisit& visit : movementSM.customer.shelvesToVisit)
        onList.push_back(visit.shelfIndex);
    const ShelfChoiceContext context{level, ServedOnLevel(0), ServedOnLevel(1),
                                     shelves ? shelves->totalUnlockedShleves : 1};
    const int shelf = ChooseShelf(t, context, onList, world().random());
    // Returning before anything is pushed keeps shopping list and path in step.
    if (shelf < 0) return;
    entry.shelfIndex = shelf;

    // Successive customers at one shelf take its standing points in turn.
    const ShelvesPoints* standing = At(shelvesPoints, shelf);
    int p = 0;
    if (shelves != nullptr && shelf < static_cast<int>(shelves->shelfPoints.size())) {
        // A reference into the shelves record, so the turn carries over to the next customer. With
        // three standing points the customers get 0, 1, 2, 0, while p keeps this customer's own
        // turn.
        int& next = shelves->shelfPoints[static_cast<std::size_t>(shelf)];
        p = next;
        if (const Ref<GameObject>* point = standing ? At(standing->shelves_Points, p) : nullptr)
            entry.shelfPoint = *point;
        ++next;
        if (standing == nullptr || next >= static_cast<int>(standing->shelves_Points.size()))
            next = 0;
    }

    if (const ShelvesAnimationPoints* appear = At(shelvesAnimationPoints, shelf)) {
        const int count = static_cast<int>(appear->shelves_Animation_Point.size());
        int r = world().random().Range(0, count);
        // At shelf 3 the larger types use the index of their standing point instead of the random
        // one. The random number is drawn either way.
        if (t >= 2 && shelf == 3) r = p;
        if (const Ref<GameObject>* point = At(appear->shelves_Animation_Point, r))
            entry.animationPoint = *point;
    }

    if (t == 1) movementSM.cartPositionIndex = 0;

    const int units = ItemsPerShelf(t, movementSM.customer.maxNumberOfItemsToPick);
    // One entry per unit, each with quantity 1, so an id drawn twice simply appears twice.
    for (int unit = 0; unit < units; ++unit) {
        entry.itemToBuyIndex.push_back(ItemToBuy(t, shelf));
        entry.quantityToBuyOfEachItem.push_back(1);
    }

    movementSM.customer.shelvesToVisit.push_back(entry);
    // Pushed even when null, so that shelvesToVisit[i] keeps matching npc_Path[i + 1].
    movementSM.npc_Path.push_back(entry.shelfPoint);
    if (!movementSM.npc_Path.back())
        log::Error(std::string(t == 1 ? " 2" : " 1") + " movementSM.npc_Path at index  " +
                   std::to_string(movementSM.npc_Path.size() - 1) + " is missing");
}

Routine CustomersManager::ChangeState(Ref<MovementSM> movementSM) {
    co_await WaitSeconds(kCartLegDelay);
    // The customer may have been destroyed during the wait, so the reference is resolved only now.
    MovementSM* sm = movementSM.get();
    if (sm == nullptr) co_return;
    sm->GotoMoveToCartState();
    // Entering the state happens with the index still at 0, the cart point; afterwards it points
    // at the first shelf.
    ++sm->customerPathCurrentIndex;
}

// The observer is told first, while the customers still exist. Routines are stopped before any
// object is destroyed, and the lists are emptied last.
void CustomersManager::ClearAllCustomers() {
    if (observer) observer->OnCustomersCall(CustomersCall::ClearAll);
    movingQueueCustomersOneStepFoward = false;
    // Goes back to 0 together with the emptying of poolCustomers below, as the next spawn is
    // looked up at this index. currentSpawnedCustomer is left alone, so the template cycle carries
    // on.
    customerIndexFromPool = 0;
    queueIndex = 0;
    nextCustomerTypeIndex = 0;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->queueCurrentIndexText)
        ui->queueCurrentIndexText->text = "0";
    // Also ends any ChangeState still waiting to send a customer to its cart.
    StopAllRoutines();
    sendingLoop_ = {};

    // What the customers still hold goes back to the working stock.
    ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    for (const Ref<GameObject>& live : poolCustomers) {
        MovementSM* sm = live ? live->GetComponent<MovementSM>() : nullptr;
        if (sm == nullptr) continue;
        for (const Ref<GameObject>& product : sm->itemsInCart) {
            if (!product) continue;
            int shelf = 0, item = 0;
            // Each product in the cart returns one unit to its shelf; one without readable ids is
            // destroyed without being returned.
            if (shelves && ProductIds(*product, shelf, item))
                shelves->AddItemQuantityInStock(shelf, item);
            world().Destroy(*product);
        }
        sm->itemsInCart.clear();
        if (sm->shopingBag) world().Destroy(*sm->shopingBag);
    }
    // A separate pass, because the loop above still reads the cart contents and bag through each
    // customer's component.
    for (const Ref<GameObject>& live : poolCustomers)
        if (live) world().Destroy(*live);
    poolCustomers.clear();
    sentToStoreCustomers.clear();
    customersInQueue.clear();
    readyToMoveIntoQueueList.clear();
    if (GameManager* game = GameManager::instance.get()) {
        game->ResetValues();
        // None of them is left to go back to a restocked shelf.
        game->movementSMList.clear();
    }
}

}  // namespace sup

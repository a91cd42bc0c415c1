// Joining the checkout queue, walking up to its places, and the hand-off at its head: the bag
// onto the counter, the products dropped beside the scanner, the cart back to the row.

#include <cstddef>
#include <string>

#include "boot/ItemsManager.h"
#include "boot/SoundManager.h"
#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "customers/CustomerProgress.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "customers/ProductIdentity.h"
#include "customers/states/MovingToBeforeQueueTopPoint.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Rigidbody.h"
#include "save/CartsManager.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kHeadPlaceDelay = 0.2f;
constexpr float kDropStep = 0.01f;
constexpr float kSettleSeconds = 1.5f;
constexpr float kCounterDrag = 2.5f;

// Each product falls from a spot of its own in a grid over the drop point, four across and two
// deep, the next layer higher: the copies are solid from the start, and two released at one
// point would push each other off the counter.
Vec3 DropSpot(const GameObject& drop, std::size_t i) {
    constexpr float kAcross = 0.25f, kDeep = 0.3f, kLayer = 0.25f;
    const auto column = static_cast<float>(i % 4), row = static_cast<float>((i / 4) % 2);
    const auto layer = static_cast<float>(i / 8);
    return drop.transform().position() +
           Vec3{(column - 1.5f) * kAcross, layer * kLayer, (row - 0.5f) * kDeep};
}

void PlaySound(SelectSound sound) {
    if (SoundManager* player = SoundManager::Instance.get()) player->PlaySound(sound);
}

// The scale a product takes on the counter: the shelf's scanning scale of the item when it has
// one, 1 for shelves without scales except 2 and 3, else what it had in the cart.
void ScaleForScanning(GameObject& product, const ItemsManager& items) {
    int shelf = 0, item = 0;
    if (!ProductIds(product, shelf, item)) return;
    if (shelf < 0 || static_cast<std::size_t>(shelf) >= items.itemsSize.size()) return;
    const std::vector<float>& scales =
        items.itemsSize[static_cast<std::size_t>(shelf)].itemsScanningScale;
    if (!scales.empty()) {
        if (item >= 0 && static_cast<std::size_t>(item) < scales.size() &&
            scales[static_cast<std::size_t>(item)] != 0) {
            const float v = scales[static_cast<std::size_t>(item)];
            product.transform().SetLocalScale(Vec3{v, v, v});
        }
        return;
    }
    if (shelf != 2 && shelf != 3) product.transform().SetLocalScale(Vec3{1, 1, 1});
}
}  // namespace

void MovementSM::GoToQueueHelper() {
    StartRoutine(GoToQueue());
}

Routine MovementSM::GoToQueue() {
    co_await WaitWhile{[] {
        const CustomersManager* manager = CustomersManager::Instance.get();
        return manager && manager->movingQueueCustomersOneStepFoward;
    }};
    CustomersManager* manager = CustomersManager::Instance.get();
    if (!manager) co_return;
    DeactiveTheHud();
    const int capacity = static_cast<int>(manager->cutomers_Queue.size());
    if (manager->queueIndex >= capacity) {
        manager->readyToMoveIntoQueueList.emplace_back(&gameObject());
        manager->StartRoutine(manager->HandlePendingQueueCustomers());
        co_return;
    }
    const int q = manager->queueIndex;
    isAtTopOfTheQueue = q == 0;
    customer.customerQueueIndex = q;
    if (const UIManager* ui = UIManager::instance.get(); ui && ui->queueCurrentIndexText)
        ui->queueCurrentIndexText->text = std::to_string(q);
    if (Text* label = queuePointText.get()) label->text = std::to_string(q);
    manager->IncreaseOrDecreaseQueueIndex(true);
    if (q == 0) SetExpession(-1);
    manager->customersInQueue.emplace_back(&gameObject());
    if (q != 0) {
        npc_Path.push_back(manager->cutomers_Queue[static_cast<std::size_t>(q)]);
        GoToCashierState();
        co_return;
    }
    npc_Path.push_back(manager->pointBeforeQueueTopPoint);
    GoToBeforeQueueTopPointState();
}

void MovementSM::GoToQueueTopFromJustBeforeQueuePoint() {
    if (const CustomersManager* manager = CustomersManager::Instance.get())
        npc_Path.push_back(manager->GetTopQueuePoint());
    CallLater("GoToCashierState", kHeadPlaceDelay, [this] { GoToCashierState(); });
}

void MovementSM::PlaceItemsAtCounter() {
    if (isItemsAreDroped) return;
    isItemsAreDroped = true;
    StopLookingAtPlayer();
    StartRoutine(PlaceItemsAtCounterFromAir());
}

// Behind the head the customer faces the counter unsatisfied and waits its turn; at the head it
// hands its products over.
Routine MovementSM::PlaceItemsAtCounterFromAir() {
    if (!isAtTopOfTheQueue) {
        transform().SetRotation(Quat{});
        SetExpession(2);
        co_return;
    }
    isAtTopOfTheQueue = false;
    PlaceBagOnCounter();

    SetExpession(-1);
    SetAnimatorBool(ANIMATOR_PARAM_HANDCART_WALK, true);
    GameManager* game = GameManager::instance.get();
    if (game) {
        game->SetBasketCollider(true);
        game->currentCustomerMovementFS = *this;
    }
    transform().SetRotation(Quat{});
    itemsArePlacing = true;

    const int t = customer.customerType;
    const auto cartAt = static_cast<std::size_t>(t - 1);
    if (t > 2 && cartAt < carts.size() && carts[cartAt]) {
        if (cartOldPositions.size() <= cartAt) cartOldPositions.resize(cartAt + 1);
        cartOldPositions[cartAt] = carts[cartAt]->transform().localPosition();
        if (cartAt < cartSecondPosition.size() && cartSecondPosition[cartAt])
            carts[cartAt]->transform().SetPosition(cartSecondPosition[cartAt]->transform().position());
    }

    if (const UIManager* ui = UIManager::instance.get(); ui && ui->numberOfItemsScannedText)
        ui->numberOfItemsScannedText->text = "0/" + std::to_string(itemsInCart.size());
    if (game) SetShown(game->counterPlaceBoundry, true);

    PutProductsOnCounter();
    co_await WaitForRoutine{StartRoutine(DropProductsOnCounter())};

    if (cartAt < carts.size()) SetShown(carts[cartAt], false);
    ResetHands();
    co_await WaitSeconds(kSettleSeconds);

    if (GameManager* g = GameManager::instance.get()) SetShown(g->counterPlaceBoundry, false);
    StartCounterCountdown();
    itemsArePlacing = false;
    startCalculatingdragTime = true;
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->areItemsAreDropedAtCounter = true;

    freeThisCart = true;
    if (CartsManager* cartsManager = CartsManager::Instance.get()) cartsManager->FreeCart(t);
    SendNextCustomerToSuperMarketInTutorial();
    if (ui) ui->CustomerReachedAtCounter();
}

// The bag appears at the first bag waypoint and flies onto the counter beside the scanner.
void MovementSM::PlaceBagOnCounter() {
    const CartsManager* bags = CartsManager::Instance.get();
    if (!bags || bags->shoppingBags.empty() || bags->shoppigBagWaypoints.empty() ||
        !bags->shoppigBagWaypoints[0] || !bags->shoppingBagTargetPosition) {
        log::Error("MovementSM: no shopping bag or bag points for the counter");
        return;
    }
    const Transform& from = bags->shoppigBagWaypoints[0]->transform();
    GameObject* bag = world().Instantiate(bags->shoppingBags[0], from.position(), from.rotation());
    if (!bag) {
        log::Error("MovementSM: no shopping bag template " + bags->shoppingBags[0]);
        return;
    }
    bag->SetActive(true);
    shopingBag = *bag;
    p0 = from.position();
    p3 = bags->shoppingBagTargetPosition->transform().position();
    p1 = p2 = Vec3{(p0.x + p3.x) / 2, -(p0.y + p3.y), (p0.z + p3.z) / 2};
    PlaySound(SelectSound::shoppingBagGoingToCustomerHand);
    StartRoutine(GoByTheRout(shopingBag));
}

// Every product of the cart goes over the counter under the counter's products parent, in
// cart order, at its scanning scale.
void MovementSM::PutProductsOnCounter() {
    ItemsManager* items = ItemsManager::Instance.get();
    if (!items) return;
    items->itemsOfTopQueueCustomer.clear();
    GameObject* drop = items->itemsDropPosition.get();
    for (const Ref<GameObject>& held : itemsInCart) {
        GameObject* product = held.get();
        if (!product) continue;
        product->SetLayer(DragDrop::kDragLayer);
        if (drop) product->transform().SetPosition(DropSpot(*drop, items->itemsOfTopQueueCustomer.size()));
        items->itemsOfTopQueueCustomer.push_back(held);
        ScaleForScanning(*product, *items);
        product->SetParent(items->itemsOfTopQueueCustomerParent.get());
    }
}

// One after another they fall onto the counter.
Routine MovementSM::DropProductsOnCounter() {
    const ItemsManager* items = ItemsManager::Instance.get();
    if (!items) co_return;
    const std::vector<Ref<GameObject>> dropping = items->itemsOfTopQueueCustomer;
    for (std::size_t i = 0; i < dropping.size(); ++i) {
        GameObject* product = dropping[i].get();
        if (!product) continue;
        Rigidbody* body = product->GetComponent<Rigidbody>();
        if (!body) body = &product->AddComponent<Rigidbody>();
        // Moved through the body, so it falls from the spot and not from where it lay.
        if (const GameObject* drop = items->itemsDropPosition.get())
            body->MovePosition(DropSpot(*drop, i));
        body->SetContinuousCollision(true);
        body->SetKinematic(false);
        body->SetDrag(kCounterDrag, kCounterDrag);
        co_await WaitSeconds(kDropStep);
    }
}

}  // namespace sup

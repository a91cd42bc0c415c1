// Picking at a shelf: each wanted product in stock appears at the shelf's animation point and
// flies along an arc into the next slot of the cart.

#include <cstddef>
#include <string>

#include "boot/ItemsManager.h"
#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "customers/CubicBezier.h"
#include "customers/CustomerProgress.h"
#include "customers/MovementSM.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/AudioSource.h"
#include "save/ShelvesJsonData.h"

namespace sup {

namespace {

constexpr float kWaitBeforePicking = 0.5f;
constexpr float kWaitAfterPicking = 1;
constexpr float kScaleInCart = 0.5f;

// The product lands in the cart with a sound heard near the cart only.
void PlayDropSound(DragDrop& drag) {
    AudioSource* sound = drag.scanAudioSource.get();
    if (!sound) sound = drag.GetComponent<AudioSource>();
    if (!sound) return;
    sound->SetClip(drag.itemDropingInCart);
    sound->SetSpatialBlend(1);
    sound->SetVolume(1);
    sound->SetMinMaxDistance(1, 5);
    sound->Play();
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

bool MovementSM::IsItemAvailable(int shelf_id, int item_id) const {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    return shelves && shelves->IsItemAvailable(shelf_id, item_id);
}

int MovementSM::GetUniqueItemId() const {
    GameManager* game = GameManager::instance.get();
    return game ? game->uniqueItemId++ : 0;
}

void MovementSM::PickUpItemsInCart() {
    StartRoutine(PickUpItemsInCartAnimation());
}

Routine MovementSM::PickUpItemsInCartAnimation() {
    co_await WaitSeconds(kWaitBeforePicking);
    const auto shelfAt = static_cast<std::size_t>(currentShelfIndex);
    if (shelfAt < customer.shelvesToVisit.size()) {
        // Copies: the list may not change under the flights, but the entry is marked as we go.
        const std::vector<int> wanted = customer.shelvesToVisit[shelfAt].itemToBuyIndex;
        for (const int id : wanted) {
            if (shelfAt >= customer.shelvesToVisit.size()) break;  // the customer was emptied
            hasItemReachedAtDestination = false;
            ShelvesToVisit& shelf = customer.shelvesToVisit[shelfAt];
            // On the first level every wanted product is picked whatever the stock; past the
            // tutorial the unit leaves the working stock now, during it at serving.
            if (IsItemAvailable(shelf.shelfIndex, id) || CurrentLevelIndex() == 0) {
                co_await WaitForRoutine{StartRoutine(
                    PickUpOneItem(shelf.shelfIndex, shelf.animationPoint, id, ServedOnLevel(1) > 1))};
            } else {
                shelf.shelfIsNotCompletelyVisited = true;
                shelf.unPickedItemsIndexes.push_back(id);
            }
        }
    }
    UpdateHudItemsDuringFirstRound();
    co_await WaitSeconds(kWaitAfterPicking);
    ++currentShelfIndex;
    if (static_cast<std::size_t>(currentShelfIndex) < customer.shelvesToVisit.size())
        GoToShelvesState();
    else
        MoveToPartiallyVisitedShelves();
}

// The stock test and the stock taken happen in the same frame, so two customers never take
// the last unit twice.
Routine MovementSM::PickUpOneItem(int shelfId, Ref<GameObject> animationPoint, int id,
                                  bool takeStock) {
    if (takeStock)
        if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get())
            shelves->UpdateQuantity(shelfId, id);

    const int t = customer.customerType;
    const ItemsManager* items = ItemsManager::Instance.get();
    const ShelfItemTemplates* templates = items ? At(items->items, shelfId) : nullptr;
    const std::string* templateName = templates ? At(templates->items, id) : nullptr;
    const Ref<GameObject>* cart = At(carts, t - 1);
    const ItemPositionsInCart* slots = At(itemPositionsInsideCart, t - 1);
    if (!templateName || !animationPoint || !cart || !*cart || !slots ||
        slots->itemsPositionsInCart.empty()) {
        log::Error("No product to pick for shelf " + std::to_string(shelfId) + " item " +
                   std::to_string(id));
        co_return;
    }
    const Transform& from = animationPoint->transform();
    GameObject* product = world().Instantiate(*templateName, from.position(), from.rotation());
    if (!product) {
        log::Error("No product template " + *templateName);
        co_return;
    }
    product->SetLayer(kProductsInCartLayer);
    product->SetActive(true);
    product->SetParent(cart->get());
    if (DragDrop* drag = product->GetComponent<DragDrop>()) {
        drag->productId += std::to_string(GetUniqueItemId());
        PlayDropSound(*drag);
    }
    itemsInCart.emplace_back(product);

    const std::size_t slot = static_cast<std::size_t>(cartPositionIndex) %
                             slots->itemsPositionsInCart.size();
    const GameObject* slotPoint = slots->itemsPositionsInCart[slot].get();
    p0 = from.position();
    p3 = slotPoint ? slotPoint->transform().position() : p0;
    p1 = p2 = Vec3{(p0.x + p3.x) / 2, -1.5f * (p0.y + p3.y), (p0.z + p3.z) / 2};
    hasItemReachedAtDestination = false;
    StartRoutine(GoByTheRout(Ref<GameObject>(product)));
    co_await WaitUntil{[this] { return hasItemReachedAtDestination; }};

    if (GameObject* landed = itemsInCart.back().get()) {
        landed->transform().SetLocalScale(Vec3{kScaleInCart, kScaleInCart, kScaleInCart});
        if (AudioSource* sound = landed->GetComponent<AudioSource>()) sound->SetSpatialBlend(0);
    }
    ++cartPositionIndex;
    if (cartPositionIndex >= static_cast<int>(slots->itemsPositionsInCart.size()))
        cartPositionIndex = 0;
    ++totalPickedItemsCount;
}

// One step a frame, at its end; tParam and the control points are the customer's, so one flight
// at a time.
Routine MovementSM::GoByTheRout(Ref<GameObject> moveAbleObject) {
    const Vec3 a = p0, b = p1, c = p2, d = p3;
    if (!moveAbleObject) co_return;
    while (true) {
        co_await EndOfFrame{};
        GameObject* object = moveAbleObject.get();
        if (!object) {
            // The flight cannot go on; its waiter is told it landed.
            hasItemReachedAtDestination = true;
            log::Error("The flying object was destroyed during its flight");
            co_return;
        }
        tParam += time().deltaTime * 2;
        if (tParam < 1) {
            moverPosition = CubicBezier(a, b, c, d, tParam);
            object->transform().SetPosition(moverPosition);
            continue;
        }
        object->transform().SetPosition(d);
        tParam = 0;
        hasItemReachedAtDestination = true;
        co_return;
    }
}

}  // namespace sup

// GameManager: which product the player's finger holds at the counter, and the routes scanned
// products fly along to the basket.

#include <algorithm>
#include <cstddef>

#include "boot/ItemsManager.h"
#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "platform/scene/Rigidbody.h"

namespace sup {

namespace {

// Adds a body when the product has none, so callers can switch the kinematic state without a null
// check.
Rigidbody& BodyOf(GameObject& product) {
    if (Rigidbody* body = product.GetComponent<Rigidbody>()) return *body;
    return product.AddComponent<Rigidbody>();
}

void SetOutline(DragDrop& product, bool on) {
    if (OutlineHighlight* outline = product.outline.get()) outline->SetEnabled(on);
}

}  // namespace

// The wrap hands out 0 and stays, so 0 comes twice in a row each round.
int GameManager::GetCurrentCurveIndex() {
    // A negative index restarts the round: this call and the next both give 0.
    if (currentCurveIndex < 0) {
        currentCurveIndex = 0;
        return 0;
    }
    // With 3 routes the calls give 0, 1, 2, 0, 0, 1, 2, 0. The index may rest at 3 between calls,
    // and the next call resets it. With no routes the result is 0, so callers must check the list
    // before indexing it.
    if (currentCurveIndex < static_cast<int>(curvePositions.size())) return currentCurveIndex++;
    currentCurveIndex = 0;
    return 0;
}

void GameManager::SelectedProduct(const std::string& id, const RaycastHit& hit) {
    // Touches during the pause are dropped here, before any product's state changes.
    if (!isReadyForDrag) return;
    CheckoutCustomer* customer = currentCustomerMovementFS.get();
    const ItemsManager* items = ItemsManager::Instance.get();
    if (!customer || !items) return;
    const auto scanned = [this](const std::string& productId) {
        return std::find(itemsScannedIds.begin(), itemsScannedIds.end(), productId) !=
               itemsScannedIds.end();
    };
    // One pass over the customer's products both takes hold of the touched one and releases the
    // others, so no two products with different ids stay held. Empty references and objects
    // without a DragDrop are skipped.
    bool touchedOne = false;
    for (const Ref<GameObject>& onCounter : items->itemsOfTopQueueCustomer) {
        GameObject* object = onCounter.get();
        DragDrop* d = object ? object->GetComponent<DragDrop>() : nullptr;
        if (!d) continue;
        if (d->productId == id) {
            touchedOne = true;
            if (customer->customerClockTimer) customer->customerClockTimer->SetActive(false);
            customer->DeactiveInstructionAtItems();
            // The object the ray struck is what gets dragged; the list entry stands in when the
            // hit carries none.
            d->selectedObject = hit.object ? Ref<GameObject>(hit.object) : onCounter;
            d->startDragging = d->isPointerDown = d->isProcessStarted = true;
            positionOfLastPickedItem = {0, object->transform().position().y, 0};
            lastPickedItemId = d->productId;
            // A kinematic body is not moved by gravity or collisions, so the held product stays
            // under the drag's control.
            BodyOf(*object).SetKinematic(true);
            SetOutline(*d, true);
            object->SetLayer(DragDrop::kDraggingObjectLayer);
            continue;
        }
        object->SetLayer(DragDrop::kDragLayer);
        // A product on its way to the basket keeps its kinematic flight.
        const bool flying = d->itemGoingtoPath && !d->isMovedToBasket;
        if (!scanned(id) && !flying) {
            BodyOf(*object).SetKinematic(false);
            if (!scanned(d->productId) && d->productId == lastPickedItemId) {
                Vec3 at = object->transform().position();
                at.y = positionOfLastPickedItem.y;
                object->transform().SetPosition(at);
            }
        }
        SetOutline(*d, false);
        // For a product with this flag set, only the layer, the outline and possibly the body
        // change; its drag flags and selectedObject stay as they were.
        if (d->oneTimeScane) continue;
        if (d->isProcessStarted) {
            d->startDragging = false;
        } else {
            // A product already on its path still needs selectedObject, so only an idle one loses
            // it.
            if (!d->itemGoingtoPath) d->selectedObject = nullptr;
            d->startDragging = false;
        }
        d->isPointerDown = false;
        d->isProcessStarted = false;
    }
    // Only a product of the customer at the counter starts its scanning.
    if (touchedOne && !isScanningStarted) {
        // ResetValues clears this flag, so the first product touched after a reset marks its
        // customer as started; later touches skip this step.
        isScanningStarted = true;
        customer->hasScanningStarted = true;
    }
    // Reached even when no product had the id, so a touch that matched nothing also starts the
    // pause.
    StopDragForAMoment();
}

}  // namespace sup

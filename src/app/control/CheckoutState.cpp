/*
 * Builds a snapshot of the checkout as ordered JSON, reading the game, UI, economy and items
 * singletons afresh on each call. Each of them may be absent: without the game manager the whole
 * answer is null, without the UI the cash and count text keys are left out, and without the items
 * manager the product list is empty. The main camera is looked up once and passed to every screen
 * conversion, so all touch points in one answer belong to the same view.
 */
#include "app/control/CheckoutState.h"

#include "boot/ItemsManager.h"
#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "common/StaticVariables.h"
#include "customers/MovementSM.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

using OJson = nlohmann::ordered_json;

OJson Vec(Vec3 v) {
    return OJson::array({v.x, v.y, v.z});
}

// Where a finger would touch the object now; null when it is behind the camera.
OJson ScreenPoint(const GameObject* object, const Camera* camera) {
    // A missing object or camera gives null too, so readers must check for an array before taking
    // x and y.
    if (!object || !camera) return nullptr;
    const Vec3 screen = camera->WorldToScreenPoint(object->transform().position());
    // z is the depth in front of the camera. No test against the screen's edges is made here.
    return screen.z > 0 ? OJson::array({screen.x, screen.y}) : OJson(nullptr);
}

OJson ProductOnCounter(const GameObject& object, const Camera* camera) {
    OJson p;
    p["name"] = object.name();
    p["position"] = Vec(object.transform().position());
    p["screen"] = ScreenPoint(&object, camera);
    const DragDrop* drag = object.GetComponent<DragDrop>();
    // Without a DragDrop the keys below are absent, not false.
    if (!drag) return p;
    p["productId"] = drag->productId;
    p["shelf_Id"] = drag->shelf_Id;
    p["item_Id"] = drag->item_Id;
    p["held"] = drag->isPointerDown;
    p["scanned"] = drag->oneTimeScane;
    // Once isMovedToBasket is set, flying turns false and inBasket true, even if itemGoingtoPath
    // stays set.
    p["flying"] = drag->itemGoingtoPath && !drag->isMovedToBasket;
    p["inBasket"] = drag->isMovedToBasket || drag->isStayAtBasketCompleted;
    p["takesTouches"] = drag->enabled();
    return p;
}

OJson CustomerAtCounter(const GameManager& game) {
    const CheckoutCustomer* customer = game.currentCustomerMovementFS.get();
    if (!customer) return nullptr;
    OJson c;
    c["name"] = customer->gameObject().name();
    c["hasScanningStarted"] = customer->hasScanningStarted;
    c["moveItemsBackToCart"] = customer->moveItemsBackToCart;
    // The cart and served details exist only on a MovementSM; another kind of customer keeps just
    // the keys above.
    if (const auto* sm = dynamic_cast<const MovementSM*>(customer)) {
        c["customerName"] = sm->customer.customerName;
        c["itemsInCart"] = sm->ItemsInCartCount();
        c["isCustomerServed"] = sm->customer.isCustomerServed;
        c["isCustomerRefused"] = sm->isCustomerRefused;
    }
    return c;
}

}  // namespace

OJson CheckoutState(World& world) {
    const GameManager* game = GameManager::instance.get();
    if (!game) return nullptr;
    OJson out;
    out["isPlayerAtCounter"] = game->isPlayerAtCounter;
    out["isScanningStarted"] = game->isScanningStarted;
    out["totalProductsScanned"] = game->totalProductsScanned;
    out["sucessfullyScannedProductsCount"] = game->sucessfullyScannedProductsCount;
    out["isReadyForDrag"] = game->isReadyForDrag;
    out["itemsScannedIds"] = game->itemsScannedIds;
    out["currentCurveIndex"] = game->currentCurveIndex;
    if (const UIManager* ui = UIManager::instance.get()) {
        const GameEconomy* economy = GameEconomy::Instance.get();
        const int balance = economy ? economy->gameEconomyData.totalCash : 0;
        out["pendingCash"] = ui->PendingCash();
        // With 120 pending and a balance of 100 this is 20; without an economy the balance counts
        // as 0 and both figures are equal.
        out["pendingPayment"] = ui->PendingCash() - balance;
        out["scannedCountText"] =
            ui->numberOfItemsScannedText ? ui->numberOfItemsScannedText->text : "";
    }
    out["customerAtCounter"] = CustomerAtCounter(*game);
    const Camera* camera = Camera::Main(world);
    out["scannerScreen"] = ScreenPoint(world.FindWithTag(StaticVariables::ScanMachine), camera);
    out["basketScreen"] = ScreenPoint(world.FindWithTag(StaticVariables::Basket), camera);
    OJson products = OJson::array();
    // Empty references are skipped, so an index in this array need not match the one in
    // itemsOfTopQueueCustomer.
    if (const ItemsManager* items = ItemsManager::Instance.get())
        for (const Ref<GameObject>& onCounter : items->itemsOfTopQueueCustomer)
            if (const GameObject* object = onCounter.get())
                products.push_back(ProductOnCounter(*object, camera));
    out["productsAtCounter"] = products;
    return out;
}

}  // namespace sup

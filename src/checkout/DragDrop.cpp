// DragDrop: the route a product is given when it starts, and its sounds.

#include "checkout/DragDrop.h"

#include <algorithm>
#include <cstddef>

#include "boot/ItemsManager.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Rigidbody.h"
#include "save/ShelvesJsonData.h"

namespace sup {

void DragDrop::Start() {
    gameObject().SetLayer(kDragLayer);
    if (!scanAudioSource) {
        scanAudioSource = GetComponent<AudioSource>();
        if (!scanAudioSource) scanAudioSource = gameObject().AddComponent<AudioSource>();
    }
    if (!outline) outline = GetComponent<OutlineHighlight>();
    if (OutlineHighlight* highlight = outline.get()) highlight->SetEnabled(false);

    GameManager* game = GameManager::instance.get();
    if (!game) return;
    routeIndex = game->GetCurrentCurveIndex();
    const auto at = static_cast<std::size_t>(routeIndex);
    routes = at < game->curvePositions.size() ? game->curvePositions[at].curvePositions
                                              : std::vector<Ref<GameObject>>{};
    Vec3* points[] = {&p0, &p1, &p2, &p3};
    for (std::size_t i = 0; i < 4 && i < routes.size(); ++i)
        if (const GameObject* point = routes[i].get()) *points[i] = point->transform().position();
    t = 0;
}

void DragDrop::PlaySound(const std::string& clip) {
    AudioSource* source = scanAudioSource.get();
    if (!source) return;
    source->SetVolume(source->volume() * kSoundFalloff);
    source->PlayOneShot(clip);
}

// Knocked off the counter, a product could never be scanned and its customer would wait at the
// counter for good: it falls onto the counter again from the drop point.
void DragDrop::ReturnToCounterIfFallen() {
    if (gameObject().layer() != kDragLayer || startDragging || itemGoingtoPath || oneTimeScane ||
        isMovedToBasket)
        return;
    const ItemsManager* items = ItemsManager::Instance.get();
    const GameObject* drop = items ? items->itemsDropPosition.get() : nullptr;
    if (!drop) return;
    const Vec3 spot = drop->transform().position();
    if (transform().position().y > spot.y - kFallenBelowDropPoint) return;
    // Only the waiting customer's products lying loose on the counter: not those in a bag.
    if (gameObject().parent() != items->itemsOfTopQueueCustomerParent.get()) return;
    const std::vector<Ref<GameObject>>& onCounter = items->itemsOfTopQueueCustomer;
    if (std::find(onCounter.begin(), onCounter.end(), &gameObject()) == onCounter.end()) return;
    log::Warning("DragDrop: " + gameObject().name() + " fell off the counter; it is put back on it");
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) {
        transform().SetPosition(spot);
        return;
    }
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->MovePosition(spot);
}

int DragDrop::ItemPrice() const {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves || shelf_Id < 0 || item_Id < 0) return 0;
    const auto shelf = static_cast<std::size_t>(shelf_Id);
    if (shelf >= shelves->shelvesDataList.size()) return 0;
    const std::vector<int>& prices = shelves->shelvesDataList[shelf].items.itemPrice;
    const auto item = static_cast<std::size_t>(item_Id);
    return item < prices.size() ? prices[item] : 0;
}

}  // namespace sup

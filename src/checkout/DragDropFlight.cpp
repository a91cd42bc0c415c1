// DragDrop: after a scan, the hand-off once the finger lets go: the flight along the product's
// route into the basket, or, when it was put into the basket by hand, the drop where it is;
// then the product falls into the basket under physics and takes no more touches.

#include <string>
#include <utility>

#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "customers/CubicBezier.h"
#include "platform/core/Log.h"
#include "platform/scene/Haptics.h"
#include "platform/scene/Rigidbody.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kFlightSpeed = 2;  // route parameter per second: a flight of half a second
}  // namespace

void DragDrop::StartRoutePolling() {
    if (isRoutePollingStarted) return;
    isRoutePollingStarted = true;
    StartRoutine(PollRoute());
}

// Looks every 0.04 s for the finger to be up, which Update records by clearing isPointerDown, then
// starts one hand-off and ends. Without a selectedObject it goes on waiting.
Routine DragDrop::PollRoute() {
    while (true) {
        co_await WaitSeconds(kRoutePollSeconds);
        if (!isRouteStarted && !isPointerDown && selectedObject) {
            isRouteStarted = true;
            StartRoutine(HandOffNextFrame());
            co_return;
        }
    }
}

Routine DragDrop::HandOffNextFrame() {
    co_await NextFrame{};
    HandOff();
}

// Decides by the flags as they stand one frame after the release was noticed. A product let go
// over the counter still has the three flags set by ScanSucceeded and no tick flag, so it flies;
// one held into the basket after its scan has the tick flag and is dropped where it is.
void DragDrop::HandOff() {
    const bool releasedOutsideBasket = moveItems && isScanCompleted && isTriggerStayCompleted &&
                                       !isPointerDown && !isBasketTriggerEnteredForTickCase;
    if (releasedOutsideBasket) {
        moveItems = false;
        startDragging = false;
        isTriggerStayCompleted = false;
        isScannerTimerRunning = false;
        isRouteStarted = true;
        // ReturnToCounterIfFallen leaves a product with this flag alone; without it, a flight
        // below the drop point could be pulled back to the counter.
        itemGoingtoPath = true;
        GameObject* object = selectedObject.get();
        if (!object) {
            log::Error("1011-  Item is null :  " + gameObject().name());
            return;
        }
        object->transform().SetRotation(Quat{});
        StartRoutine(FlyTheRoute());
        return;
    }
    startDragging = false;
    isPointerDown = false;
    isProcessStarted = false;
    isRouteStarted = true;
    PhysicsOnAndIdRecorded();
    PlaySound(itemPlacedAtBlueBasketClip);
    Haptics::LightImpact(world());
    if (GameManager* game = GameManager::instance.get()) game->ShouldItemsAreReadyToMoveInCart();
    StartRoutine(BackToDragLayerNextFrame());
}

Routine DragDrop::FlyTheRoute() {
    const Ref<GameObject> object = selectedObject;
    if (!object) co_return;
    object->SetLayer(kDragLayer);
    startDragging = false;
    // The curve starts where the finger let go, not at the route's first point, so the product
    // does not jump. The points p1 to p3 stay as Start read them.
    p0 = object->transform().position();
    while (true) {
        co_await EndOfFrame{};
        if (!object) co_return;
        // With frames of 0.125 s, t takes the values 0.25, 0.5 and 0.75 on the curve; the fourth
        // step makes it 1 and the product is put exactly on p3.
        if (t < 1) {
            t += time().deltaTime * kFlightSpeed;
            if (t < 1) {
                object->transform().SetPosition(CubicBezier(p0, p1, p2, p3, t));
                continue;
            }
        }
        object->transform().SetPosition(p3);
        break;
    }
    isMovedToBasket = true;
    PlaySound(itemPlacedAtBlueBasketClip);
    Haptics::LightImpact(world());
    PhysicsOnAndIdRecorded();
    t = 0;
    isProcessStarted = false;
    isScanCompleted = false;
    if (UIManager* ui = UIManager::instance.get()) ui->SetValueOfItemScanned(false);
    if (GameManager* game = GameManager::instance.get()) game->ShouldItemsAreReadyToMoveInCart();
    co_await NextFrame{};
    if (object) object->SetLayer(kDragLayer);
}

// The product drops into the basket under gravity and, once settled, takes no more touches.
void DragDrop::PhysicsOnAndIdRecorded() {
    // The flight, the drop by hand and the wrong scan all come through here. Without a Rigidbody
    // it returns before the id is recorded or the settling starts.
    GameObject* object = selectedObject.get();
    Rigidbody* body = object ? object->GetComponent<Rigidbody>() : nullptr;
    if (!body) return;
    if (GameManager* game = GameManager::instance.get()) game->itemsScannedIds.push_back(productId);
    body->SetKinematic(false);
    body->SetContinuousCollision(true);
    object->transform().SetRotation(Quat{});
    StartRoutine(SettleInBasket(selectedObject));
}

// The Ref is taken by value because the routine runs on after its caller has returned; the object
// is checked again after the wait.
Routine DragDrop::SettleInBasket(Ref<GameObject> object) {
    co_await WaitSeconds(kSettleInBasketSeconds);
    if (OutlineHighlight* highlight = outline.get()) highlight->SetEnabled(false);
    if (Rigidbody* body = object ? object->GetComponent<Rigidbody>() : nullptr) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    SetEnabled(false);
}

Routine DragDrop::BackToDragLayerNextFrame() {
    co_await NextFrame{};
    gameObject().SetLayer(kDragLayer);
}

// Unlike PlaySound, this leaves the volume as it is: after a wrong scan that lowered it from 1 to
// 0.8, the basket sound also plays at 0.8.
Routine DragDrop::PlayLater(std::string clip, float seconds) {
    co_await WaitSeconds(seconds);
    if (AudioSource* source = scanAudioSource.get()) source->PlayOneShot(clip);
}

}  // namespace sup

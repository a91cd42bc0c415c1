#pragma once
// A product the player scans at the counter: touched, dragged across the scanner within the
// counter's bounds, scanned after a 0.2 s stay, and flown along a route into the bag basket;
// or dropped into the basket unscanned, a wrong scan. Every product copy carries one. Bodies:
// DragDrop.cpp (start, sounds), DragDropTouch.cpp (touch, drag, release), DragDropScanner.cpp
// (the scanner and basket volumes), DragDropFlight.cpp (the hand-off, the flight, the landing).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/OutlineHighlight.h"

namespace sup {

class GameManager;

class DragDrop : public Component {
  public:
    // Physics layers of products on the counter and of the one being held.
    static constexpr int kDragLayer = 7;
    static constexpr int kDraggingObjectLayer = 9;
    static constexpr float kTouchRayLength = 10;
    static constexpr float kScanStaySeconds = 0.2f;
    static constexpr float kScannerFlashSeconds = 0.15f;
    static constexpr float kRoutePollSeconds = 0.04f;
    static constexpr float kSettleInBasketSeconds = 1.5f;
    static constexpr float kBasketSoundDelay = 0.1f;
    static constexpr float kSoundFalloff = 0.8f;  // each sound plays at 80 % of the last one
    static constexpr int kScanBonus = 25;         // a correct scan earns the price plus this
    // A product of the counter this far below the drop point has fallen off the counter.
    static constexpr float kFallenBelowDropPoint = 0.75f;

    // ---- identity (set on the template; a customer's copy gets the unique counter appended)
    std::string productId;
    int shelf_Id = 0;
    int item_Id = 0;

    // ---- references
    Ref<OutlineHighlight> outline;
    std::vector<Color> scanMachineMaterials;  // the scanner's idle red, then its success green
    std::string scanSoundClip;
    std::string itemPlacedAtBlueBasketClip;
    std::string wrongClip;
    std::string itemDropingInCart;
    Ref<AudioSource> scanAudioSource;

    // ---- drag bounds in store coordinates; newXMin replaces xMin past the scanner
    float xMin = 6.5f, xMax = 9.45f;
    float yMin = 0.4f, yMax = 41;
    float zMin = 13.15f, zMax = 13.6f;
    float newXMin = 7.9f;

    // ---- state
    bool startDragging = false;
    bool isPointerDown = false;
    bool isProcessStarted = false;
    bool isScanCompleted = false;
    bool oneTimeScane = false;  // scanned once; never cleared
    bool isTriggerStayCompleted = false;
    bool isStayAtBasketCompleted = false;
    bool isBasketTriggerEnteredForTickCase = false;   // in the basket after a scan, held
    bool isBasketTriggerEnteredForCrossCase = false;  // in the basket without a scan
    bool itemGoingtoPath = false;
    bool moveItems = false;
    bool isRouteStarted = false;
    bool isRoutePollingStarted = false;
    bool isMovedToBasket = false;
    Ref<GameObject> selectedObject;
    float scannerStayTime = 0;
    bool isScannerTimerRunning = false;
    std::string touchedProductId;  // the product this copy's last touch ray hit

    // ---- route to the basket
    std::vector<Ref<GameObject>> routes;
    Vec3 p0, p1, p2, p3;
    float t = 0;
    int routeIndex = 0;

    // Lowers the volume to 80 % of what it was, then plays the clip once.
    void PlaySound(const std::string& clip);
    // The shelf value of this product in the saved shelf records; 0 when they lack it.
    int ItemPrice() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerStay(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

  private:
    void ReturnToCounterIfFallen();
    void TouchRay(GameManager& game, Vec2 screen);
    void DragSelected(Vec2 screen);
    void ScanSucceeded();
    void WrongScan();
    void DeductStock() const;
    void StartRoutePolling();
    Routine PollRoute();
    Routine FlashScanner();
    Routine HandOffNextFrame();
    void HandOff();
    Routine FlyTheRoute();
    void PhysicsOnAndIdRecorded();
    Routine SettleInBasket(Ref<GameObject> object);
    Routine BackToDragLayerNextFrame();
    Routine PlayLater(std::string clip, float seconds);
    bool IsScanner(const GameObject& other) const;
    bool IsBasket(const GameObject& other) const;
};

}  // namespace sup

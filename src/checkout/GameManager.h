#pragma once
// The checkout's central coordinator: its creation-time set-up (the platform, the counter
// camera's field of view for the screen, the product copy counter, the customer lists and the
// player's start placement) and the scanning view at the counter with its scan counters.

#include <optional>
#include <string>
#include <vector>

#include "checkout/CheckoutCustomer.h"
#include "checkout/DeviceCurrentPlatform.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/VirtualCamera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Physics.h"
#include "content/DeviceProfiles.h"
#include "save/LevelRules.h"

namespace sup {

class FirstPersonController;
class InputController;
class MovementSM;

// Flags of the game's progress through its screens.
struct MyBooleans {
    bool isGameStarted = false;  // the start panel's play button was pressed
};

// One route scanned products fly along to the basket: the 4 control points of a Bezier curve.
struct CurvePositions {
    std::vector<Ref<GameObject>> curvePositions;
};

class GameManager : public Component, public LevelRules {
public:
    static inline Ref<GameManager> instance;

    static constexpr float kFallbackCounterFov = 59;

    bool isTestBuild = false;  // levels above index 1 complete after one served customer
    bool IsTestBuild() const override { return isTestBuild; }
    bool debugLogs = false;
    DeviceCurrentPlatform deviceCurrentPlatform = DeviceCurrentPlatform::Others;
    PixelSize screenResolution;
    std::vector<ScreenResolutions> predefinedScreenResolutions;

    Ref<GameObject> player;
    Ref<FirstPersonController> firstPersonController;
    Ref<GameObject> playerStartPosition;

    Ref<VirtualCamera> playerVirtualCamera;
    Ref<VirtualCamera> counterVirtualCamera;
    Ref<VirtualCamera> laptopScreenVirtualCamera;
    Ref<VirtualCamera> missingItemsVirtualCamera;
    Ref<VirtualCamera> cutSceneVirtualCamera;
    Ref<Camera> itemsMainCamera;

    int uniqueItemId = 0;  // appended to product ids to make every copy unique
    std::vector<std::string> itemsScannedIds;
    std::vector<Ref<MovementSM>> movementSMList;

    // ---- the scanning view (bodies in GameManagerScanning.cpp)
    static constexpr int kCounterCameraScanningPriority = 100;
    static constexpr int kCounterCameraWalkingPriority = 0;
    static constexpr float kWalkingItemsFov = 60;
    static constexpr float kScanningFreezeSeconds = 1;
    static constexpr float kDragPauseSeconds = 0.5f;

    Ref<InputController> inputController;
    MyBooleans myBooleans;
    Ref<GameObject> playerPositionForScanning;
    Ref<GameObject> playerPositionAtExitFromScanningView;  // outside the counter volume
    Ref<OutlineHighlight> laptopOutline;
    Ref<ParticleSystem> counterParticles;  // marks the counter volume while the player is away
    Ref<GameObject> scanMachineCounter;
    Ref<Collider> basketCollider;
    Ref<GameObject> counterPlaceBoundry;
    std::vector<Ref<GameObject>> itemPositionsAtCounter;
    Ref<GameObject> itemsParent;
    std::vector<CurvePositions> curvePositions;
    int currentCurveIndex = 0;

    Ref<CheckoutCustomer> currentCustomerMovementFS;  // the customer at the counter
    Ref<CheckoutCustomer> currentCustomerWaitingForMissingItems;
    bool isScanningStarted = false;
    int sucessfullyScannedProductsCount = 0;
    int totalProductsScanned = 0;
    int total_itemsNeedToBeScanned = 0;
    bool isPlayerAtCounter = false;
    bool isReadyForDrag = true;
    Vec3 positionOfLastPickedItem;
    std::string lastPickedItemId;

    int PlayerIsAtShelfNumber() const { return playerIsAtShelfNumber_; }
    void SetPlayerIsAtShelfNumber(int shelfNumber) { playerIsAtShelfNumber_ = shelfNumber; }

    // Enter (true) or leave (false) the scanning view behind the counter.
    void SetCameraViewForScanning(bool cameraStatus);
    // The scanning view's exit button.
    void ExitFromScanningView();
    // Waits duration seconds, then lets the player controller walk again.
    Routine ResetPlayerMovement(float duration);
    // The scan counters of the customer at the counter back to zero.
    void ResetValues();
    void SetBasketCollider(bool enabled);
    // No product can be picked for kDragPauseSeconds.
    void StopDragForAMoment();
    // Called as each product of the customer at the counter reaches the basket: once all are
    // there the basket closes and the customer's bag stage starts, once per customer
    // (GameManagerCheckout.cpp).
    void ShouldItemsAreReadyToMoveInCart();
    // The next basket route for a product: 0, 1, ... up to the last route, then 0 twice
    // (GameManagerDrag.cpp).
    int GetCurrentCurveIndex();
    // A touch ray hit the product with this id: it is held, every other product of the customer
    // at the counter lets go; the first call wins the 0.5 s touch lock (GameManagerDrag.cpp).
    void SelectedProduct(const std::string& id, const RaycastHit& hit);
    // The items camera's field of view for a screen aspect; none below 1.3 (the camera keeps
    // its value).
    static std::optional<float> ItemsCameraFovForAspect(float aspect);

    enum class PositionType { local = 0, global = 1, none = 2 };
    // local: the first object takes the second's local position and rotation as world values;
    // otherwise the player takes the second's world position and rotation.
    void SetObjectPositionAndRotation(GameObject& overridden, const GameObject& overrider,
                                      PositionType positionType);
    void SetPlayerPosition();

    void Awake() override;
    void Start() override;

private:
    void PickCounterFieldOfView();
    void FindPlayerReferences();
    void SetJoystickPanelShown(bool shown);
    float MainCameraAspect() const;
    Routine ReadyForDragLater();

    int playerIsAtShelfNumber_ = -1;
};

}  // namespace sup

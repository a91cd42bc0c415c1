#pragma once
// The customer agent: a state machine that walks the customer's navigation agent along its
// route (`npc_Path`) and, as a shopper, takes a cart, picks its products into it and leaves for
// the checkout. The walking states live in customers/states/, one class each.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "customers/Customer.h"
#include "customers/StateMachine.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/nav/AvoidanceQuality.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/ui/Text.h"
#include "screens/CartContents.h"
#include "screens/RestockingSignal.h"

namespace sup {

class CustomersManager;
class RigControl;
class Idle;
class Moving;
class MovingToCart;
class MovingToAvoidanceTarget;
class MovingToShelves;
class MovingToWaitingState;
class MovingToPartiallyVisitedShelves;
class MovingToBeforeQueueTopPoint;
class MovingToCashier;
class MovingToOutSideSuperMarket;

// The out-of-stock bubble's size for a number of listed products, in centimetres.
struct HudDimentions {
    int width = 0;
    int height = 0;
};

class MovementSM : public StateMachine, public CartContents, public RestockingSignal {
  public:
    MovementSM();
    ~MovementSM() override;

    // Animation parameters of the customer's controller.
    static constexpr std::string_view ANIMATOR_PARAM_SIMPE_WALK = "SimpleWalk";
    static constexpr std::string_view ANIMATOR_PARAM_HANDCART_WALK = "HandCarryCartWalk";
    static constexpr std::string_view ANIMATOR_PARAM_TROLLYCART_WALK = "TrollyCartWalk";
    static constexpr std::string_view ANIMATOR_PARAM_SIMPE_IDLE = "Idle";

    static constexpr float kStoppingDistance = 0.3f;
    static constexpr float kCartLookSeconds = 5;      // a look for a free cart every 5 s
    static constexpr float kGiveUpWalkDelay = 1;      // the angry face, then the walk out
    static constexpr float kBeforeQueueTopSpeed = 0.8f;
    static constexpr float kCashierStoppingDistance = 0.1f;
    static constexpr int kProductsInCartLayer = 8;

    // ---- states, one instance each for the customer's whole life
    std::unique_ptr<Idle> idleState;
    std::unique_ptr<Moving> movingState;
    std::unique_ptr<MovingToCart> movingToCartState;
    std::unique_ptr<MovingToWaitingState> movingToWaitingState;
    std::unique_ptr<MovingToShelves> movingToShelvesState;
    std::unique_ptr<MovingToPartiallyVisitedShelves> movingToPartiallyVisitedShelves;
    std::unique_ptr<MovingToCashier> movingToCashierState;
    std::unique_ptr<MovingToOutSideSuperMarket> movingToOutSideSuperMarket;
    std::unique_ptr<MovingToAvoidanceTarget> movingToAvoidanceTarget;
    std::unique_ptr<MovingToBeforeQueueTopPoint> movingToBeforeQueueTopPoint;

    // ---- walking
    Ref<NavigationAgent> naveMeshAgent;
    Ref<Animator> customerAnimator;
    Ref<RigControl> rigControl;
    Customer customer;
    std::vector<Ref<GameObject>> npc_Path;
    int nextTargetPositionIndex = -1;
    int customerPathCurrentIndex = 0;  // counted by generation as it starts the first leg
    int NextTargetPositionIndex() const { return nextTargetPositionIndex; }
    void SetNextTargetPositionIndex(int index) { nextTargetPositionIndex = index; }
    Ref<GameObject> currentDestinationPoint;
    float stopingDistance = kStoppingDistance;
    bool isMovedToCart = false;
    bool isMovedToAvoidanceTarget = false;
    bool isMovedToShelves = false;
    bool isMovedToWaitingState = false;
    bool isMovedToPartiallyVisitedShelves = false;
    bool isMovedToBeforeQueueTop = false;
    bool isMovedToCashier = false;
    bool isMovedToOutSideSuperMarket = false;
    AvoidanceQuality AvoidanceType = AvoidanceQuality::High;
    float AvoidancePredictionTime = 2;
    int PathfindingIterationsPerFrame = 100;

    // ---- shopping
    Ref<CustomersManager> customersManager;
    std::vector<Ref<GameObject>> carts;                       // by type - 1
    std::vector<ItemPositionsInCart> itemPositionsInsideCart;  // by type - 1
    int cartPositionIndex = 0;
    std::vector<Ref<GameObject>> itemsInCart;
    int currentShelfIndex = 0;
    int totalPickedItemsCount = 0;
    bool hasItemReachedAtDestination = false;
    Vec3 p0, p1, p2, p3;
    float tParam = 0;
    Vec3 moverPosition;
    bool isCartPickedUp = false;
    bool timerIsRunning = false;
    bool cartWaitTimerIsRunning = false;
    float timeRemaining = 10;
    bool startCartTimer = false;
    float customerWaitTime = 0;
    float totalWaitTimeAtCart = 0;
    bool isCustomerWaitingForCart = false;  // ran out of cart patience; never cleared
    bool isCustomerDeniedAtCartPickUpPosition = false;
    Ref<GameObject> cartWaitTimer;
    std::vector<Ref<GameObject>> waitingCartsImage;  // by type - 1
    std::vector<Ref<GameObject>> expressionsAtCartAvailability;
    Ref<GameObject> angryExpression;
    Ref<GameObject> Expression_Unsatisfactory;

    // ---- what the out-of-stock wait and the checkout read and set
    float dragTime = 20;
    bool startCalculatingdragTime = false;
    float totalOutOfStockTime = 60;
    float blendSpeed = 6;
    int customerNearestWaitingPoint = -1;
    bool waitsWithoutWaitingPoint = false;  // none was free: it waits where it stands for one
    int partiallyVisitedShelfIndex = -1;
    std::vector<int> partiallyVisitedShelvesIndexes;
    bool customerIsVisitingPartiallyVisitedShelves = false;
    bool isPartiallyVisitedShelvesAnimationsStarted = false;
    std::vector<int> pickedItemsIndexes;
    bool outOfStockTimerIsRunning = false;
    bool isMissingItemsPanelOpened = false;  // the missing-items panel shows this customer
    bool stopLookigAtPlayer = false;
    // The bubble of missing products: one slot per product it can list, each holding its icon
    // (a small model of the product); the bubble's box takes its size from hudDimention.
    Ref<GameObject> outOfStockItemsHud;
    std::vector<Ref<GameObject>> outOfStockItemsIcon;  // each icon's parent is its slot
    std::vector<std::string> outOfStockItemsNameText;  // the name each slot lists
    std::vector<HudDimentions> hudDimention;           // entry n - 1 for n listed products
    float outOfStockIconSize = 0.08f;                  // the icon picture's side, metres
    Ref<AudioSource> audioSource;  // the customer's voice
    std::vector<std::string> waitingSoundClip_Male;
    std::vector<std::string> waitingSoundClip_Female;
    Ref<GameObject> lookAtForMissingItems;  // targets of the missing-items camera
    Ref<GameObject> followForMissingItems;
    Ref<GameObject> lookAtForWaitingZoomCamera;  // targets of the tutorial's customer zoom
    Ref<GameObject> followForWaitingZoomCamera;
    bool isAtTopOfTheQueue = false;
    bool hasCustomerGoneToCounterQueue = false;
    bool isItemsAreDroped = false;
    bool freeThisCart = false;
    bool isCustomerRefused = false;
    Ref<Text> queueIndexText;
    Ref<Text> queuePointText;

    // ---- at the counter (MovementSMQueue, MovementSMCounter, MovementSMBag)
    static constexpr float kBlendShapeEnd = 100;
    bool itemsArePlacing = false;  // products going onto the counter or into the bag
    Ref<Text> timeText;                 // in the clock bubble, "mm:ss"
    Ref<GameObject> countDownTimer;     // the clock's fill: its x scale is the time left
    Ref<GameObject> shopingBag;
    std::vector<Ref<GameObject>> shoppingBagPosition;  // entry 0: the hand the bag flies to
    std::vector<Ref<GameObject>> cartSecondPosition;   // by type - 1: a big cart moved aside
    std::vector<Vec3> cartOldPositions;                // by type - 1
    float blendOne = 0;
    bool playBlendShape = false;

    // ---- transitions: each advances the route index by 1, then changes state
    void GotoMoveToCartState();
    void GotoShelvesNow();  // also clears isMovedToAvoidanceTarget
    void GoToShelvesState();
    void GoToBeforeQueueTopPointState();
    void GoToCashierState();
    void GoToOutSideSuperMarket();

    // ---- shopping
    void CustomerManager();
    void PickUpCart();
    Routine WaitForCart();
    void EnableWaitingCartIcon(int cartNumber);
    void SetCustomerExpression(int expressionIndex);
    void PickUpItemsInCart();
    Routine PickUpItemsInCartAnimation();
    bool IsItemAvailable(int shelf_id, int item_id) const;
    int GetUniqueItemId() const;
    Routine GoByTheRout(Ref<GameObject> moveAbleObject);
    void SetExpession(int i);
    Routine MoveExpressionEmojiTowardsPlayer(Ref<GameObject> expression);

    // ---- after the first pass: missing products, the queue, the exit
    void MoveToPartiallyVisitedShelves();
    // False, with nothing appended, when every waiting point is held.
    bool AddWaitingPointIn_NPC_Path_List();
    int GetNearestWaitingPoint() const;
    bool isNearestPointAvailable(int nearestWaitngPointIndex) const;
    void AddCustomerNearestWaitingPointBackToAvailableWaitingPointsList();
    void AddNextShelfPointIn_NPC_Path_List();
    void ReachedAtWaitingPoint();
    // The restocking signal (RestockingSignal): back to the incomplete shelves.
    void GoToShelvesWhoReceiveSignals() override;
    void MoveToPartiallyVisitedShelvesAfterReceivingSignal();
    void EnableItemsOnHUD();
    Routine PickUpItemsOfPartiallyVisitedShelvesInCartAnimation();
    void CheckShelvesStatus();
    bool isAllShelvesVisitedCompletely() const;
    void CheckCustomerStatus();
    void TimerForOutOfStockItems() override;
    void LookAtPlayer();
    void StopLookingAtPlayer();
    void DeactiveTheHud();
    void EnableOutOfStockItemsHud(bool state);
    // The bubble lists every product still missing, shelf by shelf, and takes its size.
    void UpdateHudItemsDuringFirstRound();
    void DisbaleHUDImages();
    // Fills the missing-items panel with this customer's missing products and opens it.
    void UpdateItemsInMissingPanel();
    // The tutorial's view of the panel.
    void SetMissingItemsPanelCameraView();
    // valueToCheck occurs in the shelf's unpicked list below startIndex.
    static bool CheckIfItemAlreadyAddedInMissingPanel(const MovementSM& customer, int shelfNumber,
                                                      int startIndex, int valueToCheck);
    void PlayCusotmerWaitingSound();
    void StopCustomerWaitingSound();
    Routine GoToQueue();
    void GoToQueueHelper();
    void GoToQueueTopFromJustBeforeQueuePoint();
    void PlaceItemsAtCounter();
    void MoveItemsBackToCart() override;
    void ActiveInstructionAtItems();
    void CustomerRefused();
    // The queue moves up, then the tutorial's gate and screens.
    void MoveNextCusotmerToTopOfTheQueue();
    void SendNextCustomerToSuperMarketInTutorial();
    void UpdateCustomerJson();
    void UpdateItemsStock();
    void PlayShoppingBagBlendAnimaton();
    void BlendShape() override;
    void DestroyCustomer();
    // Appends the exit point to the route (the leg out walks to it).
    void AppendExitPoint();

    // The exit point of the store, or none before the manager is known.
    Ref<GameObject> CustomerGoBackPosition() const;
    // The level-completion overlay is up.
    bool IsLevelUp() const;
    void SetAnimatorBool(std::string_view parameter, bool value) const;
    // Customer types 1 to 5 walk with a cart.
    bool IsShopperType() const { return customer.customerType >= 1 && customer.customerType <= 5; }
    // Shows or hides the object when it exists.
    static void SetShown(const Ref<GameObject>& object, bool shown);
    // The player's object, or none.
    static const GameObject* Player();
    // Carrying poses asked of the rig: walking with the cart (or the bag, type 1), standing
    // with it, and free hands. Nothing without a rig.
    void RequestMovingPose(int cartType) const;
    void RequestIdlePose(int cartType) const;
    void ResetHands() const;

    // The current state by its class ("Idle", "MovingToCart", ...); empty before the first leg.
    std::string_view CurrentStateName() const;

    // ---- StateMachine
    void Timer() override;
    BaseState* GetInitialState() override;

    // ---- CheckoutCustomer, CartContents
    bool IsOutOfStockTimerRunning() const override { return outOfStockTimerIsRunning; }
    void DeactiveInstructionAtItems() override;
    int ItemsInCartCount() const override { return static_cast<int>(itemsInCart.size()); }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
    // A customer removed while it holds a waiting point (the level cleared) frees it.
    void OnDestroy() override;

  private:
    void CartWaitCountdown();
    void OutOfStockCountdown();
    void TurnBubblesTowardPlayer();
    void LayOutBubble(const HudDimentions& size, std::size_t listed);
    void AimMissingItemsCamera(int priority);
    void TurnTowardPlayer();
    void StartMissingProductsTutorial();
    // No free waiting point: the customer waits where it stands.
    void WaitWhereItStands();
    // Frees the point the customer holds; true when it was given back to the free list.
    bool LetGoOfWaitingPoint();
    // A waiting point given back goes to the first customer waiting without one.
    void HandFreedWaitingPointOn() const;
    void WalkToFreedWaitingPoint();
    // A shelf of the incomplete list was restocked while the customer waited.
    bool AnyListedShelfSignalled() const;
    bool HasPickedAnything() const { return totalPickedItemsCount > 0; }
    // Takes the unit from the working stock when takeStock, then flies the product into the cart.
    Routine PickUpOneItem(int shelfId, Ref<GameObject> animationPoint, int id, bool takeStock);
    Routine PlaceItemsAtCounterFromAir();
    void PlaceBagOnCounter();
    void PutProductsOnCounter();
    Routine DropProductsOnCounter();
    void StartCounterCountdown();
    void CounterCountdown();
    void TurnClockTowardPlayer();
    void DragHintCountdown();
    Routine MoveItemsBackToCartRoutine();
    Routine PackProductsIntoBag();
    Routine RemoveCustomer();
    Ref<GameObject> LastPlacedProduct() const;
};

}  // namespace sup

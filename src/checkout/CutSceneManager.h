#pragma once
// The short scripted sequences that show a purchase: a bought shelf drops into place, bought
// carts slide into the row, and paid stock flies from the delivery points onto the shelves with
// a progress bar. They run with their own virtual camera, moved to a viewpoint per shelf and
// raised above the others. A second camera zooms onto a waiting customer once in the tutorial.
// Bodies: CutSceneManager.cpp (shelf, cart, cameras), CutSceneStocking.cpp (stocking).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/VirtualCamera.h"
#include "save/PurchaseCutScenes.h"
#include "screens/CartItems.h"

namespace sup {

// Where one line of a stocking order lands: one slot per unit.
struct DestinationPoints {
    std::vector<Ref<GameObject>> itemPositions;
};

// Per shelf: the start point of each order line, and its slots.
struct ItemPlacingPositions {
    std::vector<Ref<GameObject>> spawnPoints;
    std::vector<DestinationPoints> destinationPoints;
};

// The path of one flying unit: at least 3 points, the first 3 rewritten on every flight.
struct ItemStack {
    std::vector<Vec3> curvePoints;
};
struct ItemStacks {
    std::vector<ItemStack> stack;  // by unit
};
struct ShelfCurve {
    std::vector<ItemStacks> itemStacks;  // by order line
};

class CutSceneManager : public Component, public PurchaseCutScenes {
  public:
    static inline Ref<CutSceneManager> Instance;

    static constexpr int kCutScenePriority = 101;
    static constexpr int kCustomerZoomPriority = 200;
    static constexpr int kCounterRestorePriority = 300;
    static constexpr int kCounterPriority = 100;
    static constexpr int kOffPriority = 0;
    static constexpr float kItemFlightSeconds = 1;
    static constexpr int kItemPathSamples = 10;
    static constexpr int kFirstHighLine = 7;  // lines from here fly higher
    static constexpr float kItemsLifeAfterClose = 1;
    static constexpr float kCounterRestoreSeconds = 0.5f;
    static constexpr float kTurnedItemsYaw = 90;
    static constexpr int kTurnedShelves[] = {8, 9};  // their goods lie across the flight

    Ref<Camera> mainCamera;  // found at start when unset
    std::uint32_t generalMask = 0xFFFFFFFFu;
    std::uint32_t cutSceneMask = 0xFFFFFFFFu;

    Ref<GameObject> cutSceneCamera;  // carries the cutscene camera; moved to each viewpoint
    Ref<VirtualCamera> cutSceneVirtualCamera;
    Ref<VirtualCamera> customerZoomVirtualCamera;
    Ref<VirtualCamera> counterVirtualCamera;

    std::vector<Ref<GameObject>> shelfViewPoints;  // by shelf
    std::vector<Ref<GameObject>> lookAtPoint;      // by shelf
    std::vector<Ref<GameObject>> cartViewPoints;   // entry 0 is used
    std::vector<Ref<GameObject>> lookAtCartPoint;  // entry 0 is used
    std::vector<Ref<GameObject>> cutsceneShelves;  // by shelf: the model that drops in
    std::vector<ItemPlacingPositions> itemPlacingPositions;  // by shelf
    std::vector<ShelfCurve> shelfCurve;                      // by shelf; sized from the slots
    std::vector<float> itemCurveDefauktHeight;  // by shelf: extra height for lines 0 to 6
    std::vector<float> itemCurveheightFactor;   // by shelf: for lines 7 and above

    std::vector<CartItems> cartItems;     // the order being stocked, by shelf
    std::vector<Ref<GameObject>> items;                 // the copies the stocking spawned

    std::vector<int> buyCartsListLocal;  // cart type indices just bought, one entry per cart
    int cartListCountlocal = 0;          // number of cart types
    bool isCutScenePlaying = false;
    bool isCameraZooming = false;
    // The missing-items camera has zoomed to the tutorial customer (customers then draw freely).
    bool isCameraZoomedForMissingItemsCustomer = false;
    int currentShelfIndex = -1;
    // The stocking's progress bar: its length in shelves and how far the lines have filled it.
    int stockingBarLength = 0;
    float stockingProgress = 0;

    // A shelf was bought (started twice, at once and 0.5 s later).
    void PlayShelfCutScene(int shelf_number) override;
    // Carts were bought; buyCartsListLocal holds them.
    void PlayCartCutScene(int cartListCount);
    // Keeps the bought list in buyCartsListLocal, then plays the cart cutscene.
    void PlayCartsBoughtCutScene(const std::vector<int>& buyCartsList, int cartListCount) override;
    // A paid order, shelf by shelf, each shelf's lines in the order they were chosen.
    void PlayItemsPlacingCutScene(const std::vector<CartItems>& order);
    // The selling-price screen closed: the view goes back and the copies go.
    void DeleteItems();
    void ChangeCameraPriority();
    void ZoomToCusotmer();
    void ResetCustomerTwoCamera();

    // The stocking's flights are still under way.
    bool IsStocking() const { return IsRoutineRunning(stocking_); }
    // The path height of an order line on a shelf.
    float LineHeight(int shelf, int line) const;

    // Every start so far, in order, for the automation state and tests.
    const std::vector<int>& shelfCutScenesStarted() const { return shelfCutScenes_; }
    const std::vector<std::vector<int>>& cartCutScenesStarted() const { return cartCutScenes_; }
    const std::vector<std::vector<CartItems>>& stockingCutScenesStarted() const {
        return stockingCutScenes_;
    }

    void Awake() override;
    void Start() override;

  private:
    Routine ShelfCutSceneSequence();
    Routine CartCutSceneSequence();
    Routine ItemsPlacingSequence();
        void ShowBoughtCart(int typeIndex);
    // One unit of an order line: spawned at the line's start and sent along its path; the
    // problem when it cannot be.
    std::string SpawnUnit(int shelf, int line, int unit, const Item& entry, float height);
    void AimCutSceneCamera(const Ref<GameObject>& viewPoint, const Ref<GameObject>& aim);
    void SetCutSceneCameraPriority(int priority) const;
    void DrawMask(std::uint32_t mask) const;
    void SizeCurvesFromSlots();

    std::vector<int> shelfCutScenes_;
    std::vector<std::vector<int>> cartCutScenes_;
    std::vector<std::vector<CartItems>> stockingCutScenes_;
    RoutineHandle stocking_;
};

}  // namespace sup

#pragma once
// Owner of the cart inventory and its save file "CartsData": carts owned per type (saved), carts
// free right now, the parked cart models and who waits for a cart. Operations taking `cartType`
// use the customer's 1-based type number; purchases pass zero-based type indices.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "save/Carts.h"
#include "save/CartsModel.h"
#include "save/SaveSlot.h"
#include "save/UsedCarts.h"

namespace sup {

class CartsManager : public Component {
  public:
    static inline Ref<CartsManager> Instance;

    static constexpr const char* kFileName = "CartsData";
    static constexpr const char* kMarkerKey = "CartsData";
    static constexpr int kMaxCartTypes = 5;
    static constexpr int kMaxCartsPerType = 5;
    static constexpr float kRedrawDelay = 1;

    std::vector<Carts> carts;             // the scene's first-run records
    std::vector<Carts> cartsList;         // live: free counts fall and rise during a level
    std::vector<Carts> orignalCopyList;   // stored: equal to the file (all owned carts free)
    std::vector<Carts> currentcartsList;  // scratch, while a purchase is applied
    std::vector<UsedCarts> usedCarts;     // per type, carts in customers' hands (not saved)
    std::vector<bool> waitingForCarts;    // per type, a customer waits at the cart point
    std::vector<CartsModel> cartsModel;   // per type, the parked models front to back

    // The shopping bag's path and slots, used at the checkout.
    std::vector<Ref<GameObject>> shoppigBagWaypoints;
    std::vector<std::string> shoppingBags;  // bag template names; the first is used
    Ref<GameObject> shoppingBagSpawnPosition;
    Ref<GameObject> shoppingBagTargetPosition;
    std::vector<Ref<GameObject>> itemsInsideShoppingBagPositions;
    Ref<GameObject> shoppingCartCenterPosition;

    void PopulateData();
    // Three independent readings of the file into the live, stored and scratch lists; false,
    // memory unchanged, when it gives none.
    bool Read(const std::string& completePath);
    bool Write(const std::string& completePath);
    static void CopyList(const std::vector<Carts>& fromList, std::vector<Carts>& toList);

    bool IsCartAvailable(int cartType) const;
    void UseCart(int cartType);
    void FreeCart(int cartType);
    // One zero-based type index per cart bought, repeats allowed.
    void BuyCarts(const std::vector<int>& buyCartsList);
    void ResetCartsAtLevelComplete();
    void ResetCartDataAtevelUp();
    void ResetUsedCarts();

    void Awake() override;

  private:
    bool CompleteFromDefaults(std::vector<Carts>& list) const;
    void SizePerTypeLists();
    // The live record of a cart type (1 to 5); logs the bad index and answers null.
    Carts* CartsOfType(int cartType);
    void ShowModel(int typeIndex, int modelIndex, bool shown) const;
    void ShowAvailableCount(int typeIndex) const;
    void ScheduleRedraw();

    SaveSlot slot_;
    std::string path;
};

}  // namespace sup

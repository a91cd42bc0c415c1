#pragma once
// The shelf, cart and stocking cutscenes' entry points: the purchase side starts them here, and
// each start is recorded with what it was given.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/PurchaseCutScenes.h"
#include "screens/CartItems.h"

namespace sup {

class CutSceneManager : public Component, public PurchaseCutScenes {
  public:
    static inline Ref<CutSceneManager> Instance;

    std::vector<int> buyCartsListLocal;  // cart type indices just bought, one entry per cart
    int cartListCountlocal = 0;          // number of cart types
    bool isCutScenePlaying = false;
    // The missing-items camera has zoomed to the tutorial customer (customers then draw freely).
    bool isCameraZoomedForMissingItemsCustomer = false;
    bool isCameraZooming = false;  // the tutorial's zoom onto a waiting customer runs
    int currentShelfIndex = -1;
    std::vector<CartItems> cartItems;  // the order being stocked, by shelf

    // A shelf was bought (started twice, at once and 0.5 s later).
    void PlayShelfCutScene(int shelf_number) override;
    // Carts were bought; buyCartsListLocal holds them.
    void PlayCartCutScene(int cartListCount);
    // Keeps the bought list in buyCartsListLocal, then plays the cart cutscene.
    void PlayCartsBoughtCutScene(const std::vector<int>& buyCartsList, int cartListCount) override;
    // A paid order, shelf by shelf: its products fly onto the shelves, then the selling prices.
    void PlayItemsPlacingCutScene(const std::vector<CartItems>& order);
    // The selling-price screen closed.
    void DeleteItems();

    // Every start so far, in order, for the automation state and tests.
    const std::vector<int>& shelfCutScenesStarted() const { return shelfCutScenes_; }
    const std::vector<std::vector<int>>& cartCutScenesStarted() const { return cartCutScenes_; }
    const std::vector<std::vector<CartItems>>& stockingCutScenesStarted() const {
        return stockingCutScenes_;
    }

    void Awake() override;

  private:
    std::vector<int> shelfCutScenes_;
    std::vector<std::vector<int>> cartCutScenes_;
    std::vector<std::vector<CartItems>> stockingCutScenes_;
};

}  // namespace sup

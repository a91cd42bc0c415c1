#pragma once
// What the save owners ask of the screens when the records they own change: the shop's cart and
// shelf cards, the marketplace quantities, the cart count labels, level completion and the
// tutorial's buttons. The screen controller implements it and takes `current` when it claims its
// own; the owners skip the screens when there is none.

#include "common/InterfaceRef.h"

namespace sup {

class InventoryScreens {
  public:
    static inline InterfaceRef<InventoryScreens> current;

    virtual ~InventoryScreens() = default;
    // A shelf was bought (updateCash) or is shown as bought at start.
    virtual void UpdateShelfCards(int shelfNumber, bool updateCash) = 0;
    // Stock changed: refresh the marketplace quantity labels.
    virtual void UpdateItemsQuantity() = 0;
    // Refresh the shop's cart cards.
    virtual void UpdateCartsUI() = 0;
    // The cart count labels of a type index (an index without a label is skipped).
    virtual void ShowTotalCarts(int typeIndex, int count) = 0;
    virtual void ShowAvailableCarts(int typeIndex, int count) = 0;
    // The served quota of a level is reached.
    virtual void LevelComplete(int levelNumber) = 0;
    // Hides the counter guide markers and paths.
    virtual void DisableTutorialCurves() = 0;
    // The tutorial is past the shop: its buttons show and scroll as usual again.
    virtual void RestoreShopAndMarketPlaceButtons() = 0;
};

}  // namespace sup

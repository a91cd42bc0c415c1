#pragma once
// One line of the marketplace's order cart: a product with its quantity, plus and minus
// buttons and its total. The quantity stops at 4 while the tutorial customers are being served
// and at 10 afterwards; every quantity change is written back into the selection.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/CartItems.h"

namespace sup {

class Cart : public Component {
  public:
    static constexpr int V = 10;  // most per line once the tutorial customers are served
    static constexpr int V1 = 4;  // most per line before that
    static constexpr int kAlertAbove = 9;
    static constexpr int kHighlightedLineOrder = 4;
    static constexpr int kHighlightedPlusOrder = 5;

    Item item;
    Ref<Text> itemNameText;
    Ref<Text> itemQuantityText;
    Ref<Text> itemPriceText;
    float itemTotalPrice = 0;
    Ref<Image> oldItemIcon;
    Ref<Button> plusButton;
    Ref<Button> minusButton;
    Ref<Canvas> plusButtonCanvas;
    Ref<Canvas> cartLineCanvas;
    Ref<GameObject> hand;  // tutorial hand on the plus button
    int itemQuantity = 0;
    int maxItemQuantity = V1;

    // Level index 0 has 2 served customers and level index 1 more than 1.
    static bool AreTutorialCustomerServed();
    void SetQuantity();
    void UpdateItem();
    void IncreaseItemQuantity(const std::string& itemId);
    void DecreaseItemQuantity(const std::string& itemId);
    void MoveToNextItem();
    void CheckAlert();
    void EnableDisable_PlusAndMinusButtons(bool state);
    void SetPlusButtonVisibility();
    // Tutorial highlight of the line: its hand shown and the line above the overlay.
    void SetOverlayForNextItemInCart();
    void ResetPreviousItemOverlay();
    // The line has run its start step and counts in the order total.
    bool started() const { return started_; }

    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace sup

/*
 * Runs one line of the shopping cart: its quantity, its total price and the highlight that guides
 * the player during the tutorial. Start sets the limit and the first quantity; the plus and minus
 * handlers then change the quantity and pass it through UpdateItem, which brings the item, the
 * labels and the UIManager into step.
 */
#include "screens/Cart.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "boot/SoundManager.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Missing counters or a level beyond the list count as no customers served.
int ServedAt(std::size_t levelIndex) {
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    if (!counters || levelIndex >= counters->levelWiseCustomersDataList.size()) return 0;
    return counters->levelWiseCustomersDataList[levelIndex].totalServedCustomers;
}

bool TutorialCompleted() {
    const GameEconomy* economy = GameEconomy::Instance.get();
    return economy && economy->gameEconomyData.isTutorialCompleted;
}

void PlayButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SelectSound::playGenericButtonSound);
}

void SetLabel(const Ref<Text>& label, const std::string& words) {
    if (label) label->text = words;
}
}  // namespace

// Both levels need at least two served customers: 2 and 2 pass, 5 and 1 do not.
bool Cart::AreTutorialCustomerServed() {
    return ServedAt(0) >= 2 && ServedAt(1) > 1;
}

void Cart::Start() {
    SetQuantity();
    // A stored quantity of 0 or less also starts as 1.
    itemQuantity = item.item_Quantity < 2 ? 1 : item.item_Quantity;
    started_ = true;
    UpdateItem();
}

void Cart::SetQuantity() {
    maxItemQuantity = AreTutorialCustomerServed() ? V : V1;
}

void Cart::UpdateItem() {
    item.item_Quantity = itemQuantity;
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->UpdateItemQuantity(item);
    SetLabel(itemQuantityText, std::to_string(itemQuantity));
    // The total must be set before the UIManager refreshes the cart price below.
    itemTotalPrice = item.item_price * static_cast<float>(itemQuantity);
    SetLabel(itemPriceText, UIManager::WholeNumber(itemTotalPrice));
    if (ui) ui->UpdateCartButtonPrice();
}

void Cart::IncreaseItemQuantity(const std::string& /*itemId*/) {
    PlayButtonSound();
    itemQuantity += 1;
    // With a limit of 10, going from 9 to 10 already moves on to the next item, and so does a
    // further press at 10, which stays at 10.
    if (itemQuantity >= maxItemQuantity) {
        itemQuantity = maxItemQuantity;
        MoveToNextItem();
    }
    UpdateItem();
    CheckAlert();
}

void Cart::DecreaseItemQuantity(const std::string& /*itemId*/) {
    PlayButtonSound();
    // Until the tutorial is completed the press only makes its sound. A missing economy counts as
    // not completed.
    if (!TutorialCompleted()) return;
    itemQuantity = std::max(itemQuantity - 1, 0);
    UpdateItem();
    CheckAlert();
}

void Cart::MoveToNextItem() {
    // Moving on by itself happens only while the tutorial customers are still being served.
    if (AreTutorialCustomerServed()) return;
    if (UIManager::instance) UIManager::instance->MoveToNextItemInCart();
}

void Cart::CheckAlert() {
    if (itemQuantity > kAlertAbove && UIManager::instance) UIManager::instance->OpenAlertAtItems();
}

void Cart::EnableDisable_PlusAndMinusButtons(bool state) {
    if (plusButton) plusButton->SetInteractable(state);
    if (minusButton) minusButton->SetInteractable(state);
}

void Cart::SetPlusButtonVisibility() {
    if (plusButton) plusButton->gameObject().SetActive(true);
    if (hand) hand->SetActive(false);
}

namespace {
void SetOrder(const Ref<Canvas>& canvas, int order) {
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}
}  // namespace

void Cart::SetOverlayForNextItemInCart() {
    if (hand) hand->SetActive(true);
    SetOrder(cartLineCanvas, kHighlightedLineOrder);
    SetOrder(plusButtonCanvas, kHighlightedPlusOrder);
}

// Undoes SetOverlayForNextItemInCart by putting both canvases back to order 1; their sorting
// override stays on.
void Cart::ResetPreviousItemOverlay() {
    if (hand) hand->SetActive(false);
    SetOrder(cartLineCanvas, 1);
    SetOrder(plusButtonCanvas, 1);
}

}  // namespace sup

// The marketplace's order cart: the lines made from the selection, their total and the Pay
// button, payment into both shelf lists and the cash, and the not-enough-cash panel.

#include <cmath>
#include <cstddef>
#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "platform/core/VirtualCamera.h"
#include "customers/CustomersManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/RectTransform.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/Cart.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

namespace {
// Turns the marketplace selection into an order and charges for it. MoveToCart builds a Cart line
// for each selected product with a quantity, UpdateCartButtonPrice sums the lines into
// cartTotalPrice, and CartPayment compares that sum with the cash before it stocks the shelves or
// opens the not-enough-cash panel. The selection outlives the lines: ClearCartData destroys the
// line objects but keeps entries whose quantity is not zero. A position in selectedCartItems also
// serves as the shelf index into the shelf lists and the item cards.
constexpr int kAlertAtItems = 6;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Report(const std::string& event) {
    if (FirebaseManager* reporter = FirebaseManager::Instance.get()) reporter->ReportEvent(event);
}

// An icon at its sprite's own size: the layouts of lines and rows size it themselves, so only
// the sprite is given.
void SetIcon(const Ref<Image>& icon, const std::string* sprite) {
    if (icon && sprite) icon->sprite = *sprite;
}
}  // namespace

void UIManager::MoveToCart(int shelf_Id) {
    Play(SelectSound::playGenericButtonSound);
    Show(tutorial.bottomBgOfMakretPlace, false);
    if (GameObject* panel = Panel(Panels::CartPanel)) panel->SetActive(true);
    cartsInstantiatedItems.clear();
    carts.clear();
    cartTotalPrice = 0;
    DeleteAllPreviousSellingPriceItems();
    tutorial.cartLineViews.clear();

    GameObject* holder = Panel(Panels::CartItemHolder);
    int lineNumber = 0;
    for (const CartItems& shelf : selectedCartItems) {
        const std::size_t k = shelf.cartItems.size();
        for (const Item& selected : shelf.cartItems) {
            if (k == 5)
                MP_Event(5, shelf_Id);
            else if (k == 1)
                MP_Event(1, shelf_Id);
            else if (k > 5)
                MP_Event(6, shelf_Id);
            // A product with quantity zero stays in the selection until ClearCartData removes it,
            // so it is skipped here or it would show as an empty line.
            if (selected.item_Quantity == 0) continue;

            GameObject* line = world().Instantiate(cartLineTemplate, {}, {}, holder);
            if (!line) continue;
            // The number goes up only for lines that were created, so skipped products leave no
            // gap in the names; a line destroyed below for lacking a Cart still uses one.
            line->SetName(IndexedName("CartItem", lineNumber++));
            Cart* cart = line->GetComponent<Cart>();
            if (!cart) {
                log::Error("UIManager: the order line template has no Cart");
                world().Destroy(*line);
                continue;
            }
            tutorial.cartLineViews.emplace_back(cart);
            carts.emplace_back(cart);
            cart->item.shelf_Id = selected.shelf_Id;
            cart->item.item_Id = selected.item_Id;
            const std::string* name = CatalogueName(selected.shelf_Id, selected.item_Id);
            cart->item.item_Name = name ? *name : std::string{};
            if (cart->itemNameText) cart->itemNameText->text = cart->item.item_Name;
            cart->item.item_price = CataloguePrice(selected.shelf_Id, selected.item_Id);
            if (cart->itemPriceText) cart->itemPriceText->text = WholeNumber(cart->item.item_price);
            cart->item.item_Quantity = selected.item_Quantity;
            if (cart->itemQuantityText)
                cart->itemQuantityText->text = std::to_string(selected.item_Quantity);
            SetIcon(cart->oldItemIcon, CatalogueIcon(selected.shelf_Id, selected.item_Id));
            line->transform().SetLocalScale({1, 1, 1});
            cartsInstantiatedItems.emplace_back(line);
        }
    }
    UpdateCartButtonPrice();
    // ServedAt(0) below 2 selects the first lesson's cart, then ServedAt(1) below 2 the second
    // one. Only when both have reached 2 does SetCartForNormalGame release the Pay button and set
    // up the plus and minus buttons.
    if (ServedAt(0) < 2) {
        SetTutorialOfCart();
        Tutorial_MarketPlace_Step_Three();
        Report("T_MarketPlace_Next");
    } else if (ServedAt(1) < 2) {
        SetTutorialOfCartForSecondTime();
        Tutorial_SetCartScreenAfterZoom();
    } else {
        SetCartForNormalGame();
    }
    ShowInterstitialAd();
}

// Counts of 2 to 4 report nothing. The shelf number in the event is one above the id: id 3 with
// count 7 gives MP_Shelf_4_5_Plus_Item_Placed.
void UIManager::MP_Event(int count, int shelf_Id) {
    const std::string shelf = "MP_Shelf_" + std::to_string(shelf_Id + 1);
    if (count == 5)
        Report(shelf + "_5_Item_Placed");
    else if (count == 1)
        Report(shelf + "_1_Item_Placed");
    else if (count > 5)
        Report(shelf + "_5_Plus_Item_Placed");
}

// Adds up the lines afresh instead of adjusting the old total, so it can be called after any
// change to them. Lines that are gone or whose started() is still false add nothing. The Pay
// button needs both a total above zero and no hold from the tutorial.
void UIManager::UpdateCartButtonPrice() {
    float total = 0;
    for (const Ref<Cart>& cart : carts)
        if (cart && cart->started()) total += cart->itemTotalPrice;
    cartTotalPrice = total;
    if (payButton) payButton->SetInteractable(total > 0 && !tutorialHoldsPay);
    if (Text* label = RichTextAt(RichTextSlot::PaymentButtonRewardAmount_AtCartScreen))
        label->text = "Pay <sprite=0> " + WholeNumber(total);
}

void UIManager::MoveFromCartToMarketPlace() {
    if (GameObject* panel = Panel(Panels::CartPanel)) panel->SetActive(false);
    CheckCartItemsCount();
    ClearCartData();
}

// Drops only the entries with quantity zero and hides their selected cards, then destroys the line
// objects. Products still ordered stay in the selection.
void UIManager::ClearCartData() {
    for (std::size_t s = 0; s < selectedCartItems.size(); ++s) {
        auto& list = selectedCartItems[s].cartItems;
        // Walks from the end because erase shifts later entries down: with quantities 2, 0, 0, 3
        // it removes index 2, then index 1, and leaves 2, 3. A plain forward walk would step over
        // the second zero.
        for (std::size_t j = list.size(); j-- > 0;) {
            if (list[j].item_Quantity != 0) continue;
            const int item = list[j].item_Id;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
            if (s < itemCard.size() && item >= 0 &&
                static_cast<std::size_t>(item) < itemCard[s].itemSelectedCard.size())
                Show(itemCard[s].itemSelectedCard[static_cast<std::size_t>(item)], false);
        }
    }
    for (auto it = cartsInstantiatedItems.rbegin(); it != cartsInstantiatedItems.rend(); ++it)
        if (*it) world().Destroy(**it);
    cartsInstantiatedItems.clear();
    carts.clear();
}

void UIManager::SetCartForNormalGame() {
    cartLineCount = static_cast<int>(carts.size());
    cartLineIndex = 0;
    // Lifting the hold does not change the Pay button by itself; the next UpdateCartButtonPrice
    // applies it.
    tutorialHoldsPay = false;
    if (nextButtonCanvas) nextButtonCanvas->overrideSorting = false;
    for (const Ref<Cart>& cart : carts) {
        if (!cart) continue;
        cart->SetPlusButtonVisibility();
        cart->EnableDisable_PlusAndMinusButtons(true);
    }
}

void UIManager::CartPayment() {
    Play(SelectSound::playGenericButtonSound);
    // Fractions are dropped before the comparison, so a total of 120.75 costs 120. The copy also
    // keeps the price for MinusTheCashValue after the cart lines are gone.
    const int total = static_cast<int>(std::trunc(cartTotalPrice));
    const int cash = PendingCash();
    ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (total <= cash && shelves) {
        for (std::size_t s = 0; s < selectedCartItems.size(); ++s) {
            for (const Item& selected : selectedCartItems[s].cartItems) {
                // Both lists get the same added quantities, so a purchase does not make them drift
                // apart; each has its own bounds check for the shelf and the product.
                for (auto* list : {&shelves->shelvesDataList, &shelves->shelvesDataListHolder}) {
                    if (s >= list->size()) continue;
                    ShelvesData& record = (*list)[s];
                    auto& quantities = record.items.availableQuantity;
                    if (selected.item_Id >= 0 &&
                        static_cast<std::size_t>(selected.item_Id) < quantities.size())
                        quantities[static_cast<std::size_t>(selected.item_Id)] +=
                            selected.item_Quantity;
                    record.isItemsAreAddedInShelf = true;
                }
                // Added once per product, so a shelf with three ordered products appears three
                // times in this list.
                signaledShelvesList.push_back(static_cast<int>(s));
            }
        }
        shelves->Write(ShelvesJsonData::kFileName);
        shelves->Read(ShelvesJsonData::kFileName, false);
        UpdateTextOfCards();
        MoveFromCartToMarketPlace();
        if (GameObject* panel = Panel(Panels::MarketPlace)) panel->SetActive(false);
        MinusTheCashValue(total);
        Show(NextButton, false);
        HideInstruction();
        // The ordered products can still be passed on here, as ClearCartData removes only entries
        // with quantity zero.
        if (CutSceneManager* cutScenes = CutSceneManager::Instance.get())
            cutScenes->PlayItemsPlacingCutScene(selectedCartItems);
        Report("MP_ItemsSelected_Paid");
        int lowStock = 0;
        // A positive sum over the shelves picks the Served event below, a sum of zero the
        // Purchased one.
        for (const LowStockCount& count : missingItem.lowStockCountOfEachShelf)
            lowStock += count.numberOfLowStockItems;
        const GameEconomyData* economy = Economy();
        const std::string level = std::to_string(economy ? economy->levelNumber + 1 : 1);
        Report("Lvl_" + level +
               (lowStock > 0 ? "_C_MissingItems_Served" : "_C_MissingItems_Purchased"));
    } else {
        // Remembered so that a video watched from the panel is reported for this screen; closing
        // the panel sets it back to None.
        NECPanelOpened = NotEnoughCashPanelOpened::FromSelectedItemsPaymentScreen;
        OpenOutOfCashPanel(total - cash);
        Report("MP_NEC_ItemsSelected");
    }
    if (TutorialCompleted() && ServedAt(1) == 1) {
        AfterCartPayment();
        ResetMarketPlaceButtons();
        if (CutSceneManager* cutScenes = CutSceneManager::Instance.get())
            cutScenes->isCameraZooming = false;
        if (GameManager* game = GameManager::instance.get())
            if (VirtualCamera* camera = game->playerVirtualCamera.get()) camera->SetPriority(11);
        Report("T_Items_added");
    } else if (!TutorialCompleted()) {
        AfterCartPayment();
        Report("T_Cart_Pay");
    }
    ShowInterstitialAd();
}

void UIManager::OpenOutOfCashPanel(int requiredAmount) {
    Play(SelectSound::NotEnoughCashPanel);
    Show(NotEnoughCashPanel, true);
    if (Text* label = RichTextAt(RichTextSlot::NotEnoughCashText))
        label->text = "You need <sprite=0> " + std::to_string(requiredAmount) +
                      " more to complete this order";
}

void UIManager::CloseNotEnoughCashPanel() {
    NECPanelOpened = NotEnoughCashPanelOpened::None;
    Show(NotEnoughCashPanel, false);
}

void UIManager::OpenAlertAtItems() {
    OpenAlertPanel(kAlertAtItems, 0, 0);
}

}  // namespace sup

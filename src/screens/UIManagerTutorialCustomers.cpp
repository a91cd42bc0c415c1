// The tutorial's second level: a customer waits for products that are out of stock, the camera
// shows it, and the player is led from the customer to the marketplace to order them and pay.

#include <cstddef>
#include <vector>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "screens/Cart.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kBubbleY = -215;
// The lesson's bubbles over the store's view hang where the others do: higher, they would cover
// the HUD's top bar with its counts and cash.
constexpr float kUnderTheTopBarY = kBubbleY;
// The lists for this lesson start at 0 while the product ids start here, so id 5 is entry 0 and id
// 9 is entry 4.
constexpr int kLessonFirstItem = 5;  // products 5 to 9 of shelf 0
constexpr int kLessonItems = 5;
constexpr float kDrinkScrollTop = 0.02f;

// Show, SetInteractable and Lift pass over an empty reference, so an object the scene leaves unset
// costs only its own effect and the rest of the step still runs.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// Sets the flag together with the order because the lesson elsewhere changes them separately; a
// canvas whose override was cleared needs both again.
void Lift(const Ref<Canvas>& canvas, int sortingOrder) {
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

// Gives null for an index outside the list, so callers may pass an offset they have not checked.
// The result points into the vector and must not be kept past a change of the list; the Ref it
// points to may itself be empty.
template <class T>
const Ref<T>* At(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
}  // namespace

void UIManager::Start_Customer_Handling_Step_Two() {
    StartRoutine(CustomerHandlingStepTwo());
}

// Paced by waits: the first bubble comes after 1 s, the prompt and the hand at 2.5 s, and a last
// look at the hand at 3 s.
Routine UIManager::CustomerHandlingStepTwo() {
    // Tested once, before the first wait; a player who reaches the counter later keeps the exit
    // button.
    if (const GameManager* game = GameManager::instance.get(); game && game->isPlayerAtCounter)
        Show(exitViewButton, false);
    co_await WaitSeconds{1};
    SetTutorialInstruction(InstructionSize::medium, "Customer is waiting for these items.",
                           kUnderTheTopBarY, 55);
    co_await WaitSeconds{1.5f};
    // The market button is shown but cannot be pressed yet, since this step asks for a tap on the
    // customer first.
    if (Button* market = tutorial.marketPlaceButton.get()) {
        market->gameObject().SetActive(true);
        market->SetInteractable(false);
    }
    if (tutorial.marketPlaceBtnCanvas) tutorial.marketPlaceBtnCanvas->overrideSorting = false;
    SetInteractable(tutorial.storeButton, false);
    if (tutorial.storeButtonCanvas) tutorial.storeButtonCanvas->sortingOrder = 0;
    Show(tutorial.overlay, false);
    Show(tutorial.marketPlaceHand, false);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    SetTutorialInstruction(InstructionSize::small, "Tap to interact with customer.",
                           kUnderTheTopBarY, 55);
    Show(gamePlay.handIntractionButton, true);
    // Shows the hand again if something else switched it off during this half second; otherwise
    // the prompt would stand without it.
    co_await WaitSeconds{0.5f};
    if (gamePlay.handIntractionButton && !gamePlay.handIntractionButton->activeSelf())
        Show(gamePlay.handIntractionButton, true);
}

// Locks the whole marketplace and then opens a single card, the first of the second group.
// CheckDrinkItemsHandsForCustomerTwo moves on from there, one card at a time.
void UIManager::AfterClickedAtMaketPlaceButtonForSecondCustomer() {
    SetTutorialInstruction(InstructionSize::ultraSmall, "Tap to select items.", kBubbleY, 50);
    if (tutorial.marketPlaceBtnCanvas) tutorial.marketPlaceBtnCanvas->sortingOrder = 0;
    Show(tutorial.marketPlaceHand, false);
    Show(tutorial.bottomBgOfMakretPlace, false);
    if (ScrollView* scroll = tutorial.drinkScrollRect.get())
        scroll->SetVerticalNormalizedPosition(deviceNumber == 3 || deviceNumber == 4 ? 0.0f
                                                                                     : kDrinkScrollTop);
    for (const Ref<Button>& card : tutorial.marketPlace_All_DrinkShelf_Buttons) SetInteractable(card, false);
    for (const Ref<Canvas>& canvas : tutorial.marketPlace_FirstFour_Buttons_Canvas)
        if (canvas) {
            canvas->sortingOrder = 1;
            canvas->overrideSorting = false;
        }
    // These canvases get the override but keep the order they had; only the first one is raised to
    // kLiftedOrder further down.
    for (const Ref<Canvas>& canvas : tutorial.marketPlace_SecondFour_Buttons_Canvas)
        if (canvas) canvas->overrideSorting = true;
    for (const Ref<Button>& card : tutorial.marketPlace_SecondFour_Buttons) SetInteractable(card, false);
    for (const Ref<Button>& tab : tutorial.marketPlace_All_TopScrollView_Buttons) SetInteractable(tab, false);
    // Has to follow the loops that switch the cards off, or the one card the player needs would be
    // locked with the others.
    if (const auto* card = At(tutorial.marketPlace_SecondFour_Buttons, 0)) SetInteractable(*card, true);
    if (const auto* canvas = At(tutorial.marketPlace_SecondFour_Buttons_Canvas, 0))
        Lift(*canvas, kLiftedOrder);
    if (const auto* hand = At(tutorial.marketPlace_cards_handsForCustomerTwo, 0)) Show(*hand, true);
    // The list was scrolled into place above and is now held there, so the player cannot drag the
    // highlighted card away.
    if (tutorial.drinkScrollRect) tutorial.drinkScrollRect->SetEnabled(false);
    Show(tutorial.overlay, true);
}

// Closes the step of one product and opens the next. The state applies to the given product's hand
// and card only; the following card is switched on whatever the state is.
void UIManager::CheckDrinkItemsHandsForCustomerTwo(int item_Id, bool state) {
    // Item 5 gives k = 0 and opens entry 1; item 8 gives k = 3 and opens entry 4; item 9 gives k =
    // 4 and goes to the cart.
    const int k = item_Id - kLessonFirstItem;
    if (const auto* hand = At(tutorial.marketPlace_cards_handsForCustomerTwo, k)) Show(*hand, state);
    if (const auto* card = At(tutorial.marketPlace_SecondFour_Buttons, k)) SetInteractable(*card, state);
    if (k >= kLessonItems - 1) {
        Start_Tutorial_CartScreen_StepOne();
        return;
    }
    if (const auto* hand = At(tutorial.marketPlace_cards_handsForCustomerTwo, k + 1)) Show(*hand, true);
    if (const auto* card = At(tutorial.marketPlace_SecondFour_Buttons, k + 1))
        SetInteractable(*card, true);
    if (const auto* canvas = At(tutorial.marketPlace_SecondFour_Buttons_Canvas, k + 1))
        Lift(*canvas, kLiftedOrder);
}

// Starts the cart lesson afresh: the line index returns to 0, the hold on paying is lifted, and
// the plus and minus buttons of each cart line are turned off.
void UIManager::SetTutorialOfCartForSecondTime() {
    cartLineCount = static_cast<int>(carts.size());
    cartLineIndex = 0;
    tutorialHoldsPay = false;
    for (const Ref<Cart>& cart : carts) {
        if (!cart) continue;
        cart->SetPlusButtonVisibility();
        cart->EnableDisable_PlusAndMinusButtons(false);
    }
}

// Hands control back for paying: the pay button is enabled and raised, and the marketplace panel
// is closed. The buttons in cartScreen_Hide_Buttons become usable here; they are not hidden.
void UIManager::Tutorial_SetCartScreenAfterZoom() {
    Show(tutorial.overlay, false);
    Show(tutorial.paymentButtonHand, true);
    if (payButton) payButton->SetInteractable(true);
    Lift(tutorial.paymentButtonCanvas, kLiftedOrder);
    if (GameObject* market = Panel(Panels::MarketPlace)) market->SetActive(false);
    for (const Ref<Button>& button : tutorial.cartScreen_Hide_Buttons) SetInteractable(button, true);
    SetTutorialInstruction(InstructionSize::small, "Click at the Pay button.", -100, 56);
}

// Clears only the override and leaves sortingOrder as it was, so a card lifted during the lesson
// still carries kLiftedOrder if its override is set again.
void UIManager::ResetMarketPlaceButtons() {
    for (const Ref<Canvas>& canvas : tutorial.marketPlace_SecondFour_Buttons_Canvas)
        if (canvas) canvas->overrideSorting = false;
}

}  // namespace sup

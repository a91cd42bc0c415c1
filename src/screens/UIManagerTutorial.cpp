// The tutorial on the first level: each step leaves only its own buttons usable, lifts them above
// the dimming overlay, points a hand at the one to press and says what to do; the stored marker
// lets a restart resume at the last step reached. Also the first served customer's panel.

#include <cstddef>
#include <string>
#include <vector>

#include "common/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "save/GameEconomy.h"
#include "screens/Cart.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Leads a new player through buying a shelf, ordering products and buying a cart, one permitted
// press at a time. CheckTutorial reads tutorialCompletionState and enters the matching step; from
// there each press calls the next method, which takes back the previous hint and sets up its own.
// The marker is saved as 2 when the shelf is taken, rises by one on the tap after stocking, and
// becomes 4 after the cart cutscene. Because steps can be entered directly after a restart,
// several of them set buttons that an earlier step would already have set. ResetAllButtons undoes
// the locks and lifts once the tutorial is complete.
constexpr float kBubbleY = -215;
constexpr int kBottomOrder = 0;
constexpr int kButtonOrder = 1;
constexpr float kShelfBubbleYTall = -1600;  // devices 3 and 4
constexpr float kShelfBubbleY = 1050;
constexpr int kTutorialItems = 5;  // products 0 to 4, then 5 to 9, of shelf 0

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// Null entries in a list are skipped by the single-button overload.
void SetInteractable(const std::vector<Ref<Button>>& buttons, bool on) {
    for (const Ref<Button>& button : buttons) SetInteractable(button, on);
}

void Scrollable(const Ref<ScrollView>& scroll, bool on) {
    if (scroll) scroll->SetEnabled(on);
}

// Clears only the override; the sorting number stays in the canvas and counts again if the
// override is set without a new one.
void Drop(const Ref<Canvas>& canvas) {
    if (canvas) canvas->overrideSorting = false;
}

// Sets both the override and the number, so it works whatever state the canvas was left in.
void Lift(const Ref<Canvas>& canvas, int sortingOrder) {
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

// Leaves the override as it finds it. A lifted canvas therefore stays lifted with a new number,
// unlike after Drop.
void Order(const Ref<Canvas>& canvas, int sortingOrder) {
    if (canvas) canvas->sortingOrder = sortingOrder;
}

// A hand that points at more than one card moves to the one of the step.
void PointAt(const Ref<GameObject>& hand, GameObject* target) {
    if (!hand || !target || hand->parent() == target) return;
    hand->SetParent(target, false);
}

void Report(const std::string& event) {
    if (Analytics* analytics = Analytics::current.get()) analytics->ReportEvent(event);
}

template <class T>
const Ref<T>* At(const std::vector<Ref<T>>& list, int index) {
    // An index outside the list gives null, so callers can ask for a card that the scene does not
    // have. The entry found may itself be an empty reference, which the helpers above accept.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void SaveEconomy() {
    // Pointers taken from Economy() before this call must not be used after it, because the save
    // replaces the record.
    if (GameEconomy* economy = GameEconomy::Instance.get()) economy->UpdateJsonFile();
}
}  // namespace

// ---------------------------------------------------------------- start of play

void UIManager::CheckTutorial() {
    Tell(HudCall::TutorialCheck);
    const GameEconomyData* economy = Economy();
    if (!economy) return;
    // A completed tutorial only needs its locks removed. While ServedAt(1) is at most 1, the
    // waiting hint is still shown as well.
    if (economy->isTutorialCompleted) {
        ResetAllButtons();
        if (ServedAt(1) <= 1) {
            SetInteractable(tutorial.storeButton, true);
            SetInteractable(tutorial.pauseButton, true);
            SetInteractable(tutorial.marketPlaceButton, true);
            ShowWaitForCustomerInstruction();
        }
        return;
    }
    // The marker names the step to resume: 1 the shop button, 2 the marketplace, 3 the cart
    // purchase, 4 the wait for a customer. A marker of 0 or less starts no step.
    switch (economy->tutorialCompletionState) {
        case 1: StartTutorial_StepOne(); return;
        case 2: StartTutorial_MarketPlace_Step_One(); return;
        case 3: Start_Tutorial_Cart_Step_One(); return;
        case 4: Start_Customer_Handling_Step_One(); return;
        default: break;
    }
    // Past the last guided step the player only waits, with the marketplace, shop and pause
    // buttons locked.
    if (economy->tutorialCompletionState > 4) {
        ShowWaitForCustomerInstruction();
        SetInteractable(tutorial.marketPlaceButton, false);
        SetInteractable(tutorial.storeButton, false);
        SetInteractable(tutorial.pauseButton, false);
    }
}

// ---------------------------------------------------------------- the first shelf (A1 to A5)

void UIManager::StartTutorial_StepOne() {
    SetInteractable(tutorial.shelf_StepOne_Hide_Buttons, false);
    // Walking is switched off, both touch pad and joystick, so the player stays with the buttons;
    // GotoTheParticles gives it back.
    TouchPadOnAndOff(false);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    SetInteractable(tutorial.pauseButton, false);
    SetInteractable(tutorial.marketPlaceButton, false);
    Show(tutorial.storeButton_Hand, true);
    Lift(tutorial.storeButtonCanvas, kLiftedOrder);
    Show(tutorial.overlay, true);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Click on the shop button.", kBubbleY, 46);
    if (Analytics* analytics = Analytics::current.get())
        analytics->ReportEvent("T_Started");
    else
        log::Error("FirebaseManager instance is null");
}

void UIManager::StartTutorial_StepTwo() {
    // The first step's buttons are released before this step locks its own further down, so a
    // button in both lists ends locked.
    SetInteractable(tutorial.shelf_StepOne_Hide_Buttons, true);
    // Scrolled to the top before scrolling is switched off; otherwise the first card could be
    // fixed out of view.
    if (ScrollView* scroll = tutorial.shelfScrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
    Scrollable(tutorial.shelfScrollRect, false);
    Order(tutorial.storeButtonCanvas, kBottomOrder);
    Show(tutorial.storeButton_Hand, false);
    Show(tutorial.overlay, true);
    Lift(tutorial.firstShelfCardCanvas, kLiftedOrder);
    // The cart step moves this same hand to the first cart's button, so its parent is set here
    // rather than taken for granted.
    if (tutorial.drinkShelfButton) PointAt(tutorial.shelfButtonHand, &tutorial.drinkShelfButton->gameObject());
    Show(tutorial.shelfButtonHand, true);
    SelectPanelAtShop(static_cast<int>(ShopPanel::Shelves));
    SetInteractable(tutorial.shelf_StepTwo_Hide_Buttons, false);
    SetTutorialInstruction(InstructionSize::medium, "Click on the buy button to buy a shelf.",
                           kBubbleY, 53);
    Report("T_Shop_Opened");
}

void UIManager::AfterClickedAtShelf() {
    // The card just pressed is locked, leaving the get button as the next press.
    SetInteractable(tutorial.drinkShelfButton, false);
    Show(tutorial.shelfButtonHand, false);
    Show(tutorial.overlay, true);
    Lift(tutorial.shelfGetButtonCanvas, kLiftedOrder);
    Show(tutorial.shelfGetButtonHand, true);
    SetTutorialInstruction(InstructionSize::small, "Click to get a new shelf.", kBubbleY, 60);
}

void UIManager::AfterClickedAtGetShelf() {
    if (GameEconomyData* economy = Economy()) {
        // Saved at the press, before the shelf is seen to arrive, so a restart from here goes on
        // to the marketplace and does not ask for the shelf again.
        economy->tutorialCompletionState = 2;
        SaveEconomy();
    }
    Show(tutorial.overlay, false);
    SetInteractable(tutorial.marketPlaceButton, false);
    SetInteractable(tutorial.storeButton, false);
    SetInteractable(tutorial.pauseButton, false);
    // Devices 3 and 4 place the bubble at -1600 and the others at 1050.
    const float y = deviceNumber == 3 || deviceNumber == 4 ? kShelfBubbleYTall : kShelfBubbleY;
    SetTutorialInstruction(InstructionSize::medium, "Adding a new shelf in the super market.", y,
                           47);
    Report("T_Shelf_Get");
}

void UIManager::StartTutorial_MarketPlace_Step_One() {
    // Also reached straight from CheckTutorial when the marker is 2. Releasing the shop step's
    // buttons and scrolling is then harmless, since nothing was locked.
    SetInteractable(tutorial.shelf_StepTwo_Hide_Buttons, true);
    Scrollable(tutorial.shelfScrollRect, true);
    Show(tutorial.shelfButtonHand, false);
    SetInteractable(tutorial.marketPlaceButton, true);
    Show(tutorial.marketPlaceHand, true);
    SetInteractable(tutorial.pauseButton, false);
    SetInteractable(tutorial.storeButton, false);
    // Of the three main buttons only the marketplace is left usable, and its canvas goes above the
    // overlay to match.
    Lift(tutorial.marketPlaceBtnCanvas, kLiftedOrder);
    Show(tutorial.overlay, true);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    TouchPadOnAndOff(false);
    SetTutorialInstruction(InstructionSize::small, "Click on market place button.", kBubbleY, 53);
}

// ---------------------------------------------------------------- the first order (A6 to A13)

void UIManager::StartTutorial_MarketPlace_Step_Two() {
    Show(tutorial.marketPlaceHand, false);
    Show(tutorial.overlay, false);
    // The lifted shop and marketplace buttons go back to 0 so that they do not stand above the
    // marketplace cards.
    Order(tutorial.storeButtonCanvas, kBottomOrder);
    Order(tutorial.marketPlaceBtnCanvas, kBottomOrder);
    SetInteractable(tutorial.marketPlace_StepOne_Hide_Buttons, false);
    // Starts at 1 because card 0 is the first to be tapped. Cards 1 to 4 are locked at order 1,
    // and card 0 is then enabled and lifted on its own.
    for (int i = 1; i < kTutorialItems; ++i) {
        if (const auto* card = At(tutorial.marketPlace_FirstFour_Buttons, i)) SetInteractable(*card, false);
        if (const auto* canvas = At(tutorial.marketPlace_FirstFour_Buttons_Canvas, i))
            Order(*canvas, kButtonOrder);
    }
    if (const auto* hand = At(tutorial.marketPlace_cards_hands, 0)) Show(*hand, true);
    if (const auto* card = At(tutorial.marketPlace_FirstFour_Buttons, 0)) SetInteractable(*card, true);
    if (const auto* canvas = At(tutorial.marketPlace_FirstFour_Buttons_Canvas, 0))
        Order(*canvas, kLiftedOrder);
    Show(tutorial.overlay, true);
    // Both lists are held still so the cards cannot slide away from the hands pointing at them.
    Scrollable(tutorial.marketPlaceScrollRect, false);
    Scrollable(tutorial.drinkScrollRect, false);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Tap to select the item.", kBubbleY, 50);
}

void UIManager::CheckDrinkItemsHands(int item_Id, bool state) {
    // The state applies to the tapped card only. With item 0 and false, hand 0 goes and card 0
    // locks, then card 1 gets its hand, becomes usable and is lifted.
    if (const auto* hand = At(tutorial.marketPlace_cards_hands, item_Id)) Show(*hand, state);
    if (const auto* card = At(tutorial.marketPlace_FirstFour_Buttons, item_Id))
        SetInteractable(*card, state);
    // Item 4 is the last of the five, so the hint moves to the next button. The test comes after
    // the tapped card is settled, so the last hand is cleared too.
    if (item_Id >= kTutorialItems - 1) {
        Start_Tutorial_CartScreen_StepOne();
        return;
    }
    const int next = item_Id + 1;
    if (const auto* hand = At(tutorial.marketPlace_cards_hands, next)) Show(*hand, true);
    if (const auto* card = At(tutorial.marketPlace_FirstFour_Buttons, next)) SetInteractable(*card, true);
    if (const auto* canvas = At(tutorial.marketPlace_FirstFour_Buttons_Canvas, next))
        Order(*canvas, kLiftedOrder);
}

void UIManager::Start_Tutorial_CartScreen_StepOne() {
    Show(tutorial.shelfGetButtonHand, true);
    Show(tutorial.marketPlaceNextButtonHand, true);
    Show(tutorial.overlay, true);
    SetTutorialInstruction(InstructionSize::medium, "Click on next button to add items in cart.",
                           kBubbleY, 50);
}

void UIManager::SetTutorialOfCart() {
    cartLineCount = static_cast<int>(carts.size());
    cartLineIndex = 0;
    if (!carts.empty() && carts[0]) carts[0]->SetOverlayForNextItemInCart();
}

void UIManager::Tutorial_MarketPlace_Step_Three() {
    Show(tutorial.overlay, true);
    Show(tutorial.marketPlaceNextButtonHand, true);
    Show(tutorial.paymentButtonHand, false);
    // The flag and the pay button's state change as a pair: held here, released together in
    // ActivePaymentButtonNow.
    tutorialHoldsPay = true;
    if (payButton) payButton->SetInteractable(false);
    if (GameObject* market = Panel(Panels::MarketPlace)) market->SetActive(false);
    SetInteractable(tutorial.cartScreen_Hide_Buttons, false);
    SetTutorialInstruction(InstructionSize::medium, "Increase order quantity of each item.", -50,
                           55);
}

// Each order line is raised to its most in turn; the Pay hint follows the last.
void UIManager::MoveToNextItemInCart() {
    // Gives null for an index outside the list or for an empty entry, so a line that has gone is
    // passed over.
    auto line = [this](int index) -> Cart* {
        if (index < 0 || static_cast<std::size_t>(index) >= carts.size()) return nullptr;
        return carts[static_cast<std::size_t>(index)].get();
    };
    // The overlay of the current line is cleared before the index moves on, while the index still
    // names that line.
    if (Cart* current = line(cartLineIndex)) current->ResetPreviousItemOverlay();
    // With no line or a single one there is nothing to move to, so payment opens at once.
    if (cartLineCount < 2) {
        ActivePaymentButtonNow();
        return;
    }
    // With three lines the index goes 1, 2, 3; the first two calls move the overlay on, and the
    // third finds 3 is not below 3 and opens payment.
    cartLineIndex += 1;
    if (cartLineIndex < cartLineCount) {
        if (Cart* next = line(cartLineIndex)) next->SetOverlayForNextItemInCart();
        return;
    }
    ActivePaymentButtonNow();
}

void UIManager::ActivePaymentButtonNow() {
    Show(tutorial.paymentButtonHand, true);
    tutorialHoldsPay = false;
    if (payButton) payButton->SetInteractable(true);
    Lift(tutorial.paymentButtonCanvas, kLiftedOrder);
    SetTutorialInstruction(InstructionSize::small, "Click on the Pay button.", -100, 56);
}

void UIManager::AfterCartPayment() {
    // The order is paid, so the marketplace stays shut until a later step enables it again.
    SetInteractable(tutorial.marketPlaceButton, false);
    Show(tutorial.overlay, false);
    HideTutorialInstruction();
}

void UIManager::AfterTapToContinueClicked() {
    GameEconomyData* economy = Economy();
    if (!economy) return;
    // A marker of 2 becomes 3 and starts the cart steps. A marker of 4 becomes 5, which starts
    // nothing here but puts a restart on the waiting branch of CheckTutorial.
    const int marker = economy->tutorialCompletionState + 1;
    economy->tutorialCompletionState = marker;
    SaveEconomy();  // the record is a new object after the save
    if (marker == 3) Start_Tutorial_Cart_Step_One();
}

// ---------------------------------------------------------------- the first cart (A13 to A17)

void UIManager::Start_Tutorial_Cart_Step_One() {
    Show(tutorial.overlay, true);
    // The button's object is switched on as well as made usable, since a hidden button could not
    // be pressed.
    ShowButton(tutorial.storeButton, true);
    Lift(tutorial.storeButtonCanvas, kLiftedOrder);
    Show(tutorial.storeButton_Hand, true);
    SetInteractable(tutorial.marketPlaceButton, false);
    SetInteractable(tutorial.storeButton, true);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Click on the shop button.", kBubbleY, 50);
}

void UIManager::Start_Tutorial_Cart_Step_Two() {
    // The cart panel is chosen first, and its other buttons are then locked around the first card.
    SelectPanelAtShop(static_cast<int>(ShopPanel::Carts));
    SetInteractable(tutorial.cartPanel_Hide_Buttons, false);
    Order(tutorial.storeButtonCanvas, kBottomOrder);
    Lift(tutorial.firstCartCardCanvas, kLiftedOrder);
    Scrollable(tutorial.cartPanelScrollRect, false);
    Show(tutorial.storeButton_Hand, false);
    // This hand appears only while ServedAt(0) is 0, and the same test is used after the cart is
    // tapped.
    Show(tutorial.getCartButtonHand, ServedAt(0) == 0);
    Show(tutorial.overlay, true);
    // Takes the hand that pointed at the drink shelf in the shop step and puts it on the first
    // cart.
    if (tutorial.cartOneButton) PointAt(tutorial.shelfButtonHand, &tutorial.cartOneButton->gameObject());
    Show(tutorial.shelfButtonHand, true);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Tap to select the cart.", kBubbleY, 50);
    Report("T_Cart_Screen_Opened");
}

void UIManager::AfterFirstCartButtonClicked() {
    SetInteractable(tutorial.cartBackButton, false);
    Show(tutorial.shelfButtonHand, false);
    Lift(tutorial.cartGetButtonCanvas, kLiftedOrder);
    Show(tutorial.getCartButtonHand, ServedAt(0) == 0);
    Show(tutorial.cartGetButtonHand, false);
    // Undoes the lift made just above when an alert is open, so the get button does not stand over
    // the alert.
    if (AlertPanel && AlertPanel->activeSelf()) Order(tutorial.cartGetButtonCanvas, kBottomOrder);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Tap to get the cart.", kBubbleY, 50);
}

void UIManager::AfterGetCartClicked() {
    Show(tutorial.overlay, false);
    Show(tutorial.getCartButtonHand, false);
    // The shop is locked while the cart is being added; GotoTheParticles makes it usable again.
    SetInteractable(tutorial.storeButton, false);
    SetTutorialInstruction(InstructionSize::small, "A new cart is adding.", kBubbleY, 60);
    Report("T_Cart1_Get");
}

void UIManager::AfterCartCutScenePlayed() {
    if (GameEconomyData* economy = Economy()) {
        // The marker moves only after the cutscene, unlike the shelf's, which is saved at the
        // press. AfterGetCartClicked leaves it alone.
        economy->tutorialCompletionState = 4;
        SaveEconomy();
    }
    GotoTheParticles();
}

void UIManager::GotoTheParticles() {
    // Gives back the joystick and touch pad taken away by the first shop and marketplace steps,
    // now that the player has to serve.
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
    TouchPadOnAndOff(true);
    ShowButton(tutorial.marketPlaceButton, true);
    SetInteractable(tutorial.marketPlaceButton, true);
    Lift(tutorial.storeButtonCanvas, kButtonOrder);
    SetInteractable(tutorial.storeButton, true);
    SetTutorialInstruction(InstructionSize::ultraSmall, "Wait for customer.", kBubbleY, 50);
}

// The entry for a restart at marker 4. It allows the same shop and marketplace buttons as
// GotoTheParticles, but leaves the joystick and touch pad as they are and keeps pause locked.
void UIManager::Start_Customer_Handling_Step_One() {
    SetTutorialInstruction(InstructionSize::ultraSmall, "Wait for customer.", kBubbleY, 50);
    SetInteractable(tutorial.storeButton, true);
    SetInteractable(tutorial.marketPlaceButton, true);
    SetInteractable(tutorial.pauseButton, false);
    Order(tutorial.storeButtonCanvas, kButtonOrder);
    Order(tutorial.marketPlaceBtnCanvas, kButtonOrder);
}

// ---------------------------------------------------------------- shared operations

void UIManager::SetShopAndMarketPlaceButtonCanvas(int sortingOrder) {
    // Above 1 the canvases are left alone, whatever order is asked for.
    if (ServedAt(1) > 1) return;
    const GameEconomyData* economy = Economy();
    // Marker 2 overrides the argument: asking for 0 then gives 1 to the shop and 4 to the
    // marketplace, which is the button to press next. At other markers both get 0.
    const bool shelfJustBought = economy && economy->tutorialCompletionState == 2;
    Lift(tutorial.storeButtonCanvas, shelfJustBought ? 1 : sortingOrder);
    Lift(tutorial.marketPlaceBtnCanvas, shelfJustBought ? 4 : sortingOrder);
}

void UIManager::SetGamePlayButtons(int /*ignored*/) {
    Drop(tutorial.firstCartCardCanvas);
}

void UIManager::ResetShop() {
    SetInteractable(tutorial.cartPanel_Hide_Buttons, true);
    Order(tutorial.firstCartCardCanvas, kButtonOrder);
    Drop(tutorial.firstCartCardCanvas);
    // The three canvases from here on keep their override and only fall to order 0. The first cart
    // card above loses its override as well.
    Order(tutorial.marketPlaceBtnCanvas, kBottomOrder);
    Order(tutorial.storeButtonCanvas, kBottomOrder);
    Order(tutorial.tutorialInstructionPanelCanvas, kBottomOrder);
}

void UIManager::ResetAllButtons() {
    Tell(HudCall::ButtonsReset);
    auto buttonsBack = [this] {
        SetInteractable(tutorial.storeButton, true);
        SetInteractable(tutorial.marketPlaceButton, true);
        Drop(tutorial.storeButtonCanvas);
        Drop(tutorial.marketPlaceBtnCanvas);
        if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
    };
    buttonsBack();
    const GameEconomyData* economy = Economy();
    // Without a record the level counts as 0, which skips the part for later levels below.
    const int level = economy ? economy->levelNumber : 0;
    if (level > 0 && ServedAt(1) > 2) {
        buttonsBack();
        Scrollable(tutorial.marketPlaceScrollRect, true);
    }
    SetInteractable(tutorial.pauseButton, true);
    Scrollable(tutorial.shelfScrollRect, true);
    if (ScrollView* scroll = tutorial.shelfScrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
    Scrollable(tutorial.drinkScrollRect, true);
    if (ScrollView* scroll = tutorial.drinkScrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
    Show(tutorial.overlay, false);
    Show(shelfGetButton, false);
    // Each list was locked by some step; all are released together because it is not known which
    // step ran last.
    for (const auto* list :
         {&tutorial.marketPlace_All_DrinkShelf_Buttons, &tutorial.marketPlace_All_TopScrollView_Buttons,
          &tutorial.shelf_StepTwo_Hide_Buttons, &tutorial.cartScreen_Hide_Buttons,
          &tutorial.cartPanel_Hide_Buttons, &tutorial.marketPlace_StepOne_Hide_Buttons})
        SetInteractable(*list, true);
    // The marketplace's own objects are reset while its panel is shown; it ends hidden.
    if (GameObject* market = Panel(Panels::MarketPlace)) market->SetActive(true);
    // From here to the closing of the panel, the next button, its hand and backdrop, the card
    // canvases and the pay hand are put back to their resting state.
    Drop(nextButtonCanvas);
    if (tutorial.bottomBgOfMakretPlace)
        if (Canvas* backdrop = tutorial.bottomBgOfMakretPlace->GetComponent<Canvas>())
            backdrop->overrideSorting = false;
    Show(NextButton, false);
    Show(tutorial.marketPlaceNextButtonHand, false);
    Show(tutorial.bottomBgOfMakretPlace, false);
    for (const auto* list : {&tutorial.marketPlace_FirstFour_Buttons_Canvas,
                             &tutorial.marketPlace_SecondFour_Buttons_Canvas})
        for (const Ref<Canvas>& canvas : *list) Drop(canvas);
    Show(tutorial.paymentButtonHand, false);
    if (GameObject* market = Panel(Panels::MarketPlace)) market->SetActive(false);
    if (level > 11) {
        Drop(tutorial.storeButtonCanvas);
        Drop(tutorial.marketPlaceBtnCanvas);
    }
}

void UIManager::SetMarketPlaceAndStoreButton() {
    // This also closes the marketplace panel and scrolls the shelf and drink lists to the top, so
    // calling it while the player is shopping ends that view.
    ResetAllButtons();
    SetInteractable(tutorial.storeButton, true);
    SetInteractable(tutorial.marketPlaceButton, true);
    Drop(tutorial.storeButtonCanvas);
    Drop(tutorial.marketPlaceBtnCanvas);
}

// ---------------------------------------------------------------- the first served customer

void UIManager::ShowTutorialCompleteScreen() {
    Tell(HudCall::TutorialCompleteScreen);
    Play(SelectSound::AlertSound);
    if (GameObject* panel = Panel(Panels::tutorialCompletePanel)) panel->SetActive(true);
    HideTutorialInstruction();
    Drop(tutorial.marketPlaceBtnCanvas);
    // While ServedAt(1) is at most 1 this sets the override again, at order 0 unless the marker is
    // 2. Above that it returns early and the drop just made stands.
    SetShopAndMarketPlaceButtonCanvas(0);
    Report("T_Complete_Screen_Opened");
    // Only requests the stop; the game keeps running during the delay, so the panel can come in.
    SetTimeScaleAferDelay(true);
}

// The panel stops the game after it has come in, and the game runs again a moment after the
// button, both on real time since the game's own clock is stopped.
void UIManager::SetTimeScaleAferDelay(bool state) {
    const Ref<UIManager> self(this);
    // The lambda captures nothing and takes its values as parameters. A coroutine keeps its
    // parameters across the wait, while captures would sit in a temporary that is gone when this
    // statement ends.
    StartRoutine([](Ref<UIManager> ui, bool stop) -> Routine {
        co_await WaitRealSeconds{kTimeScaleDelaySeconds};
        // Checked after the wait, because the controller may have been destroyed during it.
        if (ui) ui->world().SetTimeScale(stop ? 0.0f : 1.0f);
    }(self, state));
}

void UIManager::TapToConitnueAfterShowingTutorialCompleteScreen() {
    SetTimeScaleAferDelay(false);
    Play(SelectSound::playGenericButtonSound);
    // Must come before the call below, which returns without changing the text while this panel is
    // still active.
    if (GameObject* panel = Panel(Panels::tutorialCompletePanel)) panel->SetActive(false);
    WaitForCustomerAfterFirstCustomerIsServed();
    SetShopAndMarketPlaceButtonCanvas(1);
    // Sent only while the tutorial is still unfinished.
    if (!TutorialCompleted()) Report("T_ItemAdded_Continue");
}

void UIManager::WaitForCustomerAfterFirstCustomerIsServed() {
    // The hint would be pointless behind the completion panel, so nothing changes until that panel
    // is closed.
    if (const GameObject* panel = Panel(Panels::tutorialCompletePanel); panel && panel->activeSelf())
        return;
    SetTutorialInstruction(InstructionSize::medium, "Wait for customer to pick items.", kBubbleY,
                           55);
    // A text change still pending could otherwise replace the words set just above.
    CancelCall("ChangeTextOfInstruction");
    Show(tutorial.tutorialInstructionPanel, true);
}

}  // namespace sup

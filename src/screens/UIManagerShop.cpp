// The shop's frame and its carts tab: opening and closing, the tabs, cart cards by level and
// sold-out state, choosing several types and buying them together.

#include <algorithm>
#include <cstddef>
#include <string>

#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "platform/core/GameObject.h"
#include "save/CartsManager.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Runs the shop panel and its carts tab, from opening through choosing to paying. Clicks on cards
// build up cartsAtShopList and cartsTotalPrice, which must change together, and BuyCarts hands
// over the list and charges the total. Card looks come from two sources: the highest cart type
// open at the current level and the number of carts owned. Switching tabs keeps the chosen carts,
// while buying or CloseShop empties the list.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowLabel(const Ref<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

void Drop(const Ref<Canvas>& canvas) {
    if (canvas) canvas->overrideSorting = false;
}

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

// Returns null for an index outside the list. The pointer refers into the vector, so it must not
// be kept across a change of the list's size.
template <class T>
T* At(std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
}  // namespace

// The amount is the missing cash, not the price. The origin is stored before the panel opens, so
// it is already set while OpenOutOfCashPanel runs.
void UIManager::ShowShortfall(NotEnoughCashPanelOpened from, int amount, std::string_view event) {
    NECPanelOpened = from;
    OpenOutOfCashPanel(amount);
    if (Analytics* analytics = Analytics::current.get()) analytics->ReportEvent(event);
}

// The plain open or close, without tutorial steps or tab choice. The click is left out for calls
// made at start, and the tutorial's cart button is hidden whichever way the panel goes.
void UIManager::OpenStore(bool state, bool isCalledFromStart) {
    if (!isCalledFromStart) Play(SelectSound::playGenericButtonSound);
    if (tutorial.cartGetButtonCanvas) tutorial.cartGetButtonCanvas->gameObject().SetActive(false);
    if (GameObject* shop = Panel(Panels::StorePanel)) shop->SetActive(state);
    HideInstruction();
}

void UIManager::OpenStore(bool state) {
    OpenStore(state, false);
    SetCartsRequiredLevelText();
    const GameEconomyData* economy = Economy();
    // Missing economy data counts as a finished tutorial. Past the return below, economy is
    // therefore known to be non-null and the switch can read it.
    const bool tutorialCompleted = !economy || economy->isTutorialCompleted;
    if (tutorialCompleted) {
        SetGamePlayButtons(0);  // the tutorial no longer lifts the first card
        HideTutorialInstruction();
        if (ServedAt(1) <= 2) SetShopAndMarketPlaceButtonCanvas(0);
        SelectPanelAtShop(static_cast<int>(ShopPanel::Carts));
        return;
    }
    // States 1 and 3 hand over to their own tutorial steps, 4 resets the shop and opens the carts
    // tab, and other states add nothing to the open panel.
    switch (economy->tutorialCompletionState) {
        case 1: StartTutorial_StepTwo(); break;
        case 3: Start_Tutorial_Cart_Step_Two(); break;
        case 4:
            ResetShop();
            SelectPanelAtShop(static_cast<int>(ShopPanel::Carts));
            break;
        default: break;
    }
}

// Panels and their highlighted tabs are matched by index, so both lists must follow the ShopPanel
// order. A number other than Shelves takes the carts path.
void UIManager::SelectPanelAtShop(int panelNumber) {
    Play(SelectSound::playGenericButtonSound);
    SetCartsRequiredLevelText();
    for (std::size_t i = 0; i < shopPanels.size(); ++i)
        Show(shopPanels[i], static_cast<int>(i) == panelNumber);
    for (std::size_t i = 0; i < selectedCardsOfShopPanels.size(); ++i)
        Show(selectedCardsOfShopPanels[i], static_cast<int>(i) == panelNumber);
    if (panelNumber == static_cast<int>(ShopPanel::Shelves)) {
        RefreshShelfLevelMarks();
        Show(cartGetButton, false);
        Show(cartScreenBottomBg, false);
        // Has to come after the hiding of the cart controls; it brings back the shelf button if a
        // shelf card is still marked from before.
        CheckShelvesSelectedCards();
        return;
    }
    Show(shelfGetButton, false);
    Show(shelfScreenBottomBg, false);
    CheckCartSelectedCards();
    const GameEconomyData* economy = Economy();
    if (!economy || economy->isTutorialCompleted) Drop(tutorial.firstCartCardCanvas);
}

// An unknown cart type or a missing CartsManager counts as none owned, so such a card is not
// treated as sold out.
int UIManager::OwnedCarts(int cartNumber) const {
    const CartsManager* carts = CartsManager::Instance.get();
    if (!carts || cartNumber < 0 || cartNumber >= static_cast<int>(carts->cartsList.size()))
        return 0;
    return carts->cartsList[static_cast<std::size_t>(cartNumber)].maxAvailableCarts;
}

bool UIManager::IsCartSoldOut(int cartNumber) const {
    return OwnedCarts(cartNumber) >= kSoldOutCarts;
}

bool UIManager::IsCartPurchaseable(int cartNumber) const {
    const GameEconomyData* economy = Economy();
    if (!economy || purchaseableCartIds.empty()) return false;
    const int level = std::clamp(economy->levelNumber, 0,
                                 static_cast<int>(purchaseableCartIds.size()) - 1);
    // The entry for the level is the highest cart type on sale, not a count. If the list held 1
    // and 3, level 0 would allow types 0 and 1, and level 5, clamped to the last entry, types 0 to
    // 3.
    return cartNumber <= purchaseableCartIds[static_cast<std::size_t>(level)];
}

void UIManager::SetCartsRequiredLevelText() {
    const GameEconomyData* economy = Economy();
    // Stays -1 without economy data or an unlock list, which puts every card, type 0 included, on
    // the locked path.
    int top = -1;
    if (economy && !purchaseableCartIds.empty()) {
        const int level = std::clamp(economy->levelNumber, 0,
                                     static_cast<int>(purchaseableCartIds.size()) - 1);
        top = purchaseableCartIds[static_cast<std::size_t>(level)];
    }
    for (std::size_t i = 0; i < cartUIReferences.size(); ++i) {
        CartUIInShop& card = cartUIReferences[i];
        const int type = static_cast<int>(i);
        if (type > top) {
            // The purchasedCard object covers a card in two cases: its level is not reached yet,
            // or it is sold out.
            Show(card.purchasedCard, true);
            continue;
        }
        Show(card.RequiredLevelText, false);
        Show(card.purchasedCard, false);
        ShowLabel(card.cartQuantity, true);
        ShowLabel(card.cartPrice, true);
        // The lines above first restore the buyable look, so a card that has become available
        // loses its old cover; sold-out cards are then covered again.
        if (IsCartSoldOut(type)) {
            ShowLabel(card.cartQuantity, false);
            ShowLabel(card.cartPrice, false);
            Show(card.purchasedCard, true);
        }
    }
}

void UIManager::CartClickedAtShop(int cartNumber) {
    Play(SelectSound::playGenericButtonSound);
    CartUIInShop* card = At(cartUIReferences, cartNumber);
    // A sold-out or unknown card takes no part in the selection; the click is heard and nothing
    // else happens.
    if (!card || IsCartSoldOut(cartNumber)) return;
    if (IsCartPurchaseable(cartNumber)) {
        const auto chosen = std::find(cartsAtShopList.begin(), cartsAtShopList.end(), cartNumber);
        // A second click takes the type out again, so a type is in the list at most once. Choosing
        // carts at 50 and 80 makes the total 130; clicking the first again leaves 80.
        if (chosen != cartsAtShopList.end()) {
            Show(card->selectedCard, false);
            cartsAtShopList.erase(chosen);
            cartsTotalPrice -= card->cartPriceValue;
        } else {
            Show(card->selectedCard, true);
            cartsAtShopList.push_back(cartNumber);
            cartsTotalPrice += card->cartPriceValue;
        }
        const bool any = !cartsAtShopList.empty();
        // The get button and its background follow the list: shown while at least one type is
        // chosen.
        Show(cartGetButton, any);
        Show(cartScreenBottomBg, any);
        const GameEconomyData* economy = Economy();
        if (any && (!economy || economy->isTutorialCompleted)) Drop(tutorial.cartGetButtonCanvas);
    } else {
        // Alert 2 uses the cart number to add the unlock level to its text; -1 means no shelf is
        // involved.
        OpenAlertPanel(2, -1, cartNumber);
    }
    if (!TutorialCompleted()) AfterFirstCartButtonClicked();
}

void UIManager::BuyCarts() {
    GameEconomyData* economy = Economy();
    if (!economy) return;
    // With 100 in cash and a total of 130, the panel reports 30 missing. The return leaves the
    // list and total as they are, so the choice is kept.
    if (economy->totalCash < cartsTotalPrice) {
        ShowShortfall(NotEnoughCashPanelOpened::FromCartBuyScreen,
                      cartsTotalPrice - economy->totalCash, "S_NEC_BuyingCart");
        return;
    }
    // Copied before the calls below, so the sum charged is the one just checked.
    const int price = cartsTotalPrice;
    if (CartsManager* carts = CartsManager::Instance.get()) carts->BuyCarts(cartsAtShopList);
    MinusTheCashValue(price);
    // The two-argument form only closes the panel; the other one would go on to pick a tab or run
    // a tutorial step.
    OpenStore(false, false);
    cartsAtShopList.clear();
    cartsTotalPrice = 0;
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    // Has to follow OpenStore, which ends with HideInstruction.
    if (economy->levelNumber == 0 && shelves && !shelves->shelvesDataList.empty() &&
        shelves->shelvesDataList[0].lockedStatus)
        ShowInstruction(2);
    if (!TutorialCompleted()) AfterGetCartClicked();
    ShowInterstitialAd();
}

void UIManager::UpdateCart(int cartNumber, bool /*decreaseCash*/) {
    CartUIInShop* card = At(cartUIReferences, cartNumber);
    if (!card) return;
    if (card->cartQuantity) card->cartQuantity->text = std::to_string(OwnedCarts(cartNumber));
    Show(card->selectedCard, false);
    if (!IsCartSoldOut(cartNumber)) return;
    Show(card->purchasedCard, true);
    // The clickable button sits on the parent of the cover, so that is where a sold-out type is
    // made unclickable.
    if (card->purchasedCard)
        if (GameObject* holder = card->purchasedCard->parent())
            if (Button* button = holder->GetComponent<Button>()) button->SetInteractable(false);
    ShowLabel(card->cartPrice, false);
    ShowLabel(card->cartQuantity, false);
    Show(card->purchasedText, true);
    Show(card->selectedCard, false);
}

void UIManager::UpdateCartsUI() {
    Tell(HudCall::CartsUiRefresh);
    for (std::size_t i = 0; i < cartUIReferences.size(); ++i) UpdateCart(static_cast<int>(i), false);
}

void UIManager::CheckCartSelectedCards() {
    // One marked card is enough to show the button. Without one nothing is hidden here; callers
    // have to do that.
    for (const CartUIInShop& card : cartUIReferences)
        if (Shown(card.selectedCard)) {
            Show(cartGetButton, true);
            return;
        }
}

// Clears the marks on cart and shelf cards but not cartsAtShopList or the total, so a caller that
// drops the choice must empty those too.
void UIManager::ResetCartsSelectedCards() {
    for (const CartUIInShop& card : cartUIReferences) Show(card.selectedCard, false);
    ResetShelvesSelectedCards();
}

void UIManager::CloseShop() {
    Play(SelectSound::playBackButtonSound);
    if (GameManager* game = GameManager::instance.get())
        if (FirstPersonController* player = game->firstPersonController.get())
            player->ResetLaptopState();
    if (GameObject* shop = Panel(Panels::StorePanel)) shop->SetActive(false);
    // Leaving without buying discards the choice; otherwise the next visit would start with a
    // total for cards that no longer look chosen.
    cartsAtShopList.clear();
    cartsTotalPrice = 0;
    if (tutorial.marketPlaceButton) tutorial.marketPlaceButton->SetInteractable(true);
    if (tutorial.shelfGetButtonCanvas) tutorial.shelfGetButtonCanvas->gameObject().SetActive(false);
    SetShopAndMarketPlaceButtonCanvas(1);
    ResetCartsSelectedCards();
    ResetShelvesSelectedCards();
    ResetMissingItemPanelStatus();
    Drop(tutorial.firstCartCardCanvas);
    EnableCustomerWaitInstruction();
    ShowInterstitialAd();
}

}  // namespace sup

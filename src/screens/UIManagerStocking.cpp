// After an order is paid: the stocking cutscene's progress bar, the selling-price screen that
// ends it, and its tap to continue, which sends the restocking signal to the waiting customers.

#include <algorithm>
#include <cstddef>
#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UiElements.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "screens/RestockingSignal.h"
#include "screens/SellingPrice.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Carries a paid order from the stocking cutscene back to play. The progress bar grows by steps
// towards a running target; ClearTheCartList then lists the bought items with their prices, opens
// that screen and resets the bar. TapToContinue closes the screen, moves an unfinished tutorial on
// and marks the restocked shelves on the customers who have them to visit. The marks are set from
// signaledShelvesList at once, and a routine tells the customers on the next frame, so the list
// can be emptied in between.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---------------------------------------------------------------- progress bar

void UIManager::ActiveProgressBar() {
    Show(cutSceneProgressBar, true);
    // The target starts from the fill on show, so the first step adds to what the player sees.
    if (const Image* filler = cutSceneProgressBarFiller.get())
        progressBarTarget_ = filler->fillAmount();
}

// Steps closer together than the tween grow from the previous step's end, not from the value
// halfway there, so the bar still fills completely.
void UIManager::DoProgressOfCutscene(float fillAmount) {
    Image* filler = cutSceneProgressBarFiller.get();
    if (!filler) return;
    // Two steps of 0.25 aim at 0.25 and then 0.5, even if the first tween has only reached 0.1
    // when the second step comes.
    progressBarTarget_ += fillAmount;
    // The running tween is ended first; otherwise two tweens would write different fills to the
    // same image.
    tween::Kill(filler->gameObject());
    tween::Fill(*filler, progressBarTarget_, kProgressStepSeconds);
}

void UIManager::DeactiveProgressBar() {
    if (Image* filler = cutSceneProgressBarFiller.get()) {
        // Killed before the fill is zeroed, or a step still running would raise the emptied bar
        // again.
        tween::Kill(filler->gameObject());
        filler->SetFillAmount(0);
    }
    progressBarTarget_ = 0;
    Show(cutSceneProgressBar, false);
}

// ---------------------------------------------------------------- selling-price screen

void UIManager::ClearTheCartList() {
    // The rows are built before the screen opens, so it appears with this order's prices already
    // filled in.
    SetSellingPriceScreen();
    ClearSelectedCardIds();
    OpenSellingPriceScreen();
    DeactiveProgressBar();
}

void UIManager::SetSellingPriceScreen() {
    DeleteAllPreviousSellingPriceItems();
    GameObject* content = Panel(Panels::SellingScreenContentPanel);
    int rowNumber = 0;
    for (const CartItems& shelf : selectedCartItems)
        for (const Item& selected : shelf.cartItems) {
            // Lines with no quantity get no row.
            if (selected.item_Quantity <= 0) continue;
            GameObject* row = world().Instantiate(sellingPriceRowTemplate, {}, {}, content);
            if (!row) continue;
            // The number rises only for rows really created, so quantities of 3, 0 and 2 give rows
            // numbered 0 and 1 without a gap.
            row->SetName(IndexedName("ItemSellingPrice", rowNumber++));
            row->transform().SetLocalScale({1, 1, 1});
            SellingPrice* prices = row->GetComponent<SellingPrice>();
            if (!prices) {
                log::Error("UIManager: the selling-price row template has no SellingPrice");
                continue;
            }
            const float buying = CataloguePrice(selected.shelf_Id, selected.item_Id);
            if (const std::string* name = CatalogueName(selected.shelf_Id, selected.item_Id);
                name && prices->itemNameText)
                prices->itemNameText->text = *name;
            if (prices->buyingPriceText)
                prices->buyingPriceText->text = "( " + WholeNumber(buying) + " )";
            // The markup is a fixed amount added to the buying price, not a percentage. The sum is
            // only shown here; nothing stores it.
            if (prices->sellingPriceText)
                prices->sellingPriceText->text = WholeNumber(buying + kSellingPriceMarkup);
            if (const std::string* icon = CatalogueIcon(selected.shelf_Id, selected.item_Id);
                icon && prices->oldItemIcon)
                prices->oldItemIcon->sprite = *icon;
        }
}

void UIManager::OpenSellingPriceScreen() {
    Show(sellingScreenPanel, true);
    Play(SelectSound::AlertSound);
}

void UIManager::DeleteAllPreviousSellingPriceItems() {
    GameObject* content = Panel(Panels::SellingScreenContentPanel);
    if (!content) return;
    const auto& rows = content->children();
    // Only children that carry a SellingPrice are removed, so anything else placed in the content
    // panel stays.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it && (*it)->GetComponent<SellingPrice>()) world().Destroy(**it);
}

void UIManager::TapToContinue() {
    Play(SelectSound::playGenericButtonSound);
    Show(sellingScreenPanel, false);
    CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    if (cutScenes) {
        cutScenes->DeleteItems();
    }
    // Raises the saved tutorial marker by one; going from 2 to 3 also starts the cart steps.
    if (!TutorialCompleted()) AfterTapToContinueClicked();
    // Cleared before the signals go out, so customers are released only once the cutscene counts
    // as over.
    if (cutScenes) cutScenes->isCutScenePlaying = false;
    AfterItemsPalcingCutSceneEnds();
    if (ServedAt(1) > 0) {
        EnableGamePlayButtons();
        SetSortingOrderOfGamePlayButtons();
        if (CustomersManager* customers = CustomersManager::Instance.get())
            customers->isCustomerGeneratedForTutorial = false;
    }
    ResetArrowIndicators();
    if (missingItem.okayButton) missingItem.okayButton->SetInteractable(true);
    Show(missingItem.handOnOpenMarketPlaceBtn, false);
    ShowJoystickAwayFromCounter();
}

// ---------------------------------------------------------------- restocking signal

void UIManager::AfterItemsPalcingCutSceneEnds() {
    if (GameManager* game = GameManager::instance.get()) {
        for (const Ref<MovementSM>& entry : game->movementSMList) {
            MovementSM* customer = entry.get();
            if (!customer) {
                log::Error("movementSM is missing : the customer was destroyed");
                world().SetTimeScale(1);
                continue;
            }
            if (customer->IsDestroyed() || customer->gameObject().IsDestroyed()) continue;
            for (ShelvesToVisit& shelf : customer->customer.shelvesToVisit) {
                // With shelves 2 and 5 signaled, a customer due at shelves 1 and 5 gets the mark
                // on 5 only. A customer with no match keeps the panel and timer flags unchanged.
                if (!Contains(signaledShelvesList, shelf.shelfIndex)) continue;
                customer->isMissingItemsPanelOpened = false;
                customer->outOfStockTimerIsRunning = false;
                shelf.hasCustomerReceivedInventorySignal = true;
            }
        }
    }
    // Emptied only after all customers are checked, since several may wait for the same shelf. The
    // marks on their shelves keep the news for the routine.
    signaledShelvesList.clear();
    StartRoutine(GoToShelvesWhoReceiveSignals());
}

Routine UIManager::GoToShelvesWhoReceiveSignals() {
    co_await NextFrame{};
    // Looked up after the wait, as the manager may have gone in the meantime.
    GameManager* game = GameManager::instance.get();
    if (!game) co_return;
    // A customer that goes back may leave the list; walk a copy.
    const std::vector<Ref<MovementSM>> customers = game->movementSMList;
    for (const Ref<MovementSM>& entry : customers) {
        MovementSM* customer = entry.get();
        // Tested on each turn, because an earlier customer's reaction may destroy one that is
        // still in the copy.
        if (!customer || customer->IsDestroyed()) continue;
        // Only customers who are going back over partly visited shelves and have not joined the
        // counter queue are told.
        if (!customer->customerIsVisitingPartiallyVisitedShelves ||
            customer->hasCustomerGoneToCounterQueue)
            continue;
        // A customer type that does not implement RestockingSignal is passed over without an
        // error.
        if (auto* listener = dynamic_cast<RestockingSignal*>(customer))
            listener->GoToShelvesWhoReceiveSignals();
    }
}

}  // namespace sup

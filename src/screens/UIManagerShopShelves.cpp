// The shop's shelves tab: shelf cards by level, "SHELF LOCKED", buying a shelf, and the
// unlock-shelf panel that leads into the tab after a level and starts the next level's customers.

#include <algorithm>
#include <cstddef>
#include <string>

#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "customers/CustomersManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Shows which shelves are bought, open or still locked, lets the player mark one and starts its
// purchase. Unlike carts, one shelf is chosen at a time, and currentShelfId carries that choice
// from ShelfClickedAtShop to GetShelf. A shelf's index is also the level index from which it can
// be bought. GetShelf checks the cash and unlocks the shelf, while the charge and the card's
// bought look belong to UpdateShelfCards.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Drop(const Ref<Canvas>& canvas) {
    if (canvas) canvas->overrideSorting = false;
}

// Gives null for an id outside the list, so a currentShelfId that matches no card simply means
// there is no earlier choice to clear.
ShelfUIInShop* CardOf(std::vector<ShelfUIInShop>& cards, int shelf) {
    if (shelf < 0 || shelf >= static_cast<int>(cards.size())) return nullptr;
    return &cards[static_cast<std::size_t>(shelf)];
}

const ShelvesData* ShelfRecord(int shelf) {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves || shelf < 0 || shelf >= static_cast<int>(shelves->shelvesDataList.size()))
        return nullptr;
    return &shelves->shelvesDataList[static_cast<std::size_t>(shelf)];
}
}  // namespace

// A shelf without a record counts as locked, so it can't pass for a bought one.
bool UIManager::CheckLockedStatusOfShelves(int sheld_Id) const {
    const ShelvesData* record = ShelfRecord(sheld_Id);
    return !record || record->lockedStatus;
}

// True means the click must go no further, either because the shelf is bought or because its level
// is not reached; false means it can be bought now. At level index 1, shelf 3 opens the alert
// naming level 4 and returns true, while a locked shelf 1 returns false. Only the too-early case
// opens the alert.
bool UIManager::CheckShelfLockStatus(int shelfNumber) {
    if (!CheckLockedStatusOfShelves(shelfNumber)) return true;
    const GameEconomyData* economy = Economy();
    if (economy && economy->levelNumber >= shelfNumber) return false;
    if (Text* title = TextAt(TextEnum::AlertTitleText)) title->text = "SHELF LOCKED";
    if (Text* body = RichTextAt(RichTextSlot::AlertBodyText))
        body->text = "This shelf will unlock in level number " + std::to_string(shelfNumber + 1);
    Show(AlertPanel, true);
    if (ShelfUIInShop* card = CardOf(shelfUIReferences, shelfNumber))
        Show(card->selectedShelfCard, false);
    return true;
}

void UIManager::RefreshShelfLevelMarks() {
    const GameEconomyData* economy = Economy();
    const int level = economy ? economy->levelNumber : 0;
    for (std::size_t s = 0; s < shelfUIReferences.size(); ++s) {
        const int shelf = static_cast<int>(s);
        const bool bought = !CheckLockedStatusOfShelves(shelf);
        ShelfUIInShop& card = shelfUIReferences[s];
        Show(card.requiredLevelText, !bought && shelf > level);
        // The price stays visible on shelves whose level is not reached yet; buying is what
        // removes it.
        if (card.shelfPrice) card.shelfPrice->gameObject().SetActive(!bought);
    }
}

void UIManager::ShelfClickedAtShop(int shelfNumber) {
    Play(SelectSound::playGenericButtonSound);
    // Looked up before currentShelfId changes, since it is the earlier card whose mark has to go.
    ShelfUIInShop* previous = CardOf(shelfUIReferences, currentShelfId);
    if (CheckShelfLockStatus(shelfNumber)) {
        Drop(tutorial.firstShelfCardCanvas);
        Show(shelfGetButton, false);
        // A refused click also cancels the earlier choice on screen, though currentShelfId keeps
        // its value.
        if (previous) {
            Show(shelfScreenBottomBg, false);
            Show(previous->selectedShelfCard, false);
        }
        return;
    }
    // The same card is left alone here because its mark is read next. Clearing it would make a
    // second click select the shelf again instead of deselecting it.
    if (previous && currentShelfId != shelfNumber) Show(previous->selectedShelfCard, false);
    ShelfUIInShop* card = CardOf(shelfUIReferences, shelfNumber);
    const bool chosen = card && card->selectedShelfCard && card->selectedShelfCard->activeSelf();
    if (card) Show(card->selectedShelfCard, !chosen);
    Show(shelfScreenBottomBg, !chosen);
    Show(shelfGetButton, !chosen);
    if (!chosen) Drop(tutorial.firstShelfCardCanvas);
    // Set on deselecting too; the hidden get button is then what shows that nothing is chosen.
    currentShelfId = shelfNumber;
    if (!TutorialCompleted()) AfterClickedAtShelf();
}

void UIManager::GetShelf() {
    // Time is set running before the checks, so this holds even when nothing is bought.
    world().SetTimeScale(1);
    GameEconomyData* economy = Economy();
    const ShelvesData* record = ShelfRecord(currentShelfId);
    if (!economy || !record) return;
    if (economy->totalCash < record->shelfPrice) {
        // Not null here, because ShelfRecord found its record through the same instance.
        const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
        const auto index = static_cast<std::size_t>(currentShelfId);
        const int price = index < shelves->shelvesDataListHolder.size()
                              ? shelves->shelvesDataListHolder[index].shelfPrice
                              : record->shelfPrice;
        // The missing amount is worked out from the shelvesDataListHolder price where that list
        // has an entry, and from the record otherwise.
        ShowShortfall(NotEnoughCashPanelOpened::FromShelfBuyScreen, price - economy->totalCash,
                      "S_NEC_BuyingShelf");
        return;
    }
    // No cash is taken in this method; MinusTheCashValue is called in UpdateShelfCards when
    // updateCash is set.
    if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get())
        shelves->UnlockTheShelf(currentShelfId);
    // A customer waiting for missing products counts again once the shop is left this way.
    ResetMissingItemPanelStatus();
    if (!TutorialCompleted()) AfterClickedAtGetShelf();
}

// Serves both a fresh purchase, with updateCash true, and the restoring of shelves already owned,
// with false, which neither charges nor plays the shop's click. The shelf is activated in the
// supermarket even if it has no card.
void UIManager::UpdateShelfCards(int shelfNumber, bool updateCash) {
    Tell(HudCall::ShelfCardUpdate, shelfNumber, updateCash);
    if (ShelfUIInShop* card = CardOf(shelfUIReferences, shelfNumber)) {
        Show(card->selectedShelfCard, false);
        Show(card->purchasedCard, true);
        if (card->shelfPrice) card->shelfPrice->gameObject().SetActive(false);
        if (updateCash) MinusTheCashValue(card->shelfPriceValue);
    }
    OpenStore(false, !updateCash);
    if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get())
        shelves->ActivateShelfInSuperMarket(shelfNumber);
}

void UIManager::CheckShelvesSelectedCards() {
    for (const ShelfUIInShop& card : shelfUIReferences)
        if (card.selectedShelfCard && card.selectedShelfCard->activeSelf()) {
            Show(shelfGetButton, true);
            break;
        }
    // Once the first level has a served customer, the first shelf card no longer needs to be
    // lifted above the rest.
    if (ServedAt(0) > 0) Drop(tutorial.firstShelfCardCanvas);
}

void UIManager::ResetShelvesSelectedCards() {
    for (const ShelfUIInShop& card : shelfUIReferences) Show(card.selectedShelfCard, false);
}

void UIManager::ActiveRelevantShelfRender(int levelNumber) {
    for (std::size_t i = 0; i < shelfRendersOfUnlockShelfPanel.size(); ++i)
        Show(shelfRendersOfUnlockShelfPanel[i], static_cast<int>(i) == levelNumber);
}

// Opens the panel directly instead of through OpenStore, which would bring up the carts tab or a
// tutorial step. Going on from here also sends the next level's customer, which OpenShelvesScreen
// doesn't do.
void UIManager::OpenShelfScreen() {
    Show(UnlockShelfPanel, false);
    if (GameObject* shop = Panel(Panels::StorePanel)) shop->SetActive(true);
    SelectPanelAtShop(static_cast<int>(ShopPanel::Shelves));
    const GameEconomyData* economy = Economy();
    if (economy)
        if (ShelfUIInShop* card = CardOf(shelfUIReferences, economy->levelNumber)) {
            // Must come after SelectPanelAtShop, whose refresh of the level marks would otherwise
            // overwrite these two settings.
            Show(card->requiredLevelText, false);
            if (card->shelfPrice) card->shelfPrice->gameObject().SetActive(true);
        }
    if (CustomersManager* customers = CustomersManager::Instance.get())
        customers->SendCustomerOfNextLevel();
    ShowInterstitialAd();
    if (Analytics* analytics = Analytics::current.get())
        analytics->ReportEvent("Shelf_Screen_In_Shop_Opened");
}

// Leads from the marketplace or an alert to the shelves tab. The alert is hidden directly, without
// the click and the sorting changes of CloseAlertPanel.
void UIManager::OpenShelvesScreen() {
    if (GameObject* market = Panel(Panels::MarketPlace)) market->SetActive(false);
    Show(alertGetButton, false);
    Show(AlertPanel, false);
    if (GameObject* shop = Panel(Panels::StorePanel)) shop->SetActive(true);
    SelectPanelAtShop(static_cast<int>(ShopPanel::Shelves));
}

void UIManager::AfterPlayingShelfCutScene() {
    if (tutorial.shelfGetButtonCanvas) tutorial.shelfGetButtonCanvas->gameObject().SetActive(false);
    // Buttons that are not set are skipped; the others are both shown and made clickable, as
    // either state alone would leave them unusable.
    for (const Ref<Button>& button : {tutorial.storeButton, tutorial.marketPlaceButton}) {
        if (!button) continue;
        button->gameObject().SetActive(true);
        button->SetInteractable(true);
    }
    EnableGamePlayButtons();
    SetSortingOrderOfGamePlayButtons();
}

}  // namespace sup

// The marketplace screen: opening it on the laptop (with the early lock), the shelf tabs, the
// product cards and the selection they build, the Next button rule and the back button.

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "boot/ItemsManager.h"
#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "save/CustomerJsonData.h"
#include "save/GameEconomy.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"
#include "services/FirebaseManager.h"

namespace sup {

namespace {
// Runs the marketplace from the laptop click to a selection ready for the Next button.
// OpenMarketPlace either shows the early-lock alert or raises the laptop camera and starts a
// routine that shows the panel and picks the guided or the free path. ShelfClicked switches tabs,
// and ItemClicked toggles a product between its card marker and selectedCartItems, then has
// CheckCartItemsCount decide whether Next is shown. Marker and list are separate state, so code
// that clears one has to think of the other. Names come from the shelf records, prices from the
// catalogue, and stock from the working list shelvesDataListHolder.
constexpr int kEarlyLockServedCustomers = 3;
constexpr int kEarlyLockTutorialState = 3;
constexpr int kEarlyLockAlert = 5;
constexpr int kNotBoughtAlert = 4;
constexpr int kLaterLevelAlert = 3;
constexpr int kTutorialNextMinimum = 5;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null both for an index outside the list and for an empty entry, so callers need a single
// test.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void Report(const std::string& event) {
    if (FirebaseManager* reporter = FirebaseManager::Instance.get()) reporter->ReportEvent(event);
}

void SetColour(Text* label, Color colour) {
    if (label) label->color = colour;
}
}  // namespace

// Without economy data the answer is false, so callers then behave as if the tutorial were still
// running.
bool UIManager::TutorialCompleted() const {
    const GameEconomyData* economy = Economy();
    return economy && economy->isTutorialCompleted;
}

// Products are shown by the names their shelf record keeps; the catalogue's templates carry
// code names.
const std::string* UIManager::CatalogueName(int shelf, int item) const {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves || shelf < 0 || static_cast<std::size_t>(shelf) >= shelves->shelvesDataList.size())
        return nullptr;
    const auto& names = shelves->shelvesDataList[static_cast<std::size_t>(shelf)].items.itemName;
    if (item < 0 || static_cast<std::size_t>(item) >= names.size()) return nullptr;
    // Points into the shelf record itself, so use it at once and do not keep it across a change of
    // that list. ItemClicked also relies on the null result to reject products that do not exist.
    return &names[static_cast<std::size_t>(item)];
}

float UIManager::CataloguePrice(int shelf, int item) const {
    const ItemsManager* catalogue = ItemsManager::Instance.get();
    if (!catalogue || shelf < 0 || static_cast<std::size_t>(shelf) >= catalogue->items.size())
        return 0;
    const auto& prices = catalogue->items[static_cast<std::size_t>(shelf)].itemPrice;
    // An unknown product costs 0, which the card shows as a price of 0 and not as an error.
    if (item < 0 || static_cast<std::size_t>(item) >= prices.size()) return 0;
    return prices[static_cast<std::size_t>(item)];
}

const std::string* UIManager::CatalogueIcon(int shelf, int item) const {
    const ItemsManager* catalogue = ItemsManager::Instance.get();
    if (!catalogue || shelf < 0 || static_cast<std::size_t>(shelf) >= catalogue->items.size())
        return nullptr;
    const auto& icons = catalogue->items[static_cast<std::size_t>(shelf)].itemIcon;
    if (item < 0 || static_cast<std::size_t>(item) >= icons.size()) return nullptr;
    return &icons[static_cast<std::size_t>(item)];
}

void UIManager::ShowJoystickAwayFromCounter() {
    const GameManager* game = GameManager::instance.get();
    // Without a GameManager the player counts as away from the counter, and the joystick is shown.
    if (game && game->isPlayerAtCounter) return;
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
}

// ---------------------------------------------------------------- opening and closing

void UIManager::OpenMarketPlace() {
    Tell(HudCall::MarketPlaceOpening);
    Play(SelectSound::playGenericButtonSound);
    const GameEconomyData* economy = Economy();
    const CustomerJsonData* counters = CustomerJsonData::Instance.get();
    const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    // The early lock needs all of these at once: at most three customers served, a tutorial state
    // of 3 or more and no camera zoom under way. If the economy or the counters are absent the
    // lock does not apply, and without a cutscene manager the camera counts as still.
    if (economy && counters && counters->TotalServedCustomers() <= kEarlyLockServedCustomers &&
        economy->tutorialCompletionState >= kEarlyLockTutorialState &&
        !(cutScenes && cutScenes->isCameraZooming)) {
        if (tutorial.tutorialInstructionPanel)
            if (Canvas* canvas = tutorial.tutorialInstructionPanel->GetComponent<Canvas>())
                canvas->SetEnabled(false);
        SetShopAndMarketPlaceButtonCanvas(0);
        OpenAlertPanel(kEarlyLockAlert, 0, 0);
        // Returns before the camera, the routine and the report, so a locked click neither moves
        // the view nor counts as an opening.
        return;
    }
    // The raised priority is temporary: OpenMarketPlaceCoRoutine sets it back to 0 once the panel
    // is up. A new way out of that routine has to do the same.
    if (GameManager* game = GameManager::instance.get(); game && game->laptopScreenVirtualCamera)
        game->laptopScreenVirtualCamera->SetPriority(kLaptopScreenPriority);
    StartRoutine(OpenMarketPlaceCoRoutine());

    // Reports number levels from 1, while levelNumber starts at 0.
    const int shownLevel = economy ? economy->levelNumber + 1 : 1;
    if (!TutorialCompleted()) {
        Report("T_MarketPlace_Opened");
    } else if (openMPFromMissingItemsPanel) {
        // The flag is used up here, so only the next opening counts as coming from the
        // missing-items panel. An opening during the tutorial takes the branch above and leaves it
        // set.
        openMPFromMissingItemsPanel = false;
        Report("MP_MissingItems_Opened_Lvl_" + std::to_string(shownLevel));
    } else {
        Report("MP_DirectOpened_Lvl" + std::to_string(shownLevel));
    }
}

Routine UIManager::OpenMarketPlaceCoRoutine() {
    co_await WaitSeconds{kMarketPlaceOpenSeconds};
    if (GameObject* panel = Panel(Panels::MarketPlace)) panel->SetActive(true);
    // The free path needs a finished tutorial and a ServedAt(1) other than 1. At exactly 1 the
    // guide for the second customer still runs, even though the tutorial is complete.
    if (TutorialCompleted() && ServedAt(1) != 1) {
        for (const Ref<Canvas>& canvas : {tutorial.storeButtonCanvas, tutorial.marketPlaceBtnCanvas})
            if (canvas) {
                canvas->sortingOrder = 0;
                // With the override off, the canvas sorts with its parent again, undoing the lift
                // above the tutorial's overlay.
                canvas->overrideSorting = false;
            }
        HideTutorialInstruction();
    } else {
        const GameEconomyData* economy = Economy();
        // State 2 continues the first guided purchase; any other state on this path leads to the
        // second customer's guide.
        if (economy && economy->tutorialCompletionState == 2) {
            StartTutorial_MarketPlace_Step_Two();
        } else {
            if (CutSceneManager* cutScenes = CutSceneManager::Instance.get())
                cutScenes->ResetCustomerTwoCamera();
            AfterClickedAtMaketPlaceButtonForSecondCustomer();
        }
    }
    if (GameManager* game = GameManager::instance.get(); game && game->laptopScreenVirtualCamera)
        game->laptopScreenVirtualCamera->SetPriority(0);
}

void UIManager::BackButtonOfMarketPalce() {
    Play(SelectSound::playBackButtonSound);
    if (GameObject* panel = Panel(Panels::MarketPlace)) panel->SetActive(false);
    SetShopAndMarketPlaceButtonCanvas(1);
    EnableCustomerWaitInstruction();
    ResetMissingItemPanelStatus();
    // This also empties the selection, so leaving the marketplace discards what was picked. Next
    // is hidden directly below because CheckCartItemsCount does not run here.
    ResetArrowIndicators();
    Show(NextButton, false);
    ShowJoystickAwayFromCounter();
    ShowInterstitialAd();
}

// ---------------------------------------------------------------- cards

void UIManager::UpdateTextOfCards() {
    Tell(HudCall::TextOfCardsRefresh);
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves) return;
    const auto& working = shelves->shelvesDataListHolder;
    // Bounded by both lists, since there may be more shelf records than cards, or the reverse.
    for (std::size_t s = 0; s < working.size() && s < itemCard.size(); ++s) {
        ItemCard& card = itemCard[s];
        const auto& quantities = working[s].items.availableQuantity;
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            const int shelf = static_cast<int>(s);
            const int item = static_cast<int>(i);
            Text* name = At(card.itemNameText, item);
            Text* price = At(card.itemPriceRichText, item);
            if (const std::string* words = CatalogueName(shelf, item); words && name)
                name->text = *words;
            if (price) price->text = "<sprite=0> " + WholeNumber(CataloguePrice(shelf, item));
            if (Text* stock = At(card.itemsQuantityText, item))
                stock->text = std::to_string(quantities[i]);
            // Puts back the colour that SetCardSelected turns white on a chosen card.
            SetColour(name, itemNameColor);
            SetColour(price, itemNameColor);
            // Only the marker is reset; the picked products stay in selectedCartItems until
            // ClearSelectedCardIds runs.
            if (GameObject* marker = At(card.itemSelectedCard, item)) marker->SetActive(false);
        }
    }
}

void UIManager::UpdateItemsQuantity() {
    Tell(HudCall::ItemsQuantityRefresh);
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!shelves) return;
    const auto& working = shelves->shelvesDataListHolder;
    for (std::size_t s = 0; s < working.size() && s < itemCard.size(); ++s) {
        const auto& quantities = working[s].items.availableQuantity;
        // Touches the stock figures alone, so unlike UpdateTextOfCards it can run while products
        // are selected without hiding their markers.
        for (std::size_t i = 0; i < quantities.size(); ++i)
            if (Text* stock = At(itemCard[s].itemsQuantityText, static_cast<int>(i)))
                stock->text = std::to_string(quantities[i]);
    }
}

// ---------------------------------------------------------------- tabs and selection

void UIManager::ShelfClicked(int shelf_Id) {
    Play(SelectSound::playGenericButtonSound);
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    const GameEconomyData* economy = Economy();
    if (!shelves || !economy || shelf_Id < 0 ||
        static_cast<std::size_t>(shelf_Id) >= shelves->shelvesDataList.size()) {
        log::Error("UIManager: no shelf tab " + std::to_string(shelf_Id));
        return;
    }
    // Tested before the level, so a shelf that is both locked and meant for a later level gives
    // the not-bought alert.
    if (shelves->shelvesDataList[static_cast<std::size_t>(shelf_Id)].lockedStatus) {
        OpenAlertPanel(kNotBoughtAlert, shelf_Id, 0);
        return;
    }
    // A shelf's index is also the level index it needs: at levelNumber 1, shelf 2 gives the
    // later-level alert and shelf 1 opens.
    if (economy->levelNumber < shelf_Id) {
        OpenAlertPanel(kLaterLevelAlert, shelf_Id, 0);
        return;
    }
    // Icons and product lists are matched to shelves by index, so both lists must keep the shelf
    // order.
    for (std::size_t i = 0; i < shelvesSelectedIcon.size(); ++i)
        Show(shelvesSelectedIcon[i], static_cast<int>(i) == shelf_Id);
    for (std::size_t i = 0; i < shelfContentScrollView.size(); ++i)
        Show(shelfContentScrollView[i], static_cast<int>(i) == shelf_Id);
    Report("MP_Shelf_" + std::to_string(shelf_Id) + "_ItemsSeen");
}

std::optional<Item> UIManager::ParseItemId(const std::string& id) {
    // Cuts at the first underscore: "3_12" becomes shelf 3, item 12, quantity 1. In "3_1_2" the
    // second part is "1_2", which is not a whole number, so the id is refused.
    const std::size_t cut = id.find('_');
    if (cut == std::string::npos) return std::nullopt;
    auto whole = [](std::string_view digits, int& out) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        // The number must fill its part completely and not be negative. An empty part, trailing
        // letters or a value too large for int all fail, so "3_", "3_4a" and "-1_2" give no item.
        return error == std::errc{} && end == digits.data() + digits.size() && out >= 0;
    };
    Item item;
    const std::string_view text(id);
    if (!whole(text.substr(0, cut), item.shelf_Id) || !whole(text.substr(cut + 1), item.item_Id))
        return std::nullopt;
    item.item_Quantity = 1;
    return item;
}

int UIManager::FindIndexOfAlreadyAddedItem(const Item& item) const {
    if (item.shelf_Id < 0 || static_cast<std::size_t>(item.shelf_Id) >= selectedCartItems.size())
        return -1;
    const auto& list = selectedCartItems[static_cast<std::size_t>(item.shelf_Id)].cartItems;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].item_Id == item.item_Id) return static_cast<int>(i);
    return -1;
}

void UIManager::UpdateItemQuantity(const Item& item) {
    const int at = FindIndexOfAlreadyAddedItem(item);
    if (at < 0) return;
    // Replaces the quantity and does not add to it; a product that is not selected is ignored
    // above.
    selectedCartItems[static_cast<std::size_t>(item.shelf_Id)]
        .cartItems[static_cast<std::size_t>(at)]
        .item_Quantity = item.item_Quantity;
}

// Changes only how the card looks. The caller keeps selectedCartItems and the low-stock counts in
// step.
void UIManager::SetCardSelected(int shelf, int item, bool selected) {
    if (shelf < 0 || static_cast<std::size_t>(shelf) >= itemCard.size()) return;
    ItemCard& card = itemCard[static_cast<std::size_t>(shelf)];
    if (GameObject* marker = At(card.itemSelectedCard, item)) marker->SetActive(selected);
    const Color colour = selected ? Color::White() : itemNameColor;
    SetColour(At(card.itemNameText, item), colour);
    SetColour(At(card.itemPriceRichText, item), colour);
}

void UIManager::ItemClicked(const std::string& itemId) {
    Play(SelectSound::playGenericButtonSound);
    const std::optional<Item> parsed = ParseItemId(itemId);
    // ParseItemId has ruled out negative numbers, so the casts are sound. These checks are what
    // allow both lists to be indexed by shelf without further tests below.
    if (!parsed || static_cast<std::size_t>(parsed->shelf_Id) >= selectedCartItems.size() ||
        static_cast<std::size_t>(parsed->shelf_Id) >= itemCard.size() ||
        !CatalogueName(parsed->shelf_Id, parsed->item_Id)) {
        log::Error("UIManager: no product card \"" + itemId + "\"");
        return;
    }
    const Item& p = *parsed;
    const auto s = static_cast<std::size_t>(p.shelf_Id);
    ItemCard& card = itemCard[s];
    const GameObject* arrow = At(card.lowStockArrowIndicator, p.item_Id);
    // A product is low on stock when its arrow is switched on, whether or not its tab is visible.
    const bool lowStock = arrow && arrow->activeSelf();
    LowStockCount* count = s < missingItem.lowStockCountOfEachShelf.size()
                               ? &missingItem.lowStockCountOfEachShelf[s]
                               : nullptr;
    GameObject* tabMarker = At(missingItem.lowStockIndication, p.shelf_Id);
    GameObject* selectedMarker = At(card.itemSelectedCard, p.item_Id);

    // The marker, not the list, decides whether this click selects or deselects.
    if (selectedMarker && selectedMarker->activeSelf()) {
        auto& list = selectedCartItems[s].cartItems;
        if (const int at = FindIndexOfAlreadyAddedItem(p); at < 0) {
            log::Error("Not Contains item");
        } else {
            list.erase(list.begin() + at);
            SetCardSelected(p.shelf_Id, p.item_Id, false);
            if (lowStock && count) {
                // A deselected product goes back among the low-stock ones still to be picked:
                // going from 0 to 1 lights the tab's marker again.
                count->numberOfLowStockItems += 1;
                if (tabMarker && count->numberOfLowStockItems > 0) tabMarker->SetActive(true);
            }
        }
        // Repeats SetCardSelected's work for the branch where the product was not in the list, so
        // that the card does not stay marked.
        selectedMarker->SetActive(false);
    } else {
        selectedCartItems[s].cartItems.push_back(p);
        SetCardSelected(p.shelf_Id, p.item_Id, true);
        if (lowStock && count) {
            // Picking a low-stock product takes it off the shelf's count; at 0 the tab no longer
            // needs its marker.
            count->numberOfLowStockItems -= 1;
            if (tabMarker && count->numberOfLowStockItems == 0) tabMarker->SetActive(false);
        }
        // Only selecting on the first shelf moves the guiding hands. Item 3 belongs to the
        // tutorial's first purchase; item 7 belongs to the second customer's, while ServedAt(1) is
        // 0 or 1.
        if (p.shelf_Id == 0) {
            if (!TutorialCompleted() && p.item_Id < 5) {
                CheckDrinkItemsHands(p.item_Id, false);
                Report("T_Item_" + std::to_string(p.item_Id) + "_Selected");
            } else if (p.item_Id >= 5 && p.item_Id <= 9 && ServedAt(1) <= 1) {
                CheckDrinkItemsHandsForCustomerTwo(p.item_Id, false);
            }
        }
    }
    // Runs after both selecting and deselecting, because either can cross the minimum for Next.
    CheckCartItemsCount();
}

int UIManager::SelectedItemsCount() const {
    int n = 0;
    // Counts different products and ignores their quantities.
    for (const CartItems& shelf : selectedCartItems) n += static_cast<int>(shelf.cartItems.size());
    return n;
}

void UIManager::CheckCartItemsCount() {
    // Five products are required until both counters reach 2. With ServedAt(0) at 2 and
    // ServedAt(1) at 1, four products keep Next hidden and a fifth shows it; once both are at 2,
    // one product is enough.
    const int minimum = (ServedAt(0) < 2 || ServedAt(1) < 2) ? kTutorialNextMinimum : 1;
    const bool shown = SelectedItemsCount() >= minimum;
    Show(NextButton, shown);
    Show(tutorial.bottomBgOfMakretPlace, shown);
    if (!nextButtonCanvas) return;
    // Lifted above the tutorial's overlay; with no overlay it stays under the alerts.
    if (shown && minimum == kTutorialNextMinimum) {
        nextButtonCanvas->overrideSorting = true;
        nextButtonCanvas->sortingOrder = kNextButtonLiftedOrder;
    } else {
        nextButtonCanvas->sortingOrder = 1;
    }
}

void UIManager::ClearSelectedCardIds() {
    // Empties each shelf's list but keeps the shelf entries, since ItemClicked refuses a shelf
    // number beyond the size of selectedCartItems.
    for (CartItems& shelf : selectedCartItems) shelf.cartItems.clear();
}

void UIManager::ResetArrowIndicators() {
    for (ItemCard& card : itemCard)
        for (std::size_t i = 0; i < card.lowStockArrowIndicator.size(); ++i) {
            if (!card.lowStockArrowIndicator[i]) continue;
            // The marker list may be shorter than the arrow list, hence the check on its own size.
            if (i < card.itemSelectedCard.size()) Show(card.itemSelectedCard[i], false);
            card.lowStockArrowIndicator[i]->SetActive(false);
        }
    for (const Ref<GameObject>& marker : missingItem.lowStockIndication) Show(marker, false);
    // Follows the hiding of the markers, so that the next click on a card selects it afresh.
    ClearSelectedCardIds();
}

void UIManager::ClearCartAtLevelComplete() {
    Tell(HudCall::CartClearAtLevelComplete);
    // While a paid order's goods still fly the selection is that order: its selling prices are
    // listed from it when they land, and the stocking's end clears it.
    const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    if (!cutScenes || !cutScenes->IsStocking()) ClearSelectedCardIds();
    for (auto it = cartsInstantiatedItems.rbegin(); it != cartsInstantiatedItems.rend(); ++it)
        if (*it) world().Destroy(**it);
    // The entries refer to objects just handed to Destroy, so the list is emptied before anything
    // can use them again.
    cartsInstantiatedItems.clear();
    carts.clear();
    Show(NextButton, false);
    // Switches off the selection markers and restores the text colours, which clearing the lists
    // alone does not do.
    UpdateTextOfCards();
}

}  // namespace sup

// The missing-items panel of a waiting customer: its rows filled with the products the customer
// still misses, the low-stock marks of the marketplace set for them, and the camera on the
// customer while the panel is open.

#include <algorithm>
#include <cstddef>
#include <string>

#include "boot/ItemsManager.h"
#include "checkout/GameManager.h"
#include "customers/MovementSM.h"
#include "platform/core/Log.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

// Starting value for the lowest shelf index in UpdateItemsInMissingPanel; it reaches
// OpenMissingPanel unchanged when no row was filled with a shelf below 12.
constexpr int kNoTab = 12;
constexpr float kProductIconPixels = 64;  // product icon pictures are 64 px square
constexpr float kPanelIconScale = 1.5f;
constexpr int kPanelCameraPriority = 20;
constexpr int kTutorialPanelCameraPriority = 201;

// A negative index, one past the end and an empty reference all give null, so callers need a
// single test.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// One row of the panel for one product; the reason when it cannot be filled.
std::string FillRow(MissingItems& panel, std::vector<ItemCard>& cards, int row, int shelf, int id) {
    GameObject* entry = At(panel.missingItems, row);
    Text* name = At(panel.missingItemsTextName, row);
    Image* icon = At(panel.missingItemsIcon, row);
    // Every check that can fail the row comes before the first change, so a failed row leaves the
    // panel and the marks as they were.
    if (!entry || !name || !icon) return "no row " + std::to_string(row) + " in the panel";
    const ItemsManager* catalogue = ItemsManager::Instance.get();
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    if (!catalogue || !shelves || shelf < 0 ||
        static_cast<std::size_t>(shelf) >= catalogue->items.size() ||
        static_cast<std::size_t>(shelf) >= shelves->shelvesDataList.size())
        return "no shelf " + std::to_string(shelf) + " in the catalogue";
    // Picture and name come from two separate lists under the same shelf and product numbers, so
    // the id is checked against both sizes.
    const auto& sprites = catalogue->items[static_cast<std::size_t>(shelf)].itemIcon;
    const auto& names = shelves->shelvesDataList[static_cast<std::size_t>(shelf)].items.itemName;
    if (id < 0 || static_cast<std::size_t>(id) >= sprites.size() ||
        static_cast<std::size_t>(id) >= names.size())
        return "no product " + std::to_string(id) + " on shelf " + std::to_string(shelf);
    // The tab mark and the card's arrow are optional: when one is missing the row is still filled.
    if (GameObject* tabMark = At(panel.lowStockIndication, shelf)) tabMark->SetActive(true);
    if (static_cast<std::size_t>(shelf) < cards.size())
        if (GameObject* arrow = At(cards[static_cast<std::size_t>(shelf)].lowStockArrowIndicator, id))
            arrow->SetActive(true);
    entry->SetActive(true);
    name->text = names[static_cast<std::size_t>(id)];
    icon->sprite = sprites[static_cast<std::size_t>(id)];
    // 64 px times 1.5 makes the icon 96 by 96.
    if (RectTransform* rect = icon->gameObject().GetComponent<RectTransform>())
        rect->SetSizeDelta({kProductIconPixels * kPanelIconScale, kProductIconPixels * kPanelIconScale});
    // An empty string means success; the caller treats any text as the reason for failure.
    return {};
}

}  // namespace

// Tells whether the product already occurs before startIndex in the same entry's unpicked list.
// With {4, 7, 4}, index 2 searches {4, 7} and finds 4, while indexes 0 and 1 find nothing.
// shelfNumber is the position in shelvesToVisit, not the shelf's own index.
bool MovementSM::CheckIfItemAlreadyAddedInMissingPanel(const MovementSM& customer, int shelfNumber,
                                                      int startIndex, int valueToCheck) {
    const auto& list = customer.customer.shelvesToVisit;
    if (shelfNumber < 0 || static_cast<std::size_t>(shelfNumber) >= list.size()) return false;
    const std::vector<int>& unpicked = list[static_cast<std::size_t>(shelfNumber)].unPickedItemsIndexes;
    const auto end = unpicked.begin() + std::clamp<std::ptrdiff_t>(startIndex, 0, std::ptrdiff_t(unpicked.size()));
    return std::find(unpicked.begin(), end, valueToCheck) != end;
}

// The panel keeps one row free; a product is counted once per shelf for the marketplace's
// low-stock count however many units of it are missing, but takes a row per unit.
void MovementSM::UpdateItemsInMissingPanel() {
    outOfStockTimerIsRunning = false;
    if (partiallyVisitedShelfIndex == -1) partiallyVisitedShelfIndex = 0;
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    // Has to come before the filling, since FillRow only switches rows and marks on.
    ui->DisableItemsOfMissingItemsPanel();
    MissingItems& panel = ui->missingItem;
    // A panel of 8 rows fills at most 7. An empty panel gives -1, so the loop below fills nothing.
    const int rows = static_cast<int>(panel.missingItems.size()) - 1;
    int j = 0;
    int tab = kNoTab;
    for (std::size_t p = 0; p < customer.shelvesToVisit.size(); ++p) {
        const ShelvesToVisit& shelf = customer.shelvesToVisit[p];
        // PickUpItemsInCartAnimation sets this flag when a wanted product was not available.
        if (!shelf.shelfIsNotCompletelyVisited) continue;
        // p is the place in the customer's round, s the shelf's number in the catalogue; the
        // duplicate check needs p, the panel lists need s.
        const int s = shelf.shelfIndex;
        LowStockCount* count = s >= 0 && static_cast<std::size_t>(s) < panel.lowStockCountOfEachShelf.size()
                                   ? &panel.lowStockCountOfEachShelf[static_cast<std::size_t>(s)]
                                   : nullptr;
        if (count) count->numberOfLowStockItems = 0;
        // j runs on across shelves. Once the rows are used up, further units are neither shown nor
        // counted.
        for (std::size_t i = 0; i < shelf.unPickedItemsIndexes.size() && j < rows; ++i) {
            const int id = shelf.unPickedItemsIndexes[i];
            const std::string failure = FillRow(panel, ui->itemCard, j, s, id);
            if (!failure.empty()) {
                log::Error("Index is " + std::to_string(j) + " i is :" + std::to_string(i) +
                           " messgae is " + failure);
                // j stays where it is, so the next product takes the row this one could not fill.
                continue;
            }
            // For unpicked {4, 7, 4} the count becomes 2 while three rows are used.
            if (count && !CheckIfItemAlreadyAddedInMissingPanel(*this, static_cast<int>(p),
                                                                static_cast<int>(i), id))
                ++count->numberOfLowStockItems;
            ++j;
            // The panel opens on the lowest shelf that filled a row: shelves 5 and 3 give 3.
            tab = std::min(tab, s);
        }
    }
    ui->OpenMissingPanel(tab);
    AimMissingItemsCamera(kPanelCameraPriority);
}

// The same aim as when the panel opens, but at priority 201 in place of 20.
void MovementSM::SetMissingItemsPanelCameraView() {
    AimMissingItemsCamera(kTutorialPanelCameraPriority);
}

// The customer turns to the player and the missing-items camera frames it.
void MovementSM::AimMissingItemsCamera(int priority) {
    // The customer turns even when there is no camera to aim.
    TurnTowardPlayer();
    const GameManager* game = GameManager::instance.get();
    VirtualCamera* camera = game ? game->missingItemsVirtualCamera.get() : nullptr;
    if (!camera) return;
    // The targets are set before the priority, so the camera already points at this customer when
    // its priority changes.
    camera->lookAt = lookAtForMissingItems;
    camera->follow = followForMissingItems;
    camera->SetPriority(priority);
}

}  // namespace sup

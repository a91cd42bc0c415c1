// DragDrop: the scanner volume (a 0.2 s stay scans the product once) and the basket volume (an
// unscanned product dropped there is a wrong scan; a scanned one placed by hand stays there).

#include <string>

#include "checkout/DragDrop.h"
#include "checkout/GameManager.h"
#include "common/StaticVariables.h"
#include "customers/CustomerProgress.h"
#include "platform/core/Log.h"
#include "platform/scene/Haptics.h"
#include "platform/scene/MeshRenderer.h"
#include "save/ShelvesJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr int kStockFromLevelIndex = 1;
constexpr int kStockAfterServed = 2;
}  // namespace

bool DragDrop::IsScanner(const GameObject& other) const {
    return other.CompareTag(StaticVariables::ScanMachine);
}

bool DragDrop::IsBasket(const GameObject& other) const {
    return other.CompareTag(StaticVariables::Basket);
}

// Entering only prepares the outcome: Update counts scannerStayTime while the timer flag is set,
// and OnTriggerStay acts on the count and on the basket flags. A scanned product that flies in is
// no longer held, so it gets no tick flag and OnTriggerStay passes it over.
void DragDrop::OnTriggerEnter(GameObject& other) {
    if (IsScanner(other)) {
        scannerStayTime = 0;
        isScannerTimerRunning = true;
        xMin = newXMin;  // no dragging back past the scanner
        return;
    }
    if (!IsBasket(other)) return;
    if (!oneTimeScane)
        isBasketTriggerEnteredForCrossCase = true;
    else if (isPointerDown)
        isBasketTriggerEnteredForTickCase = true;
}

void DragDrop::OnTriggerExit(GameObject& other) {
    if (IsScanner(other)) {
        scannerStayTime = 0;  // the count starts again on the next entry; the timer runs on
        return;
    }
    // A product loses its basket flag only when the finger carries it out; one that rolls out
    // after the release keeps it.
    if (!IsBasket(other) || !isPointerDown) return;
    if (!oneTimeScane)
        isBasketTriggerEnteredForCrossCase = false;
    else
        isBasketTriggerEnteredForTickCase = false;
}

void DragDrop::OnTriggerStay(GameObject& other) {
    // With frames of 0.0625 s the count is 0.1875 after three and 0.25 after four, so the first
    // stay call after the fourth scans.
    if (IsScanner(other)) {
        // Only a product the player has picked scans: one pushed across by the product being
        // dragged stays unpaid.
        if (scannerStayTime >= kScanStaySeconds && !isScanCompleted && !oneTimeScane &&
            selectedObject)
            ScanSucceeded();
        return;
    }
    // Nothing is decided while the finger is down, so a product can be carried into the basket and
    // out again. Once decided, isStayAtBasketCompleted bars a second outcome.
    if (!IsBasket(other) || isPointerDown || isStayAtBasketCompleted) return;
    if (!oneTimeScane && isBasketTriggerEnteredForCrossCase) {
        WrongScan();
    } else if (oneTimeScane && isBasketTriggerEnteredForTickCase) {
        startDragging = false;
        isStayAtBasketCompleted = true;
        if (UIManager* ui = UIManager::instance.get()) ui->SetValueOfItemScanned(false);
    }
}

// oneTimeScane bars a second scan for good, while the other three flags are the ones HandOff tests
// before a flight. The finger may still be down here, so the polling started at the end waits for
// the release.
void DragDrop::ScanSucceeded() {
    oneTimeScane = true;
    isTriggerStayCompleted = true;
    isScanCompleted = true;
    moveItems = true;
    scannerStayTime = 0;
    isScannerTimerRunning = false;
    if (OutlineHighlight* highlight = outline.get()) highlight->color = Color::Green();
    PlaySound(scanSoundClip);

    GameManager* game = GameManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    if (game) {
        ++game->totalProductsScanned;
        ++game->sucessfullyScannedProductsCount;
    }
    if (ui) {
        ui->UpdateScannedProductsCount();
        // A price of 40 is passed on as 65; a product the shelf records lack has price 0 and
        // passes 25.
        ui->CashAnimationAtScanTime(static_cast<float>(ItemPrice() + kScanBonus));
    }
    DeductStock();

    if (!scanMachineMaterials.empty()) {
        StartRoutine(FlashScanner());
    } else {
        log::Error(
            "1011- Please Assign Materials at dragable products in sequence Red then Green : " +
            gameObject().name());
    }
    if (ui && CurrentLevelIndex() == 0) ui->ActiveItemsDragCurveTwo(true);
    StartRoutePolling();
}

// Past the tutorial's counting, a scanned product of any shelf but the first leaves the saved
// stock.
void DragDrop::DeductStock() const {
    // A result of 1 from ServedOnLevel leaves the stock alone; 2 or more lets it be lowered.
    // Correct and wrong scans both come through here.
    if (shelf_Id <= 0 || ServedOnLevel(kStockFromLevelIndex) < kStockAfterServed) return;
    if (ShelvesJsonData* shelves = ShelvesJsonData::Instance.get())
        shelves->DeductItemQuantityInStock(shelf_Id, item_Id);
}

// The caller must make sure scanMachineMaterials is not empty, since front() on an empty vector is
// undefined. With a single colour the flash and the idle state look the same. The renderer is
// checked again after the wait, as it may be gone by then.
Routine DragDrop::FlashScanner() {
    GameManager* game = GameManager::instance.get();
    MeshRenderer* scanner = game && game->scanMachineCounter
                                ? game->scanMachineCounter->GetComponent<MeshRenderer>()
                                : nullptr;
    if (!scanner) co_return;
    const Ref<MeshRenderer> held(scanner);
    const Color idle = scanMachineMaterials.front();
    held->SetEnabled(true);
    held->color = scanMachineMaterials.size() > 1 ? scanMachineMaterials[1] : idle;
    co_await WaitSeconds(kScannerFlashSeconds);
    if (held) held->color = idle;
}

// No route polling starts here, so the product goes straight to physics without a flight. Setting
// the flag first keeps later stay calls from counting it again.
void DragDrop::WrongScan() {
    isStayAtBasketCompleted = true;
    startDragging = false;
    gameObject().SetLayer(kDragLayer);
    PhysicsOnAndIdRecorded();
    // When the product has a body, the red outline lasts until SettleInBasket switches it off 1.5
    // s later.
    if (OutlineHighlight* highlight = outline.get()) {
        highlight->SetEnabled(true);
        highlight->color = Color::Red();
    }
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->ShowCross();
    GameManager* game = GameManager::instance.get();
    if (game) ++game->totalProductsScanned;
    // A price of 40 goes in as -40, and the scan bonus plays no part.
    if (ui) ui->CashAnimationAtScanTime(-static_cast<float>(ItemPrice()));
    DeductStock();
    if (ui) ui->UpdateScannedProductsCount();
    PlaySound(wrongClip);
    StartRoutine(PlayLater(itemPlacedAtBlueBasketClip, kBasketSoundDelay));
    Haptics::LightImpact(world());
    if (game) game->ShouldItemsAreReadyToMoveInCart();
}

}  // namespace sup

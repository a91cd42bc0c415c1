// The scanning view's controls (the exit button and the look control), the wrong-scan mark,
// and the tutorial's guides over the counter that show where to drag.

#include <cstddef>
#include <vector>

#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "save/GameEconomyData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
// Switches the HUD controls on entering and leaving the counter view and leads the level 0 player
// through two drag guides. SetUIForScanningView goes on to the first guide when a customer is
// queued and the items are down. ActiveItemsDragCurveTwo marks the item scanned and swaps in the
// second guide; SetValueOfItemScanned(false) brings the first one back. Both guides share the
// middle curve point, so the order of show and hide calls decides what stays visible.
constexpr int kDragInstruction = 0;
constexpr int kScannedInstruction = 5;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An index past the end of the list is skipped, so a short list just lacks that guide.
void ShowAt(const std::vector<Ref<GameObject>>& objects, std::size_t index, bool shown) {
    if (index < objects.size()) Show(objects[index], shown);
}

// The scanned count sits in a box of its own on the HUD; the box goes with it.
void ShowScannedCount(const Ref<Text>& count, bool shown) {
    if (!count) return;
    GameObject& label = count->gameObject();
    GameObject* box = label.parent();
    (box ? *box : label).SetActive(shown);
}
}  // namespace

void UIManager::SetUIForScanningView() {
    Tell(HudCall::ScanningViewSetUp);
    Show(exitViewButton, true);
    Show(knob, false);
    ShowScannedCount(numberOfItemsScannedText, true);
    AfterReachingAtParticles();
}

void UIManager::AfterReachingAtParticles() {
    const CustomersManager* customers = CustomersManager::Instance.get();
    // Dragging makes sense only with a customer queued and the items on the counter; otherwise the
    // instructions stay as they are.
    if (!customers || customers->customersInQueue.empty() || !areItemsAreDropedAtCounter) return;
    HideTutorialInstruction();
    ActiveItemsDragCurveOne(true);
    ShowInstruction(kDragInstruction);
}

void UIManager::ResetSetUIAtExitFromScanningView() {
    Show(exitViewButton, false);
    Show(knob, true);
    ShowScannedCount(numberOfItemsScannedText, false);
}

void UIManager::ExitFromScannngView() {
    Play(SelectSound::playGenericButtonSound);
    if (GameManager* game = GameManager::instance.get()) game->ExitFromScanningView();
}

void UIManager::ShowCross() {
    Show(cross, true);
    const Ref<UIManager> self(this);
    CallLater("HideCross", kCrossSeconds, [self] {
        if (self) Show(self->cross, false);
    });
}

void UIManager::ActiveItemsDragCurveOne(bool state) {
    // Outside level 0, or without economy data, the guides are left untouched.
    if (const GameEconomyData* economy = Economy(); !economy || economy->levelNumber != 0) return;
    ShowAt(tutorial.curvePoints, 0, state);
    ShowAt(tutorial.curvePoints, 1, state);
    ShowAt(tutorial.curvePoints, 2, false);
    ShowAt(tutorial.dragHandPointers, 0, true);
    ShowAt(tutorial.dragHandPointers, 1, false);
    ShowAt(tutorial.curves, 0, state);
}

void UIManager::ActiveItemsDragCurveTwo(bool state) {
    if (const GameEconomyData* economy = Economy(); !economy || economy->levelNumber != 0) return;
    if (!state) return;
    SetValueOfItemScanned(true);
    ActiveItemsDragCurveOne(false);
    ShowAt(tutorial.curvePoints, 1, true);
    ShowAt(tutorial.curvePoints, 2, true);
    ShowAt(tutorial.curves, 1, true);
    // Must follow ActiveItemsDragCurveOne(false), which shows this first hand pointer whatever its
    // argument and hides the second.
    ShowAt(tutorial.dragHandPointers, 0, false);
    ShowAt(tutorial.dragHandPointers, 1, true);
    Show(handPointer, true);
    ShowInstruction(kScannedInstruction);
}

void UIManager::SetValueOfItemScanned(bool state) {
    if (const GameEconomyData* economy = Economy(); !economy || economy->levelNumber != 0) return;
    // Written at level 0 only; true just sets the flag, while false also rewinds the guides to the
    // first drag.
    isItemScanned = state;
    if (state) return;
    ShowAt(tutorial.curves, 1, false);
    ShowAt(tutorial.curvePoints, 0, false);
    ShowAt(tutorial.dragHandPointers, 1, false);
    ActiveItemsDragCurveOne(true);
    ShowInstruction(kDragInstruction);
}

}  // namespace sup

/*
 * Holds the controller's creation step and its small show, hide and label calls. Awake claims the
 * shared instance and registers the controller as the current InventoryScreens, through which the
 * cart labels, guide curves and shop buttons can be driven without knowing this class. The
 * file-local helpers skip empty references, so a scene that lacks some widgets still works with
 * the rest.
 */
#include "screens/UIManager.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/Singleton.h"

namespace sup {

namespace {
void SetShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(shown);
}

Canvas* CanvasOf(const Ref<Button>& button) {
    return button ? button->gameObject().GetComponent<Canvas>() : nullptr;
}

// The index is checked while still signed, so -1 is skipped before the cast could turn it into a
// huge position.
void SetLabel(const std::vector<Ref<Text>>& labels, int index, int value) {
    if (index < 0 || index >= static_cast<int>(labels.size())) return;
    if (Text* label = labels[static_cast<std::size_t>(index)].get())
        label->text = std::to_string(value);
}
}  // namespace

void UIManager::Awake() {
    // A failed claim ends here, before InventoryScreens::current is pointed at this object.
    if (!ClaimInstance(instance, *this)) return;
    InventoryScreens::current = *this;
    if (!tutorial.storeButtonCanvas) tutorial.storeButtonCanvas = CanvasOf(tutorial.storeButton);
    if (!tutorial.marketPlaceBtnCanvas)
        tutorial.marketPlaceBtnCanvas = CanvasOf(tutorial.marketPlaceButton);
    // Order lines registered before this point are dropped, so they must be added after Awake.
    tutorial.cartLineViews.clear();
}

// The drag hands are not touched, and one still active keeps TutorialCounterGuides updating.
void UIManager::DisableTutorialCurves() {
    SetShown(tutorial.curvePoints, false);
    SetShown(tutorial.curves, false);
}

void UIManager::RestoreShopAndMarketPlaceButtons() {
    for (const Ref<Button>& button : {tutorial.storeButton, tutorial.marketPlaceButton})
        if (button) button->gameObject().SetActive(true);
    for (const Ref<Canvas>& canvas : {tutorial.storeButtonCanvas, tutorial.marketPlaceBtnCanvas})
        if (canvas) canvas->overrideSorting = false;
    if (tutorial.marketPlaceScrollRect) tutorial.marketPlaceScrollRect->SetEnabled(true);
}

void UIManager::ShowTotalCarts(int typeIndex, int count) {
    SetLabel(totalCartsOfEachType, typeIndex, count);
}

void UIManager::ShowAvailableCarts(int typeIndex, int count) {
    SetLabel(availableCartsOfEachType, typeIndex, count);
}

GameObject* UIManager::Panel(Panels panel) const {
    const auto index = static_cast<std::size_t>(panel);
    return index < UIPanels.size() ? UIPanels[index].get() : nullptr;
}

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIManager::OpenAlertAtSuperMarketDoor() {
    Tell(HudCall::DoorAlertOpening);
}

void UIManager::ActiveHandForWasherMan(bool state) {
    SetShown(washerMan.interactionHandOfWasherMan, state);
}

// The look control is the button's opposite: showing one hides the other.
void UIManager::ActiveDeactiveInterationButton(bool state) {
    SetShown(gamePlay.handIntractionButton, state);
    SetShown(knob, !state);
}

}  // namespace sup

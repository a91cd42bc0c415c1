// The missing-items panel as a waiting customer fills it, its tutorial variant with the products
// the lesson orders, and the controls that customer turns off when it starts waiting in the
// tutorial.

#include <cstddef>
#include <string>

#include "checkout/GameManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr int kLessonFirstItem = 5;  // the tutorial's panel lists products 5 to 9 of shelf 0
constexpr int kLessonItems = 5;
constexpr float kTutorialIconScale = 1.5f;
constexpr float kIconSide = 64;  // a product icon's own size on the panel
// Under the lesson's two rows of products, above the panel's buttons: hung under the top bar as
// the other bubbles are, it would cover the list and its hint, which the panel draws from there.
constexpr float kLessonBubbleY = -530;

MovementSM* WaitingCustomer() {
    const GameManager* game = GameManager::instance.get();
    if (!game) return nullptr;
    return dynamic_cast<MovementSM*>(game->currentCustomerWaitingForMissingItems.get());
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIManager::OpenMissingItemsPanelForTutorial() {
    for (int slot = 0; slot < kLessonItems; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const int item = kLessonFirstItem + slot;
        Show(index < missingItem.missingItems.size() ? missingItem.missingItems[index]
                                                     : Ref<GameObject>{},
             true);
        if (index < missingItem.missingItemsTextName.size())
            if (Text* name = missingItem.missingItemsTextName[index].get())
                if (const std::string* words = CatalogueName(0, item)) name->text = *words;
        if (index < missingItem.missingItemsIcon.size())
            if (Image* icon = missingItem.missingItemsIcon[index].get()) {
                if (const std::string* sprite = CatalogueIcon(0, item)) icon->sprite = *sprite;
                if (RectTransform* rect = icon->gameObject().GetComponent<RectTransform>())
                    rect->SetSizeDelta({kIconSide * kTutorialIconScale, kIconSide * kTutorialIconScale});
            }
    }
    Show(missingItem.missingItemPanel, true);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    if (missingItem.okayButton) missingItem.okayButton->SetInteractable(false);
    Show(gamePlay.handIntractionButton, false);
    Show(missingItem.handOnOpenMarketPlaceBtn, true);
    SetTutorialInstruction(InstructionSize::small, "Click on the button.", kLessonBubbleY, 60);
}

void UIManager::StartCustomerWaitFotItemsTimerAgain() {
    if (MovementSM* customer = WaitingCustomer()) customer->outOfStockTimerIsRunning = true;
}

void UIManager::OpenMissingPanel(int tabToOpen) {
    if (GameObject* panel = missingItem.missingItemPanel.get()) panel->SetActive(true);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    missingItem.tabToOpen = tabToOpen;
    if (GameManager* game = GameManager::instance.get())
        if (VirtualCamera* camera = game->missingItemsVirtualCamera.get()) camera->SetPriority(0);
}

void UIManager::DisableItemsOfMissingItemsPanel() {
    for (const Ref<GameObject>& row : missingItem.missingItems)
        if (GameObject* r = row.get()) r->SetActive(false);
}

void UIManager::TouchPadOnAndOff(bool state) {
    if (GameObject* touchPad = gamePlay.touchPad.get()) touchPad->SetActive(state);
}

void UIManager::ActiveDeactiveStoreButton(bool state) {
    if (Button* button = tutorial.storeButton.get()) button->SetInteractable(state);
}

}  // namespace sup

// The missing-items panel as a waiting customer fills it, and the controls that customer turns
// off when it starts waiting in the tutorial.

#include "checkout/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "screens/UIManager.h"

namespace sup {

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

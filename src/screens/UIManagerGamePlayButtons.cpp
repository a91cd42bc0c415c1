// The gameplay buttons the cutscenes and screens hide and bring back, the bubble shown when a
// screen closes, and the missing-items panel status it leaves.

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/GameObject.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kSecondBubbleCheckSeconds = 1;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// Stricter than a test of activeSelf: an object that is switched on under an inactive parent
// counts as hidden here.
bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// The customer the player last looked at, as the customer agent.
MovementSM* WaitingCustomer() {
    const GameManager* game = GameManager::instance.get();
    if (!game) return nullptr;
    // The cast gives null both when no customer is stored and when the stored one isn't a
    // MovementSM, so callers need a single null check.
    return dynamic_cast<MovementSM*>(game->currentCustomerWaitingForMissingItems.get());
}
}  // namespace

void UIManager::EnableGamePlayButtons() {
    ShowButton(tutorial.marketPlaceButton, true);
    ShowButton(tutorial.storeButton, true);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(true);
    const GameManager* game = GameManager::instance.get();
    // Unlike the other controls, this one follows the player's position: away from the counter,
    // enabling the gameplay buttons actively hides it.
    Show(exitViewButton, game && game->isPlayerAtCounter);
}

void UIManager::DisableGamePlayButtons() {
    ShowButton(tutorial.marketPlaceButton, false);
    ShowButton(tutorial.storeButton, false);
    if (GameObject* joyStick = Panel(Panels::JoyStick)) joyStick->SetActive(false);
    Show(exitViewButton, false);
}

void UIManager::SetSortingOrderOfGamePlayButtons() {
    const std::pair<Ref<Canvas>, Ref<Button>> buttons[] = {
        {tutorial.marketPlaceBtnCanvas, tutorial.marketPlaceButton},
        {tutorial.storeButtonCanvas, tutorial.storeButton}};
    for (const auto& [canvas, button] : buttons) {
        // Order 0 marks a canvas not yet raised. Once it is set to 1, a repeat call skips the
        // pair, so the button isn't made interactable again. A missing canvas skips its button
        // too.
        if (!canvas || canvas->sortingOrder != 0) continue;
        canvas->sortingOrder = 1;
        if (button) button->SetInteractable(true);
    }
}

// Picks the bubble from the queue and the player's place. An empty queue with no InstructionPanel
// showing gives the wait bubble, provided ServedAt(1) is at most 1; a waiting customer with the
// player away from the counter gives the call to the counter.
void UIManager::EnableCustomerWaitInstruction() {
    const CustomersManager* customers = CustomersManager::Instance.get();
    // A missing customers manager is treated as an empty queue.
    const bool queueEmpty = !customers || customers->customersInQueue.empty();
    // Must be read before HideInstruction, which switches this panel off.
    const bool counterBubbleShown = Shown(InstructionPanel.get());
    const GameManager* game = GameManager::instance.get();
    if (queueEmpty && !counterBubbleShown) {
        HideInstruction();
        if (ServedAt(1) <= 1) ShowWaitForCustomerInstruction();
        return;
    }
    // With an empty queue this is reached only when InstructionPanel is showing, and that panel is
    // left up.
    if (queueEmpty || (game && game->isPlayerAtCounter)) return;
    // Clearing comes before the panel and cutscene test, so an old bubble disappears even when
    // nothing may replace it.
    HideInstruction();
    const CutSceneManager* cutScenes = CutSceneManager::Instance.get();
    if (ArePanelsActive() || (cutScenes && cutScenes->isCutScenePlaying)) return;
    SetTutorialInstruction(InstructionSize::medium, "Go to the counter to serve customer.", -215,
                           53);
    const Ref<UIManager> self(this);
    CallLater("CheckIfTwoInstructionsAreOpened", kSecondBubbleCheckSeconds, [self] {
        if (self) self->CheckIfTwoInstructionsAreOpened();
    });
}

void UIManager::ResetMissingItemPanelStatus() {
    // Only a customer whose panel was opened had its countdown stopped by it.
    MovementSM* customer = WaitingCustomer();
    // The flag makes this safe to repeat: the first call clears it, and later calls return here
    // without restarting the countdown until the flag is set again.
    if (!customer || !customer->isMissingItemsPanelOpened) return;
    customer->isMissingItemsPanelOpened = false;
    customer->outOfStockTimerIsRunning = true;
}

}  // namespace sup

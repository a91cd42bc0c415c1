// The serving flow's bubbles as customers come in and reach the counter, and the tutorial's
// screens when a customer of the first levels is served.

#include <string>

#include "checkout/CutSceneManager.h"
#include "checkout/GameManager.h"
#include "common/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "save/GameEconomy.h"
#include "screens/UIManager.h"

namespace sup {

namespace {
constexpr float kBubbleY = -215;
constexpr int kCounterBubbleFont = 53;
constexpr int kPickItemsFont = 60;
constexpr float kOneBubbleDelay = 1;

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

bool PlayerAtCounter() {
    const GameManager* game = GameManager::instance.get();
    return game && game->isPlayerAtCounter;
}

bool CutScenePlaying() {
    const CutSceneManager* cutscenes = CutSceneManager::Instance.get();
    return cutscenes && cutscenes->isCutScenePlaying;
}
}  // namespace

// Nothing changes while the store panel is open, or once ServedAt(0) and ServedAt(1) are both
// above 1. Past those checks the old bubble is cleared before the level is tested, so on level 2,
// for example, it goes away and no new one replaces it.
void UIManager::CustomerEnteredInSuperMarket() {
    if (const GameObject* shop = Panel(Panels::StorePanel); shop && shop->activeSelf()) return;
    if (ServedAt(0) > 1 && ServedAt(1) > 1) return;
    HideInstruction();
    // Missing economy data counts as level 0, so the bubble then depends only on
    // dontShowWaitForCustomerInstruction.
    const GameEconomyData* economy = Economy();
    const int level = economy ? economy->levelNumber : 0;
    const GameObject* tutorialComplete = Panel(Panels::tutorialCompletePanel);
    const bool show = (level == 1 && !(tutorialComplete && tutorialComplete->activeSelf())) ||
                      (level == 0 && !dontShowWaitForCustomerInstruction);
    if (show)
        SetTutorialInstruction(InstructionSize::medium, "Wait for customer to pick items.",
                               kBubbleY, kPickItemsFont);
}

void UIManager::CustomerReachedAtCounter() {
    if (PlayerAtCounter()) {
        HideTutorialInstruction();
        ActiveItemsDragCurveOne(true);
        ShowInstruction(0);
        return;
    }
    // HideInstruction is not called on this path, so an InstructionPanel that is already up keeps
    // its content and blocks the new bubble.
    if (ArePanelsActive() || CutScenePlaying() || Shown(InstructionPanel)) return;
    SetTutorialInstruction(InstructionSize::medium, "Go to the counter to serve a customer.",
                           kBubbleY, kCounterBubbleFont);
    // The callback runs a second later, so it holds a Ref instead of a bare this and tests it
    // before the call.
    const Ref<UIManager> self(this);
    CallLater("CheckIfTwoInstructionsAreOpened", kOneBubbleDelay, [self] {
        if (self) self->CheckIfTwoInstructionsAreOpened();
    });
}

void UIManager::HideInstruction() {
    if (Text* label = TextAt(TextEnum::instructionText)) label->text.clear();
    if (InstructionPanel) InstructionPanel->SetActive(false);
    for (const Ref<GameObject>& hand : tutorial.dragHandPointers)
        if (hand) hand->SetActive(false);
}

// Settles which bubble stays by where the player stands now, not where they stood when the call
// was scheduled: at the counter the tutorial bubble goes, elsewhere InstructionPanel does. It
// doesn't test whether both are open.
void UIManager::CheckIfTwoInstructionsAreOpened() {
    if (PlayerAtCounter())
        HideTutorialInstruction();
    else if (InstructionPanel)
        InstructionPanel->SetActive(false);
}

// A panel that is missing counts as closed. The test reads each panel's own active flag, not its
// parents'.
bool UIManager::ArePanelsActive() const {
    for (Panels panel : {Panels::StorePanel, Panels::PausePanel, Panels::MarketPlace,
                         Panels::LevelCompletePanel})
        if (const GameObject* shown = Panel(panel); shown && shown->activeSelf()) return true;
    return Shown(UnlockShelfPanel);
}

}  // namespace sup

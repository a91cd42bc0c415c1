/*
 * Copies references from the built player and its controls into the managers' fields, overwriting
 * what those fields held. Nothing is created here.
 */
#include "scenes/player/PlayerWiring.h"

#include <cstddef>

#include "boot/SoundManager.h"
#include "checkout/GameManager.h"
#include "checkout/TouchPad.h"
#include "scenes/boot/BuildManagers.h"
#include "screens/UIManager.h"

namespace sup {

void WirePlayerToGameManager(GameManager& gameManager, const PlayerObjects& player,
                             const PlayerControls& controls) {
    gameManager.player = player.player;
    gameManager.firstPersonController = player.firstPersonController;
    gameManager.playerVirtualCamera = player.playerVirtualCamera;
    gameManager.inputController = controls.inputController;
}

void WirePlayerToUIManager(UIManager& uiManager, const PlayerControls& controls) {
    const auto joyStick = static_cast<std::size_t>(UIManager::Panels::JoyStick);
    // The list only grows, so panels already stored stay: an index of 4 needs at least 5 slots.
    if (uiManager.UIPanels.size() <= joyStick) uiManager.UIPanels.resize(joyStick + 1);
    uiManager.UIPanels[joyStick] = controls.joyStickPanel;
    uiManager.knob = controls.knob;
    // The UI manager wants the pad's object, not the component, so the reference is followed and
    // has to be tested first.
    if (controls.touchPad) uiManager.gamePlay.touchPad = &controls.touchPad->gameObject();
}

void WirePlayerToManagers(const GameplayManagers& managers, const PlayerObjects& player,
                          const PlayerControls& controls) {
    WirePlayerToGameManager(managers.game, player, controls);
    WirePlayerToUIManager(managers.ui, controls);
    // Without a main camera the sound manager keeps the listener it has.
    if (player.mainCamera)
        managers.sound.audioListener = player.mainCamera->GetComponent<AudioListener>();
}

}  // namespace sup

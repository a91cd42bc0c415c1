#pragma once
// Hands the player and its controls to the managers that drive the scanning view and the
// screens: the game manager's player references and the UI manager's joystick panel and look
// control. Call after both exist, before the scene's creation steps run.

#include "scenes/player/PlayerObjects.h"

namespace sup {

class GameManager;
class UIManager;

void WirePlayerToGameManager(GameManager& gameManager, const PlayerObjects& player,
                             const PlayerControls& controls);
void WirePlayerToUIManager(UIManager& uiManager, const PlayerControls& controls);

}  // namespace sup

#pragma once
// Hands the player and its controls to the managers that drive the scanning view, the screens
// and the sound: the game manager's player references, the UI manager's joystick panel and look
// control, the sound manager's listener. Call after both exist, before the scene's creation
// steps run.

#include "scenes/player/PlayerObjects.h"

namespace sup {

class GameManager;
class UIManager;
struct GameplayManagers;

void WirePlayerToGameManager(GameManager& gameManager, const PlayerObjects& player,
                             const PlayerControls& controls);
void WirePlayerToUIManager(UIManager& uiManager, const PlayerControls& controls);
void WirePlayerToManagers(const GameplayManagers& managers, const PlayerObjects& player,
                          const PlayerControls& controls);

}  // namespace sup

#pragma once
// Builds the gameplay scene's UI canvas (HUD, start panel, loading bar, level-complete panel
// and the other screens' panels) and hands its widgets to the screen controller.

#include "scenes/screens/GameplayUi.h"

namespace sup {

class World;
class UIManager;
struct GameContent;

GameplayUi BuildGameplayUi(World& world, const GameContent& content);
// Gives the controller the widgets, the screen texts and amounts of the content, and the
// buttons' calls. Panels the controller already has (the player's joystick) are kept.
void WireGameplayUi(UIManager& ui, const GameplayUi& widgets, const GameContent& content);

}  // namespace sup

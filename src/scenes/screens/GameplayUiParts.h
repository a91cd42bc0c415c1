#pragma once
// The two halves of the gameplay canvas, built by BuildGameplayUi in drawing order: the HUD
// below, the panels above it. Both put their widgets straight into the screen controller.

#include "scenes/screens/BuildGameplayUi.h"

namespace sup {

class GameObject;
class UIManager;
class World;

void BuildHud(World& world, GameObject& canvas, UIManager& ui);
void BuildPanels(World& world, GameObject& canvas, UIManager& ui, GameplayCanvas& built);

}  // namespace sup

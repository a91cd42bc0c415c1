#pragma once
// The two halves of the gameplay canvas, built by BuildGameplayUi in drawing order: the HUD
// below, the panels above it.

#include "scenes/screens/GameplayUi.h"

namespace sup {

class GameObject;
class World;

void BuildHud(World& world, GameObject& canvas, GameplayUi& ui);
void BuildPanels(World& world, GameObject& canvas, GameplayUi& ui);

}  // namespace sup

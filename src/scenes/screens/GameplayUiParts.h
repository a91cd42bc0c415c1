#pragma once
// The parts of the gameplay canvas, built by BuildGameplayUi in drawing order, the HUD first.
// Each puts its widgets straight into the screen controller.

#include "scenes/screens/BuildGameplayUi.h"

namespace sup {

class GameObject;
class UIManager;
class World;
struct GameContent;

void BuildHud(World& world, GameObject& canvas, UIManager& ui);
void BuildPanels(World& world, GameObject& canvas, UIManager& ui, GameplayCanvas& built);
// The marketplace, its order cart, the stocking progress bar and the selling-price screen.
void BuildMarketPlace(World& world, GameObject& canvas, const GameContent& content, UIManager& ui);
// The missing-items panel of a waiting customer and the hand button that opens it.
void BuildMissingItemsPanel(World& world, GameObject& canvas, UIManager& ui);
// The shop's tabs and cards inside the shop panel, its button on the HUD, and the unlock-shelf
// panel's pictures and button; after the panels.
void BuildShop(World& world, GameObject& canvas, const GameContent& content, UIManager& ui);
// The exit button and the wrong-scan cross, between the HUD and the panels.
void BuildScanningView(World& world, GameObject& canvas, UIManager& ui);

}  // namespace sup

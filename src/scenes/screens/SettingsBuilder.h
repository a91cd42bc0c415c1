#pragma once
// Builds the gameplay buttons: the pause button, the cleaner's hand button, the buttons' column,
// the cash burst and, in a debug build, the test cash buttons (with the HUD, under the panels);
// and the settings, pause and cleaner panels with the watchers of the window (its size, the Esc
// key), after every other part of the canvas, when the column takes in the shop and marketplace
// buttons the screens built and their rewarded-cash offers become buttons.

namespace sup {

class GameObject;
class UIManager;
class World;

void BuildGamePlayButtons(World& world, GameObject& canvas, UIManager& ui);
void BuildSettingsAndSmallPanels(World& world, GameObject& canvas, UIManager& ui);

}  // namespace sup

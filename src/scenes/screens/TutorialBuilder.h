#pragma once
// The tutorial's objects over the gameplay screens (overlay, lifted canvases, hands, button
// lists, the counter's drag guides, the tutorial-complete card). Runs after the shop, the
// marketplace and the small panels are built.

namespace sup {

class GameObject;
class UIManager;
class World;
struct Tutorial;

void BuildTutorialParts(World& world, GameObject& canvas, UIManager& ui);
// The counter's drag guides over the canvas, kept over the counter as the camera sees it; a
// record that has its guides already (a scene's own) keeps them.
void BuildCounterGuides(World& world, GameObject& canvas, Tutorial& tutorial);

}  // namespace sup

#pragma once
// The tutorial's objects over the gameplay screens (overlay, lifted canvases, hands, button
// lists, the counter's drag guides, the tutorial-complete card). Runs after the shop, the
// marketplace and the small panels are built.

namespace sup {

class GameObject;
class UIManager;
class World;

void BuildTutorialParts(World& world, GameObject& canvas, UIManager& ui);

}  // namespace sup

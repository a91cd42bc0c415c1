#pragma once
// Puts the UI motion on the screens that carry it: the level-up badge sequence on the
// level-complete panel and the slide of the tutorial bubble. Runs after the panels are built.

namespace sup {

class UIManager;
class World;

void AddScreenMotion(World& world, UIManager& ui);

}  // namespace sup

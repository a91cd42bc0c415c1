#pragma once
// Builds the gameplay scene: the store, its navigation mesh, the player and its controls, the
// managers with their save files, and the references between them, as a scene file would hold.

namespace sup {

class World;
struct GameContent;
struct StoreLayout;

void BuildGameplayScene(World& world, const GameContent& content, const StoreLayout& layout);

}  // namespace sup

#pragma once
// The game's two scenes: the loading scene (0) and the gameplay scene (1), built from the
// content and the store layout. Both must outlive the world.

namespace sup {

class World;
struct GameContent;
struct StoreLayout;

void RegisterGameScenes(World& world, const GameContent& content, const StoreLayout& layout);

}  // namespace sup

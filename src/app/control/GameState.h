#pragma once
// The game's part of the protocol state: the saved records, customers, queue and player, read
// from the managers of the loaded scene. Fields are named as the game names them.

#include <nlohmann/json.hpp>

namespace sup {

class World;

void AddGameState(World& world, nlohmann::ordered_json& state);

}  // namespace sup

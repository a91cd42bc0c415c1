#pragma once
// The house ad's part of the protocol state: the catalogue, the entry in turn, the ready ad and
// its picture, and the store pages the app catalogue opened (docs/automation.md).

#include <nlohmann/json.hpp>

namespace sup {

class World;

void AddHouseAdState(World& world, nlohmann::ordered_json& state);

}  // namespace sup

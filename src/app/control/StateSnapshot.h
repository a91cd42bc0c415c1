#pragma once
// The `state` answer of the control protocol: everything a test checks, as one JSON object.
// Fields that change with the wall clock are left out of the hash so replays compare equal.

#include <nlohmann/json.hpp>
#include <string>

#include "app/control/GameState.h"

namespace sup {

class GameHost;
class CaptureSink;

nlohmann::ordered_json StateSnapshot(GameHost& host, const CaptureSink& logs, const StateParts& parts = {});
// FNV-1a of the compact text, as 16 hex digits.
std::string StateHash(const nlohmann::ordered_json& state);

}  // namespace sup

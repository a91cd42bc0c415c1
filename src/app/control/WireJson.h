#pragma once
// The protocol's JSON values, built straight from the game's own Json records so that they
// write out exactly as the game's writer spells them: a float as the shortest text that reads
// back to it, a number that is not finite as null, strings as well-formed UTF-8.

#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

namespace sup {

using WireJson = nlohmann::ordered_json;

WireJson ToWire(const Json& value);

}  // namespace sup

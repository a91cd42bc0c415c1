#pragma once
// Reads and checks data/economy.json: the first-run economy values the store sets.

#include "platform/storage/Json.h"
#include "scenes/content/ContentReader.h"
#include "scenes/content/EconomyDefaults.h"

namespace sup {

EconomyDefaults ReadEconomyDefaults(const Json& root, ContentReader& in);

}  // namespace sup

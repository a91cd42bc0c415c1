#pragma once
// Reads and checks data/economy.json: the first-run economy values the store sets.

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "content/EconomyDefaults.h"

namespace sup {

EconomyDefaults ReadEconomyDefaults(const Json& root, ContentReader& in);

}  // namespace sup

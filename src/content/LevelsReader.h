#pragma once
// Reads and checks data/levels.json: 13 level records whose customer sequences send only cart
// types the shop sells by then, plus the cart unlock levels shown in the locked-cart alert.

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "content/LevelTable.h"

namespace sup {

LevelTable ReadLevels(const Json& root, ContentReader& in);

}  // namespace sup

#pragma once
// Reads and checks data/catalogue.json: 13 shelves of at least 10 products each.

#include "platform/storage/Json.h"
#include "content/Catalogue.h"
#include "content/ContentReader.h"

namespace sup {

Catalogue ReadCatalogue(const Json& root, ContentReader& in);

}  // namespace sup

#pragma once
// Finds a value inside a parsed JSON document by a field path such as
// "shelves[3].products[7].buyingPrice", so a test can break one field of a content file.

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"

namespace sup::test {

// Null when the path does not lead anywhere.
Json* Locate(Json& root, std::string_view path);
// Removes the member or list element the path names; false when there is none.
bool Erase(Json& root, std::string_view path);
// The path of every value below the root, parents before their children.
std::vector<std::string> AllPaths(const Json& root);

}  // namespace sup::test

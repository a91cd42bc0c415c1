#pragma once
// Checks between content files, run once every file has passed its own checks.

#include "scenes/content/ContentError.h"
#include "scenes/content/GameContent.h"

namespace sup {

void CheckCrossReferences(const GameContent& content, ContentErrors& errors);

}  // namespace sup

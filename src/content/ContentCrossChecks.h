#pragma once
// Checks between content files, run once every file has passed its own checks.

#include "content/ContentError.h"
#include "content/GameContent.h"

namespace sup {

void CheckCrossReferences(const GameContent& content, ContentErrors& errors);

}  // namespace sup

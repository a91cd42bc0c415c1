#pragma once
// Reads and checks data/texts.json: counter instructions, the nine alerts, the four tutorial
// bubble sizes and the colour of unselected product names.

#include "platform/storage/Json.h"
#include "content/ContentReader.h"
#include "content/UiTexts.h"

namespace sup {

UiTexts ReadTexts(const Json& root, ContentReader& in);

}  // namespace sup

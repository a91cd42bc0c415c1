#pragma once
// Reads and checks data/texts.json: counter instructions, the nine alerts, the four tutorial
// bubble sizes and the colour of unselected product names.

#include "platform/storage/Json.h"
#include "scenes/content/ContentReader.h"
#include "scenes/content/UiTexts.h"

namespace sup {

UiTexts ReadTexts(const Json& root, ContentReader& in);

}  // namespace sup

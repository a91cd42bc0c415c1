#pragma once
// Reads and checks data/adpacing.json: the interruptive countdown and the timed loop.

#include "platform/storage/Json.h"
#include "content/AdPacing.h"
#include "content/ContentReader.h"

namespace sup {

AdPacing ReadAdPacing(const Json& root, ContentReader& in);

}  // namespace sup

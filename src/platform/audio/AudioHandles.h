#pragma once
// Handles to the clips and sources of an AudioEngine. A default handle is "none".

#include "platform/core/Handle.h"

namespace sup {

struct ClipTag;
struct SourceTag;
using ClipId = Handle<ClipTag>;
using SourceId = Handle<SourceTag>;

}  // namespace sup

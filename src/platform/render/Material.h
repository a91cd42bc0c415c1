#pragma once
// A surface look several objects can share: the offset of its main texture, which scrolling
// effects move each frame.

#include "platform/core/Math.h"

namespace sup {

struct Material {
    Vec2 mainTextureOffset;
};

}  // namespace sup
